// A runtime with the engine's input playing a script, the input manager, and a recorder of the
// touch events, for the input manager's tests.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/device/InputManager.h"
#include "game/frame/InGameEvents.h"

namespace game::testing {

// Sets the screen that input and canvases share for one test, and puts the old one back.
class ScreenSizeGuard {
public:
    explicit ScreenSizeGuard(const engine::Vec2& pixels) : before_(engine::Canvas::ScreenSize()) {
        engine::Canvas::SetScreenSize(pixels);
    }
    ~ScreenSizeGuard() { engine::Canvas::SetScreenSize(before_); }
    ScreenSizeGuard(const ScreenSizeGuard&) = delete;
    ScreenSizeGuard& operator=(const ScreenSizeGuard&) = delete;

private:
    engine::Vec2 before_;
};

// Each touch event with the manager's PressedOnGui as its listeners see it.
class TouchEventLog final : public IEventSubscribable<InputEventType> {
public:
    struct Entry {
        InputEventType event;
        bool pressedOnGui;
        bool operator==(const Entry&) const = default;
    };

    TouchEventLog() { InGameEvents::Subscribe(this); }
    ~TouchEventLog() { InGameEvents::Dispose(this); }
    TouchEventLog(const TouchEventLog&) = delete;
    TouchEventLog& operator=(const TouchEventLog&) = delete;

    void OnTriggerEvent(InputEventType eventType) override {
        entries.push_back({eventType, InputManager::Instance()->PressedOnGui()});
    }

    std::vector<Entry> entries;
};

class InputManagerFixture : public ::testing::Test {
protected:
    explicit InputManagerFixture(engine::PlatformKind platform = engine::PlatformKind::Android)
        : script(input.UseSource<engine::ScriptedTouchSource>(platform)) {}

    ScreenSizeGuard screen{{1080.0f, 1920.0f}};
    engine::Runtime runtime;
    engine::Input input{runtime};
    engine::ScriptedTouchSource& script;
    engine::Scene& scene = runtime.Scenes().CreateScene("Main");
    InputManager& manager = scene.CreateObject("InputManager").AddComponent<InputManager>();
    TouchEventLog events;
};

}  // namespace game::testing
