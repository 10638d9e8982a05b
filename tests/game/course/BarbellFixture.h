// A main scene for the barbell tests on the test host: the save data and the game's settings (the
// character tuning and skin catalogue adjusted by the test), the local services for the haptics, a
// real runtime with physics, and the game's own barbell template.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "game/course/Barbell.h"
#include "game/course/BarbellTemplate.h"
#include "game/device/IosVibrationManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "tests/game/support/GameEventLog.h"
#include "tests/game/support/TestHost.h"

namespace game::testing {

class BarbellFixture : public ::testing::Test {
protected:
    using Document = nlohmann::json;

    // The tuning the barbell tests reason with.
    static constexpr int MuscleValueMax = 20;
    static constexpr int PlatesPerPraise = 10;
    static constexpr float TorquePerPlate = 1.5f;

    // `editSkins` may change the skin catalogue before the game loads it.
    explicit BarbellFixture(const std::function<void(Document&)>& editSkins = {}) {
        host.PatchSetting("CharacterSetting.json", {{"muscleValueMax", MuscleValueMax},
                                                    {"requiredPlateCountPerPraise", PlatesPerPraise},
                                                    {"hTorquePerWeightPlate", TorquePerPlate},
                                                    {"requiredPlateCountWhenPhase2", 8},
                                                    {"requiredPlateCountWhenPhase3", 15}});
        if (editSkins) {
            host.EditSetting("SkinSetting.json", editSkins);
        }

        GameHost& game = host.Start();
        services = &game.Services();
        runtime = &game.Runtime();
        engine::Scene& main = runtime->Scenes().CreateScene("Main");
        host.AddManagers(main, {.build = std::nullopt, .events = false});
        saveData = &SaveDataManager::Instance()->Data();

        // What a heavy impact feels like here, to tell the barbell's pulses from any other.
        IosVibrationManager::Impact(ImpactFeedback::Heavy);
        heavy_ = services->Haptics().Recorder().Pulses().back().pulse;
        services->Haptics().Recorder().Clear();
    }

    Barbell& SpawnBarbell(const engine::Vec3& position = engine::Vec3{0.0f},
                          const engine::Quat& rotation = engine::IdentityRotation) {
        return *runtime->Instantiate(BarbellTemplate(), position, rotation).GetComponent<Barbell>();
    }

    static engine::Transform& Side(const Barbell& barbell, bool left) {
        return *barbell.GetTransform().Find(left ? "LeftPlates" : "RightPlates");
    }
    static std::vector<float> LocalXs(const engine::Transform& side) {
        std::vector<float> xs;
        for (const engine::Transform* plate : side.Children()) {
            xs.push_back(plate->LocalPosition().x);
        }
        return xs;
    }

    // Game times of the heavy impacts felt so far.
    std::vector<double> HeavyPulseTimes() {
        std::vector<double> times;
        for (const engine::RecordedPulse& recorded : services->Haptics().Recorder().Pulses()) {
            if (recorded.pulse == heavy_) {
                times.push_back(recorded.time);
            }
        }
        return times;
    }

private:
    TestHost host;
    engine::HapticPulse heavy_;

protected:
    // The host's.
    engine::Services* services = nullptr;
    engine::Runtime* runtime = nullptr;
    SaveData* saveData = nullptr;
    GameEventLog log;
};

}  // namespace game::testing
