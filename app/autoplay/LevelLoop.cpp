#include "app/autoplay/LevelLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/SaveOutcome.h"
#include "engine/scene/SceneObject.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LevelManager.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/TagName.h"
#include "game/ui/play/ResultWindowHandler.h"

namespace app {
namespace {

constexpr std::array<const char*, 3> RarityNames{"Common", "Rare", "Epic"};

std::string SkinText(game::SkinRarity rarity, int32_t index) {
    const auto r = static_cast<size_t>(rarity);
    return fmt::format("{}:{}", r < RarityNames.size() ? RarityNames[r] : "?", index);
}

// The skin a skin models root shows (one child per rarity, one model per index), or "none".
std::string ShownSkin(const engine::Transform* models) {
    for (int r = 0; models && r < models->ChildCount(); ++r) {
        const engine::Transform& group = models->GetChild(r);
        for (int i = 0; i < group.ChildCount(); ++i) {
            if (group.GetChild(i).GetSceneObject().ActiveSelf()) {
                return SkinText(static_cast<game::SkinRarity>(r), i);
            }
        }
    }
    return "none";
}

}  // namespace

LevelLoop::LevelLoop(game::GameHost& host, uint64_t seed, LevelLoopOptions options)
    : host_(host),
      options_(std::move(options)),
      finger_(&host.Input().UseSource<AutoplayTouchSource>(host.Runtime(), seed, options_.bot)),
      playFeedback_(host.Services()) {
    game::InGameEvents::Subscribe(this);
    // The first level may already stand ready.
    if (game::LevelManager::PlayerSpawned()) {
        BeginPlay();
    }
}

LevelLoop::~LevelLoop() {
    game::InGameEvents::Dispose(this);
}

double LevelLoop::Now() const {
    return host_.Runtime().GetTime().time;
}

void LevelLoop::BeginPlay() {
    if (play_ || finished_) {
        return;
    }
    Play play;
    play.number = ++playsBegun_;
    if (const game::SaveDataManager* saves = game::SaveDataManager::Instance()) {
        play.level = saves->Data().CurrentLevelName;
    }
    if (!options_.choices.empty()) {
        play.choice = options_.choices[std::min(options_.choices.size(), size_t(play.number)) - 1];
    }
    play.startedAt = Now();
    playFeedback_.Start();
    finger_->SeekDeath(play.choice.SeeksDeath());
    finger_->Windows().BeginPlay(play.choice);
    play_ = play;
}

void LevelLoop::OnTriggerEvent(game::GameEventType eventType) {
    if (eventType == game::GameEventType::StageLoaded) {
        BeginPlay();
        return;
    }
    if (!play_) {
        return;
    }
    switch (eventType) {
        case game::GameEventType::LevelStart:
            play_->skins = WornSkins();
            break;
        case game::GameEventType::CoinPicked:
            ++play_->picked;
            break;
        case game::GameEventType::PlayerDeath:
            ++play_->deaths;
            ++died_;
            // Once is what the choice asks for; after a revive the bot plays to clear.
            finger_->SeekDeath(false);
            break;
        case game::GameEventType::LevelClear: {
            play_->cleared = true;
            finger_->SeekDeath(false);
            const engine::SceneObject* window = host_.Runtime().FindWithTag(game::TagName::RESULT_WINDOW);
            const auto* result = window ? window->GetComponent<game::ResultWindowHandler>() : nullptr;
            if (result && result->IsEndGameFinished()) {
                play_->multiplier = result->CoinMultiplierInEndGame();
            }
            break;
        }
        default:
            break;
    }
}

void LevelLoop::Step() {
    if (finished_) {
        return;
    }
    host_.Runtime().Step();
    if (!play_) {
        return;
    }
    // The level has ended and the loading screen covers it: "Main" is being reloaded, so the
    // window has paid out and the save data holds what the next level starts from.
    if ((play_->cleared || play_->deaths > 0) && finger_->Interface().LoadingScreenUp()) {
        EndPlay(play_->cleared ? "clear" : "death");
    } else if (Now() - play_->startedAt >= options_.playSeconds) {
        TimeOut();
    }
}

std::string LevelLoop::WornSkins() const {
    const engine::SceneObject* player = host_.Runtime().FindWithTag(game::TagName::PLAYER);
    const engine::Transform* charModels = player ? player->GetTransform().Find("CharModels") : nullptr;
    const game::Barbell* barbell = player ? player->GetComponentInChildren<game::Barbell>() : nullptr;
    return fmt::format("char_skin={} barbell_skin={}", ShownSkin(charModels),
                       ShownSkin(barbell ? barbell->GetTransform().Find("Bar") : nullptr));
}

void LevelLoop::TimeOut() {
    if (play_) {
        EndPlay("timeout");
    }
    finished_ = true;
}

void LevelLoop::EndPlay(const char* outcome) {
    const Play play = *play_;
    play_.reset();
    playFeedback_.Stop();
    pulses_ += playFeedback_.Pulses();
    sounds_ += playFeedback_.Sounds();
    if (play.cleared) {
        ++cleared_;
    }
    const game::SaveDataManager* saves = game::SaveDataManager::Instance();
    const game::SaveData data = saves ? saves->Data() : game::SaveData{};
    lines_.push_back(fmt::format(
        "level: n={} name={} outcome={} choice={} multiplier={} picked={} stored_coin={} clear_count={} "
        "gift={} {} rank={} {}",
        play.number, play.level, outcome, play.choice.Text(),
        play.multiplier ? std::to_string(*play.multiplier) : "none", play.picked, data.StoredCoin,
        data.ClearCount, data.CurrentSkinGiftProgress,
        // A play that never started shows the skins the save data would dress it in.
        play.skins.empty()
            ? fmt::format("char_skin={} barbell_skin={}",
                          SkinText(data.CurrentCharSkinRarity, data.CurrentCharSkinIndex),
                          SkinText(data.CurrentBarbellSkinRarity, data.CurrentBarbellSkinIndex))
            : play.skins,
        data.CurrentRank, playFeedback_.Text()));
    if (play.choice.SeeksDeath() && play.deaths == 0 && play.cleared) {
        lines_.push_back(
            fmt::format("note: n={} no way to die seen on {}; played to the clear", play.number, play.level));
    }
    if (const std::string& deviation = finger_->Windows().Deviation(); !deviation.empty()) {
        lines_.push_back(fmt::format("note: n={} {}", play.number, deviation));
    }
    if (playsBegun_ >= options_.plays || std::string_view(outcome) == "timeout") {
        finished_ = true;
    }
}

std::vector<std::string> LevelLoop::TakeLines() {
    std::vector<std::string> lines;
    lines.swap(lines_);
    return lines;
}

std::string LevelLoop::ResultLine() const {
    const game::SaveDataManager* saves = game::SaveDataManager::Instance();
    const game::SaveData data = saves ? saves->Data() : game::SaveData{};
    return fmt::format(
        "result: levels={} cleared={} died={} coins={} clear_count={} saved={} pulses={} sounds={} bot={}",
        playsBegun_, cleared_, died_, data.StoredCoin, data.ClearCount, SaveOutcome(), pulses_, sounds_,
        AutoplayBotName(options_.bot));
}

std::string LevelLoop::ProgressLine() {
    CourseView& view = finger_->View();
    return fmt::format("progress: play={} distance={} plates={}", playsBegun_, view.DistanceToFinishText(),
                       view.PlateCount());
}

}  // namespace app
