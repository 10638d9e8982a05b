// The autoplay bot's hand in the windows: what it presses when a level has ended, by the play's
// scripted choice. On the result window it takes the plain reward, or holds its finger on the
// video button and lifts it when the swinging gauge's cursor is in the zone of the multiplier it
// wants; on the failed window it revives by video once, or retries; on the skin reward window it
// wears the won skin or keeps the one worn. Told to set the switches, it opens the settings from
// the home window before the run, taps each of the vibration and sound switches that is not yet as
// wanted and closes the settings again. Told to visit the shop, it does so on the home window
// before the run when the coins suffice and a skin of the rarity is still locked: it opens the
// shop, picks the rarity's tab, presses the unlock button once, lets the roll land and closes the
// shop again, and only then lets the run start. It presses only what a player
// could press (see InterfaceView), as a player does: down on the button's middle, a couple of
// frames, up; the button clicks on the release. It never calls a window's handler.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/autoplay/InterfaceView.h"
#include "app/autoplay/PlayChoice.h"
#include "engine/core/Math.h"

namespace app {

// What the finger does in one frame when a window has it.
struct FingerStep {
    enum class Kind { Rest, Press, Release };
    Kind kind = Kind::Rest;
    engine::Vec2 at{0.0f};
};

// The gauge's multiplier at a point of its swing: `share` runs from 0 at one end of the sweep to 1
// at the other; the zones are symmetric about the middle (x5 the middle fifth, then x4, x3, x2).
int GaugeMultiplier(float share);

class WindowPilot {
public:
    explicit WindowPilot(const InterfaceView& view) : view_(view) {}

    // A new level play: the choice for its windows, and nothing pressed yet.
    void BeginPlay(const PlayChoice& choice);
    // Whether a window has the finger in this frame, and what it does; none when no window is
    // open and no press is held, so that the finger is free to play the level.
    std::optional<FingerStep> Decide(double now);

    // What the bot did that the choice did not ask for ("plain:no_video"), empty if nothing.
    const std::string& Deviation() const { return deviation_; }

private:
    enum class Release { Tap, OnGauge };
    struct Hold {
        std::string window;
        engine::Vec2 at{0.0f};
        int frames = 0;
        Release release = Release::Tap;
    };
    // What the gauge's cursor has been seen to do since the finger went down on the video button.
    struct GaugeWatch {
        double since = 0.0;
        float lowest = 0.0f;
        float highest = 0.0f;
        std::optional<float> last;
    };

    std::optional<FingerStep> OnResult(double now, const std::string& window);
    std::optional<FingerStep> OnFailed(double now, const std::string& window);
    std::optional<FingerStep> OnReward(double now, const std::string& window);
    // The finger's step while a shop visit is under way; none once it is over.
    std::optional<FingerStep> VisitShop(double now);
    enum class ShopStep { Done, Open, PickTab, Unlock, AwaitRoll, Close };
    void BeginShopStep(ShopStep step, double now);
    // The same for a settings visit, which comes first.
    std::optional<FingerStep> VisitSettings(double now);
    enum class SettingsStep { Done, Open, Switch, Close };
    void BeginSettingsStep(SettingsStep step, double now);
    std::optional<FingerStep> KeepHolding(double now);
    // A press on the button if it can be pressed and was not tapped a moment ago.
    // `steadySeconds`: how long the button must have been on offer first.
    std::optional<FingerStep> TryPress(double now, const std::string& window, const std::string& button,
                                       Release release, double steadySeconds = 0.25);
    // Where in its sweep the cursor stands, once a whole swing has been watched.
    std::optional<float> GaugeShare(float angle) const;
    void Note(std::string deviation);

    const InterfaceView& view_;
    PlayChoice choice_;
    std::optional<Hold> hold_;
    GaugeWatch gauge_;
    bool revivePressed_ = false;
    bool videoChosen_ = false;
    ShopStep shopStep_ = ShopStep::Done;
    // When the present step of the visit began; unset until the pilot first looks at it.
    std::optional<double> shopStepSince_;
    SettingsStep settingsStep_ = SettingsStep::Done;
    std::optional<double> settingsStepSince_;
    // When the current window was first seen open, and the last tap made.
    std::string openWindow_;
    double openedAt_ = 0.0;
    double lastTapAt_ = -1.0e9;
    // Since when each button has been pressable without a break.
    std::map<std::string, double> steadySince_;
    std::string deviation_;
};

}  // namespace app
