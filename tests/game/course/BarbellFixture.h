// A main scene for the barbell tests: the save data and the game's settings (the character tuning
// and skin catalogue adjusted by the test), the local services for the haptics, a real runtime
// with physics, and the game's own barbell template.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/ContentReader.h"
#include "engine/platform/ResourceStore.h"
#include "engine/platform/SaveStore.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "game/course/Barbell.h"
#include "game/course/BarbellTemplate.h"
#include "game/device/IosVibrationManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/game/support/GameEventLog.h"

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
        const std::filesystem::path real = std::filesystem::path(IRONSTACK_CONTENT_DIR) / "settings";
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            std::filesystem::copy_file(entry.path(), settings_.Path() / entry.path().filename());
        }
        Document character = engine::ReadContentFile(real / "CharacterSetting.json");
        character["muscleValueMax"] = MuscleValueMax;
        character["requiredPlateCountPerPraise"] = PlatesPerPraise;
        character["hTorquePerWeightPlate"] = TorquePerPlate;
        character["requiredPlateCountWhenPhase2"] = 8;
        character["requiredPlateCountWhenPhase3"] = 15;
        Write("CharacterSetting", character);
        if (editSkins) {
            Document skins = engine::ReadContentFile(real / "SkinSetting.json");
            editSkins(skins);
            Write("SkinSetting", skins);
        }

        engine::ServicesOptions options;
        options.dataFolder = data_.Path();
        services.emplace(options);
        runtime.emplace();
        engine::Scene& main = runtime->Scenes().CreateScene("Main");
        saveData = &main.CreateObject("SaveDataManager").AddComponent<SaveDataManager>(store_).Data();
        main.CreateObject("GameSetting").AddComponent<GameSetting>(resources_);

        // What a heavy impact feels like here, to tell the barbell's pulses from any other.
        IosVibrationManager::Impact(ImpactFeedback::Heavy);
        heavy_ = services->Haptics().Recorder().Pulses().back().pulse;
        services->Haptics().Recorder().Clear();
    }
    ~BarbellFixture() override { runtime.reset(); }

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
    void Write(const char* name, const Document& document) const {
        engine::testing::WriteText(settings_.Path() / (std::string(name) + ".json"), document.dump(4));
    }

    engine::testing::TempFolder settings_;
    engine::testing::TempFolder data_;
    engine::SaveStore store_{data_.Path()};
    engine::ResourceStore resources_{settings_.Path()};
    engine::HapticPulse heavy_;

protected:
    std::optional<engine::Services> services;
    std::optional<engine::Runtime> runtime;
    SaveData* saveData = nullptr;
    GameEventLog log;
};

}  // namespace game::testing
