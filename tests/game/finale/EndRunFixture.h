// The character running into a finale in a small course: the main scene's windows beside the
// fixture's managers, and a flat track with the goal line near the start, so that the end run
// begins a second into the run.
#pragma once

#include <nlohmann/json.hpp>

#include "game/character/CharacterMuscleModifier.h"
#include "game/course/Barbell.h"
#include "game/finale/CharacterMoveFightEnemiesEnd.h"
#include "game/frame/GameEventType.h"
#include "game/ui/play/PlayingWindowHandler.h"
#include "game/ui/play/ResultWindowHandler.h"
#include "tests/game/character/CharacterFixture.h"

namespace game::testing {

class EndRunFixture : public CharacterFixture {
protected:
    static constexpr float GoalZ = 8.0f;
    // From the CharacterSetting asset.
    static constexpr int MostPlates = 40;
    static constexpr float EndRunSpeed = 10.0f;
    static constexpr float MaxRewardSpeed = 16.0f;

    // The track, the goal line and `finale` after it; the character spawned with `plates` on its bar.
    void StartFinale(const nlohmann::json& finale, int plates, BuildSettings::Fields build = {}) {
        nlohmann::json course = nlohmann::json::array(
            {Ground(-5.0f, 160.0f), {{"template", "GoalLine"}, {"position", {0.0f, 0.0f, GoalZ}}}});
        course.insert(course.end(), finale.begin(), finale.end());
        StartCourse(course, build);
        core->Barbell()->Place(plates);
    }
    // Any course with the windows, then the character.
    void StartCourse(const nlohmann::json& course, BuildSettings::Fields build = {}) {
        Start(course, build);
        {
            engine::Runtime::BuildScope scope(*runtime);
            engine::SceneObject& playing = main->CreateObject("PlayingWindow");
            playing.SetTag(TagName::PLAYING_WINDOW);
            playingWindow = &playing.AddComponent<PlayingWindowHandler>();
            engine::SceneObject& result = main->CreateObject("ResultWindow");
            result.SetTag(TagName::RESULT_WINDOW);
            resultWindow = &result.AddComponent<ResultWindowHandler>();
        }
        Spawn();
        endRun = core->GetComponent<CharacterMoveFightEnemiesEnd>();
    }
    // Runs until the end run has started.
    void RunToTheGoal() {
        BeginRun();
        ASSERT_TRUE(RunUntil([&] { return log.Count(GameEventType::FightEnemiesGameStarted) > 0; }));
    }
    int MuscleValue() const { return core->MuscleModifier()->MuscleValue(); }
    // The events of the finale, in order.
    std::vector<GameEventType> FinaleEvents() const {
        std::vector<GameEventType> events;
        std::ranges::copy_if(log.events, std::back_inserter(events), [](GameEventType event) {
            return event == GameEventType::PlayerReachGoal || event == GameEventType::LevelClear ||
                   (event >= GameEventType::FightEnemiesGameStarted &&
                    event <= GameEventType::FightEnemiesGameReachCenterOfStand);
        });
        return events;
    }

    static nlohmann::json RoofPanels(float z, int count) {
        return {{"template", "RoofPanels"}, {"position", {0.0f, 0.0f, z}}, {"fields", {{"count", count}}}};
    }

    CharacterMoveFightEnemiesEnd* endRun = nullptr;
    PlayingWindowHandler* playingWindow = nullptr;
    ResultWindowHandler* resultWindow = nullptr;
};

}  // namespace game::testing
