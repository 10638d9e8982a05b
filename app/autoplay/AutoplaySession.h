// One level played by the autoplay bot: it puts the bot's finger into the game's input, watches
// the run for its end (the level cleared, the character dead, or the time up), reports progress
// now and then and sums the run up in one result line.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/AutoplayTouchSource.h"
#include "app/autoplay/FeedbackTally.h"
#include "game/frame/IEventSubscribable.h"
#include "game/scenes/GameHost.h"

namespace app {

enum class AutoplayOutcome { Running, Clear, Death, Timeout };

class AutoplaySession : public game::IEventSubscribable<game::GameEventType> {
public:
    // `level`: the level played by name, if one was; otherwise the saved level is reported.
    AutoplaySession(game::GameHost& host, uint64_t seed, std::string level = {},
                    AutoplayBot bot = AutoplayBot::Normal);
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    // One frame of the game, timed: the fixed frame step, or `realSeconds` of a windowed run.
    void Step(std::optional<double> realSeconds = std::nullopt);
    // Ends a run still going when its time is up.
    void TimeOut();
    AutoplayOutcome Outcome() const { return outcome_; }
    bool Finished() const { return outcome_ != AutoplayOutcome::Running; }

    // "progress: distance=<metres to the finish> plates=<n>".
    std::string ProgressLine();
    // "result: level=<name> outcome=<clear|death|timeout> plates=<n> coins=<n> frames=<n>
    // sim_us_per_frame=<game CPU per played frame> beams=<balance beams walked> max_lean=<largest lean on
    // them, degrees> multiplier=<what the result window was handed, or none> path_multiplier=<what the bot
    // saw the run earn> blows=<fight enemies seen blown away> finish=<panel|roof|stand|none: where the
    // level's end paid out> saved=<ok|failed: whether the last saves reached the disk> pulses=<haptic
    // pulses> sounds=<sounds asked for> bot=<normal|random>", pulses and sounds counted from the press
    // that starts the level to its end.
    std::string ResultLine();

    // The bot's finger, and through it what the bot keeps of the run (its plate journal).
    AutoplayTouchSource& Finger() { return *finger_; }

    int64_t Frames() const { return frames_; }
    // Frames of the run itself, from the press that starts the level to its end: no loading.
    int64_t PlayedFrames() const { return playedFrames_; }
    // The game's thread CPU time per played frame, in microseconds, leaving out the bot's own
    // thinking; and the bot's thinking per played frame.
    double GameMicrosecondsPerPlayedFrame() const;
    double BotMicrosecondsPerPlayedFrame() const;

    void OnTriggerEvent(game::GameEventType eventType) override;

private:
    void SetOutcome(AutoplayOutcome outcome);
    // What the result window was handed for the level's end.
    void ReadMultiplier();

    game::GameHost& host_;
    std::string level_;
    AutoplayTouchSource* finger_;
    AutoplayOutcome outcome_ = AutoplayOutcome::Running;
    int coins_ = 0;
    // The end-run multiplier the result window holds when the level is cleared.
    std::optional<int32_t> multiplier_;
    // A bonus panel landed on, the end run stopped under a roof panel, or the stand reached.
    std::string finish_ = "none";
    FeedbackTally feedback_;
    int64_t frames_ = 0;
    int64_t playedFrames_ = 0;
    std::chrono::nanoseconds playedGameTime_{};
    std::chrono::nanoseconds playedBotTime_{};
};

}  // namespace app
