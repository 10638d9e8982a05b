#include "app/autoplay/AutoplaySession.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/SaveOutcome.h"
#include "app/autoplay/ThreadCpuTime.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/TagName.h"
#include "game/ui/play/ResultWindowHandler.h"

namespace app {
namespace {

const char* OutcomeName(AutoplayOutcome outcome) {
    switch (outcome) {
        case AutoplayOutcome::Clear:
            return "clear";
        case AutoplayOutcome::Death:
            return "death";
        case AutoplayOutcome::Timeout:
            return "timeout";
        // With no default here, compilers can warn when a new outcome lacks a case.
        case AutoplayOutcome::Running:
            break;
    }
    return "running";
}

double MicrosecondsPer(std::chrono::nanoseconds time, int64_t frames) {
    const double micros = std::chrono::duration<double, std::micro>(time).count();
    return frames > 0 ? micros / static_cast<double>(frames) : 0.0;
}

}  // namespace

AutoplaySession::AutoplaySession(game::GameHost& host, uint64_t seed, std::string level, AutoplayBot bot)
    : host_(host),
      level_(std::move(level)),
      finger_(&host.Input().UseSource<AutoplayTouchSource>(host.Runtime(), seed, bot)),
      feedback_(host.Services()) {
    game::InGameEvents::Subscribe(this);
}

// Pairs with the constructor's Subscribe, which handed out this object's address.
AutoplaySession::~AutoplaySession() {
    game::InGameEvents::Dispose(this);
}

void AutoplaySession::OnTriggerEvent(game::GameEventType eventType) {
    if (outcome_ != AutoplayOutcome::Running) {
        return;
    }
    switch (eventType) {
        case game::GameEventType::LevelStart:
            feedback_.Start();
            // The save data forgets the level's name once it is cleared.
            if (level_.empty()) {
                if (const game::SaveDataManager* saves = game::SaveDataManager::Instance()) {
                    level_ = saves->Data().CurrentLevelName;
                }
            }
            break;
        case game::GameEventType::LevelClear:
            SetOutcome(AutoplayOutcome::Clear);
            ReadMultiplier();
            break;
        case game::GameEventType::PlayerDeath:
            SetOutcome(AutoplayOutcome::Death);
            break;
        case game::GameEventType::CoinPicked:
            ++coins_;
            break;
        case game::GameEventType::PlayerLandedBonusPanel:
            finish_ = "panel";
            break;
        case game::GameEventType::FightEnemiesGameNormalEnded:
            finish_ = "roof";
            break;
        case game::GameEventType::FightEnemiesGamePassedFinishLine:
            finish_ = "stand";
            break;
        default:
            break;
    }
}

void AutoplaySession::SetOutcome(AutoplayOutcome outcome) {
    outcome_ = outcome;
    feedback_.Stop();
}

void AutoplaySession::ReadMultiplier() {
    const engine::SceneObject* window = host_.Runtime().FindWithTag(game::TagName::RESULT_WINDOW);
    const game::ResultWindowHandler* result =
        window ? window->GetComponent<game::ResultWindowHandler>() : nullptr;
    // Read once, at the clear; if the window is missing or its end game unfinished, the multiplier
    // stays empty and prints as "none".
    if (result && result->IsEndGameFinished()) {
        multiplier_ = result->CoinMultiplierInEndGame();
    }
}

void AutoplaySession::Step(std::optional<double> realSeconds) {
    const bool played = game::LevelManager::LevelStarted() && outcome_ == AutoplayOutcome::Running;
    const std::chrono::nanoseconds start = ThreadCpuTime();
    const std::chrono::nanoseconds botBefore = finger_->ThinkingTime();
    if (realSeconds) {
        host_.Runtime().Frame(*realSeconds);
    } else {
        host_.Runtime().Step();
    }
    if (played) {
        const std::chrono::nanoseconds bot = finger_->ThinkingTime() - botBefore;
        playedGameTime_ += ThreadCpuTime() - start - bot;
        playedBotTime_ += bot;
        ++playedFrames_;
    }
    ++frames_;
}

void AutoplaySession::TimeOut() {
    if (outcome_ == AutoplayOutcome::Running) {
        SetOutcome(AutoplayOutcome::Timeout);
    }
}

double AutoplaySession::GameMicrosecondsPerPlayedFrame() const {
    return MicrosecondsPer(playedGameTime_, playedFrames_);
}

double AutoplaySession::BotMicrosecondsPerPlayedFrame() const {
    return MicrosecondsPer(playedBotTime_, playedFrames_);
}

std::string AutoplaySession::ProgressLine() {
    CourseView& view = finger_->View();
    return fmt::format("progress: distance={} plates={}", view.DistanceToFinishText(), view.PlateCount());
}

std::string AutoplaySession::ResultLine() {
    const game::SaveDataManager* saves = game::SaveDataManager::Instance();
    const std::string level = !level_.empty() ? level_
                              : saves         ? saves->Data().CurrentLevelName
                                              : std::string{};
    const BeamBalancer& balance = finger_->Balancer();
    return fmt::format(
        "result: level={} outcome={} plates={} coins={} frames={} sim_us_per_frame={:.1f} beams={} "
        "max_lean={:.1f} multiplier={} path_multiplier={} blows={} finish={} saved={} {} bot={}",
        level, OutcomeName(outcome_), finger_->View().PlateCount(), coins_, frames_,
        GameMicrosecondsPerPlayedFrame(), balance.Beams(), balance.LargestLean(),
        multiplier_ ? std::to_string(*multiplier_) : "none", finger_->Finale().PathMultiplier(),
        finger_->Finale().Blows(), finish_, SaveOutcome(), feedback_.Text(), AutoplayBotName(finger_->Bot()));
}

}  // namespace app
