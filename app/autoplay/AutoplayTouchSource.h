// The autoplay bot's finger: a touch source that plays the level as a player does, through the
// same input as a real finger. Once the character stands at the start it presses the screen away
// from the interface, which starts the run; then it keeps the finger down and drags it sideways
// towards where the pilot wants to run, lifting and pressing again near the middle when the
// finger nears the edge of the screen. Before rails it lines the character up with the lane that
// carries the bar through them and holds still while gliding; before a balance beam it lines up
// with the beam, and on the beam it drags against the lean instead of steering. In the finale it
// runs for the enemies and the labels that the finale line-up picks, through the end run, and it
// lets go when the end run stops or the character dies. Told to die, it looks for the end of its
// footing instead: a lane where the bar meets a single rail, or a drag that topples it off a beam.
// The random bot has a zig-zag finger instead, which sweeps from side to side from the start press
// to the end whatever lies ahead. When a level has ended, the window pilot has the finger and presses the
// windows' buttons; the press that starts a level goes where the home screen shows no button.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/BeamBalancer.h"
#include "app/autoplay/CourseView.h"
#include "app/autoplay/FinaleLineUp.h"
#include "app/autoplay/InterfaceView.h"
#include "app/autoplay/PlateJournal.h"
#include "app/autoplay/RailLineUp.h"
#include "app/autoplay/WindowPilot.h"
#include "app/autoplay/ZigZagFinger.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchSource.h"
#include "engine/scene/Runtime.h"

namespace app {

class AutoplayTouchSource final : public engine::TouchSource {
public:
    AutoplayTouchSource(engine::Runtime& runtime, uint64_t seed, AutoplayBot bot = AutoplayBot::Normal);

    AutoplayBot Bot() const { return bot_; }

    CourseView& View() { return view_; }
    const BeamBalancer& Balancer() const { return balancer_; }
    FinaleLineUp& Finale() { return finale_; }
    const InterfaceView& Interface() const { return interface_; }
    WindowPilot& Windows() { return windows_; }
    const PlateJournal& Journal() const { return journal_; }
    // Whether the bot runs to die: until it is told otherwise, it plays to clear the level.
    void SeekDeath(bool seek) { seekDeath_ = seek; }
    // How a run that means to die goes off a beam: at once, under one hard drag (the default), or
    // creeping up on the fall a little each frame, so that the frame it falls in tells the angle
    // at which the fall begins.
    void CreepOffBeams(bool creep) { creepOffBeams_ = creep; }
    // Runs through the bad door of every choice pair rather than the good one.
    void TakeBadDoors(bool take) { pilot_.TakeBadDoors(take); }

    void Sample(engine::InputState& state) override;
    // The thread CPU time the bot has spent reading the game and deciding, over all its samples.
    std::chrono::nanoseconds ThinkingTime() const { return thinkingTime_; }

private:
    void Decide();
    void Steer(game::CharacterCore& character);
    // The random bot's steering: the finger goes where the zig-zag has got to.
    void ZigZag();
    // Steers in the fight and the end run; false when the finale does not steer the character now.
    bool SteerFinale(const game::CharacterCore& character, const game::CharacterSetting& setting);
    // Drags towards `target` at the bot's steering speed.
    void SteerTowards(const game::CharacterCore& character, float target, float metresPerWidth);
    // Walking a beam: holds the drag that keeps the lean at `aimDegrees` (upright, unless creeping
    // off the beam).
    void Balance(const game::CharacterCore& character, const game::CharacterSetting& setting,
                 float aimDegrees = 0.0f);
    // Running to die; false where the bot sees no way to, and plays on as usual.
    bool SteerToDeath(const game::CharacterCore& character, const game::CharacterSetting& setting,
                      float metresPerWidth);
    // Leans ever further towards the bar's heavier end, slowly past the last degrees before the fall.
    void Creep(const game::CharacterCore& character, const game::CharacterSetting& setting);
    // Holds one steady drag to a side on a beam, so that the lean grows until the body falls.
    void Topple(const game::CharacterCore& character);
    // Does what the window pilot asks of the finger.
    void Follow(const FingerStep& step);
    // Lifts the finger to press again where the drags to come have room.
    void Regrip(float gripShare);
    void Press(const engine::Vec2& at);
    void Release();
    // Reads the rails and beams of a level once its character appears.
    void SurveyFor(game::CharacterCore& character);

    engine::Runtime& runtime_;
    AutoplayBot bot_;
    engine::ScriptedTouchSource finger_;
    CourseView view_;
    AutoplayPilot pilot_;
    RailLineUp rails_;
    BeamBalancer balancer_;
    FinaleLineUp finale_;
    InterfaceView interface_;
    WindowPilot windows_;
    PlateJournal journal_;
    ZigZagFinger zigZag_;
    bool seekDeath_ = false;
    bool creepOffBeams_ = false;
    // When the creep off the beam under the character began.
    std::optional<double> creepingSince_;
    engine::Ref<game::CharacterCore> surveyedFor_;
    std::optional<engine::Vec2> pressedAt_;
    // Where across the screen the next press goes, as a share of the width.
    float gripShare_;
    // The sideways drag, in pixels, that the game last saw the finger make; it goes on counting on
    // a beam while the finger rests.
    float heldDrag_ = 0.0f;
    bool balancing_ = false;
    // The start of the beam that the finger has last gripped afresh for.
    std::optional<float> grippedForBeam_;
    int framesPressedBeforeStart_ = 0;
    // How long the bot looks at a freshly loaded level before touching it.
    int framesToLookFirst_;
    int framesToWait_;
    std::chrono::nanoseconds thinkingTime_{};
};

}  // namespace app
