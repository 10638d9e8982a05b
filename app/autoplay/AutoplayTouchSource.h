// The autoplay bot's finger: a touch source that plays the level as a player does, through the
// same input as a real finger. Once the character stands at the start it presses the screen away
// from the interface, which starts the run; then it keeps the finger down and drags it sideways
// towards where the pilot wants to run, lifting and pressing again near the middle when the
// finger nears the edge of the screen. It lets go when the character dies.
#pragma once

#include <cstdint>
#include <optional>

#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/CourseView.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/input/TouchSource.h"
#include "engine/scene/Runtime.h"

namespace app {

class AutoplayTouchSource final : public engine::TouchSource {
public:
    AutoplayTouchSource(engine::Runtime& runtime, uint64_t seed);

    CourseView& View() { return view_; }

    void Sample(engine::InputState& state) override;

private:
    void Decide();
    void Steer(const game::CharacterCore& character);
    void Press(const engine::Vec2& at);
    void Release();

    engine::ScriptedTouchSource finger_;
    CourseView view_;
    AutoplayPilot pilot_;
    std::optional<engine::Vec2> pressedAt_;
    int framesPressedBeforeStart_ = 0;
    int framesToWait_;
};

}  // namespace app
