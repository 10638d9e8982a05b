// The play-screen windows in the interface fixture: a terms table of known translations, a main
// camera looking down the track, and the playing and notice windows built from their templates.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/play/NoticeWindowHandler.h"
#include "game/ui/play/NoticeWindowTemplate.h"
#include "game/ui/play/PlayingWindowHandler.h"
#include "game/ui/play/PlayingWindowTemplate.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game::testing {

// A small terms table whose translations differ from their keys.
constexpr const char* HudTerms =
    "Key,English\n"
    "Generic/Level,Stage\n"
    "Generic/Combo,Chain\n"
    "InGame/BeastMode,Beast\n"
    "InGame/Buff,Buffed\n"
    "InGame/Strong,Strongish\n"
    "InGame/Normal,Plain\n"
    "InGame/Weak,Feeble\n"
    "InGame/Praise/Nice,Nice!\n"
    "InGame/Praise/Wow,Wow!\n"
    "InGame/Praise/Awesome,Awesome!\n"
    "InGame/Praise/Bigger,Bigger!\n"
    "InGame/Praise/Stronger,Stronger!\n"
    "InGame/Praise/SuperPower,Super Power!\n"
    "InGame/Praise/NiceHit,Nice Hit!\n"
    "InGame/Praise/SuperHero,Super Hero!\n"
    "InGame/Door/Good,Right door\n"
    "InGame/Door/Bad,Wrong door\n"
    "InGame/Notice/SaveFailed,Not saved\n";

class HudFixture : public InterfaceFixture {
protected:
    // The windows as the main scene has them, the notice window over the HUD.
    void StartWindows(int32_t clearCount, BuildSettings::Fields build = {}) {
        host.WriteTerms(HudTerms);
        Options options;
        options.build = build;
        options.save = [clearCount](SaveData& save) {
            save.ClearCount = clearCount;
            save.StoredCoin = StoredCoins;
        };
        Start(options, [&](engine::SceneObject& root) {
            engine::SceneObject& camera = main->CreateObject("Main Camera");
            camera.SetTag(TagName::MAIN_CAMERA);
            camera.GetTransform().SetPosition({0.0f, 6.0f, -10.0f});
            camera.GetTransform().SetEulerAngles({20.0f, 0.0f, 0.0f});
            mainCamera = &camera.AddComponent<engine::Camera>();

            playingWindow = &AddWindowRoot(root, "PlayingWindow", false);
            playingWindow->SetTag(TagName::PLAYING_WINDOW);
            PlayingWindowTemplate().Build(*playingWindow);
            hud = playingWindow->GetComponent<PlayingWindowHandler>();
            noticeWindow = &AddWindowRoot(root, "NoticeWindow", false);
            NoticeWindowTemplate().Build(*noticeWindow);
            notices = noticeWindow->GetComponent<NoticeWindowHandler>();
        });
    }

    // The first object of that name in the window's tree, active or not.
    static engine::SceneObject* Find(engine::SceneObject& root, const std::string& name) {
        if (root.Name() == name) {
            return &root;
        }
        for (engine::Transform* child : root.GetTransform().Children()) {
            if (engine::SceneObject* found = Find(child->GetSceneObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    T& Part(engine::SceneObject& root, const std::string& name) {
        engine::SceneObject* object = Find(root, name);
        EXPECT_NE(object, nullptr) << name;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << name;
        return *component;
    }
    engine::TextLabel& HudText(const std::string& name) {
        return Part<engine::TextLabel>(*playingWindow, name);
    }

    static engine::Vec2 ScreenCenter(const engine::SceneObject& object) {
        return CenterOf(*object.GetComponent<engine::RectTransform>());
    }

    static constexpr int32_t StoredCoins = 20;

    engine::Camera* mainCamera = nullptr;
    engine::SceneObject* playingWindow = nullptr;
    engine::SceneObject* noticeWindow = nullptr;
    PlayingWindowHandler* hud = nullptr;
    NoticeWindowHandler* notices = nullptr;
};

}  // namespace game::testing
