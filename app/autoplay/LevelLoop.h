// Level plays in a row, played by the autoplay bot through the windows, in one runtime across the
// reloads of "Main". A level play begins when a level has been loaded and ends when "Main" is
// reloaded after it: after a clear, once the result window has paid out, or after a death that is
// retried. A revive by video continues the same play; every death counts. A retried level is
// played again as the next play. Each play follows its scripted choice (the last one repeats; none
// given: play well and take the plain reward). After each play the loop reports a line; a play
// that runs out of time ends the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayTouchSource.h"
#include "app/autoplay/FeedbackTally.h"
#include "app/autoplay/PlayChoice.h"
#include "game/frame/IEventSubscribable.h"
#include "game/scenes/GameHost.h"

namespace app {

struct LevelLoopOptions {
    int plays = 1;
    std::vector<PlayChoice> choices;
    // The most game time one play may take.
    double playSeconds = 180.0;
    AutoplayBot bot = AutoplayBot::Normal;
};

class LevelLoop : public game::IEventSubscribable<game::GameEventType> {
public:
    LevelLoop(game::GameHost& host, uint64_t seed, LevelLoopOptions options);
    ~LevelLoop();
    LevelLoop(const LevelLoop&) = delete;
    LevelLoop& operator=(const LevelLoop&) = delete;

    // One frame of the game, at the fixed frame step.
    void Step();
    bool Finished() const { return finished_; }
    // Ends the run; a play still going on ends as a timeout.
    void TimeOut();
    // The lines of the plays ended since the last call: "level: n=<i> name=<level>
    // outcome=<clear|death|timeout> choice=<choice> multiplier=<end-run multiplier, or none>
    // picked=<coins collected> stored_coin=<n> clear_count=<n> gift=<gift progress>
    // char_skin=<Rarity>:<index> barbell_skin=<Rarity>:<index> pulses=<haptic pulses>
    // sounds=<sounds asked for>", each after the window's payout has
    // settled (the skins are those the character ran with); and "note: n=<i> ..." where the bot
    // could not do as told.
    std::vector<std::string> TakeLines();
    // "result: levels=<plays> cleared=<n> died=<n> coins=<StoredCoin> clear_count=<ClearCount>
    // saved=<ok|failed: whether the last saves reached the disk> pulses=<n> sounds=<n>
    // bot=<normal|random>", pulses and sounds summed over the plays.
    std::string ResultLine() const;
    // "progress: play=<i> distance=<metres to the finish> plates=<n>".
    std::string ProgressLine();

    void OnTriggerEvent(game::GameEventType eventType) override;

private:
    struct Play {
        int number = 0;
        std::string level;
        PlayChoice choice;
        double startedAt = 0.0;
        int picked = 0;
        int deaths = 0;
        bool cleared = false;
        std::optional<int32_t> multiplier;
        // "char_skin=... barbell_skin=...", read off the character when the run starts.
        std::string skins;
    };

    void BeginPlay();
    void EndPlay(const char* outcome);
    double Now() const;
    std::string WornSkins() const;

    game::GameHost& host_;
    LevelLoopOptions options_;
    AutoplayTouchSource* finger_;
    std::optional<Play> play_;
    int playsBegun_ = 0;
    int cleared_ = 0;
    int died_ = 0;
    bool finished_ = false;
    std::vector<std::string> lines_;
    // From the level's loading to the reload after it.
    FeedbackTally playFeedback_;
    int64_t pulses_ = 0;
    int64_t sounds_ = 0;
};

}  // namespace app
