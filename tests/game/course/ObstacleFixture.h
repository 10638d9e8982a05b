// The character on a straight track for the obstacle tests. Pieces are placed after the character
// has spawned and grown to the size of its stack, so that a test can put an obstacle's face between
// two given plates of the bar as they really sit, whatever the muscles did to the character's size.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Runtime.h"
#include "engine/services/HapticPulse.h"
#include "game/course/Barbell.h"
#include "game/device/IosVibrationManager.h"
#include "game/frame/LevelFile.h"
#include "game/frame/PieceLibrary.h"
#include "game/frame/TagName.h"
#include "game/scenes/GamePieces.h"
#include "tests/game/character/CharacterFixture.h"

namespace game::testing {

class ObstacleFixture : public CharacterFixture {
public:
    static constexpr int PlatesPerSide = 5;
    // Where the pieces stand, ahead of the spawn point.
    static constexpr float PieceZ = 8.0f;

protected:
    // Ground from behind the spawn point far ahead, and the character with ten plates on its bar.
    void StartRunner() {
        Start(nlohmann::json::array({Ground(-5.0f, 90.0f)}));
        Spawn();
        core->Barbell()->Place(2 * PlatesPerSide);
        RunFor(1.0);
        for (const bool left : {true, false}) {
            engine::Transform& side = Side(left);
            for (int i = 0; i < side.ChildCount(); ++i) {
                (left ? leftPlates : rightPlates).push_back(&side.GetChild(i).GetSceneObject());
            }
        }
        ASSERT_EQ(leftPlates.size(), size_t{PlatesPerSide});
        ASSERT_EQ(rightPlates.size(), size_t{PlatesPerSide});
        // What a light impact is here, to tell the obstacles' pulses from the others.
        IosVibrationManager::Impact(ImpactFeedback::Light);
        const auto& pulses = services->Haptics().Recorder().Pulses();
        ASSERT_FALSE(pulses.empty());
        light = pulses.back().pulse;
        services->Haptics().Recorder().Clear();
        log.events.clear();
    }

    // A level-file object built into the main scene; its root.
    engine::SceneObject& PlacePiece(const nlohmann::json& piece) {
        const nlohmann::json level = {{"objects", {{{"name", "Level"}, {"children", {piece}}}}}};
        const LevelFile file = LevelFile::Read(level, "pieces.json", GamePieces());
        {
            engine::Runtime::BuildScope scope(*runtime);
            file.Build(*main);
        }
        return main->RootObjects().back()->GetTransform().GetChild(0).GetSceneObject();
    }

    engine::Transform& Side(bool left) {
        return *core->Barbell()->GetTransform().Find(left ? "LeftPlates" : "RightPlates");
    }

    // Halfway between the world x of the plates at `inner` and `inner + 1` on one side.
    float BetweenPlates(bool left, int inner) const {
        const std::vector<engine::SceneObject*>& plates = left ? leftPlates : rightPlates;
        return 0.5f * (plates[static_cast<size_t>(inner)]->GetTransform().Position().x +
                       plates[static_cast<size_t>(inner) + 1]->GetTransform().Position().x);
    }

    static bool OnBar(const engine::SceneObject& plate) {
        return plate.GetTransform().Parent() != nullptr && plate.CompareTag(TagName::STACKED_WEIGHT_PLATE);
    }

    int LightPulses() { return PulsesOf(light.kind, light.intensity); }

    std::vector<engine::SceneObject*> leftPlates;
    std::vector<engine::SceneObject*> rightPlates;
    engine::HapticPulse light{};
};

}  // namespace game::testing
