/*
 * Plays queued steps into the same trackers that live events would feed, one frame of the front
 * step per sample. The chaining methods only append steps, and scriptedPositions_ runs ahead of
 * playback so that a later move or release knows where its finger will be by then. Sample advances
 * the front step, Play sends the result to the finger tracker or the mouse tracker depending on
 * the platform, and both trackers then write the frame's state.
 */
#include "engine/input/ScriptedTouchSource.h"

#include <algorithm>
#include <cassert>

namespace engine {

ScriptedTouchSource& ScriptedTouchSource::Queue(Step step) {
    assert(step.frames >= 1 && "a step lasts at least one frame");
    // Where asserts are compiled out, a count below 1 becomes 1: Sample divides by it and drops a
    // step only when `played` equals it.
    step.frames = std::max(step.frames, 1);
    steps_.push_back(step);
    return *this;
}

ScriptedTouchSource& ScriptedTouchSource::Press(const Vec2& at, int finger) {
    scriptedPositions_[finger] = at;
    return Queue({.action = Action::Press, .finger = finger, .from = at, .to = at});
}

ScriptedTouchSource& ScriptedTouchSource::MoveTo(const Vec2& to, int frames, int finger) {
    const Vec2 from = scriptedPositions_[finger];
    scriptedPositions_[finger] = to;
    return Queue({.action = Action::Move, .finger = finger, .from = from, .to = to, .frames = frames});
}

ScriptedTouchSource& ScriptedTouchSource::Hold(int frames) {
    return Queue({.action = Action::Hold, .frames = frames});
}

ScriptedTouchSource& ScriptedTouchSource::Release(int finger) {
    const Vec2 at = scriptedPositions_[finger];
    return Queue({.action = Action::Release, .finger = finger, .from = at, .to = at});
}

ScriptedTouchSource& ScriptedTouchSource::Cancel() {
    return Queue({.action = Action::Cancel});
}

int64_t ScriptedTouchSource::PendingFrames() const {
    int64_t pending = 0;
    for (const Step& step : steps_) {
        // The front step may be partly played: 3 frames into a move of 10, it adds 7.
        pending += step.frames - step.played;
    }
    return pending;
}

void ScriptedTouchSource::Play(Action action, int finger, const Vec2& position) {
    if (IsTouchScreen(Platform())) {
        switch (action) {
            case Action::Press:
                fingers_.Down(finger, position);
                break;
            case Action::Move:
                fingers_.Move(finger, position);
                break;
            case Action::Release:
                fingers_.Up(finger, position);
                break;
            case Action::Cancel:
                fingers_.CancelAll();
                break;
            case Action::Hold:
                break;
        }
        return;
    }
    if (action == Action::Cancel) {
        mouse_.Button(false);
    } else if (finger != 0 || action == Action::Hold) {
        return;
    } else if (action == Action::Move) {
        mouse_.Move(position);
    } else {
        mouse_.Button(action == Action::Press, position);
    }
}

void ScriptedTouchSource::Sample(InputState& state) {
    if (!steps_.empty()) {
        Step& step = steps_.front();
        ++step.played;
        // `played` is raised first, so a move over 4 frames goes 0.25, 0.5, 0.75 and 1.0 of the
        // way and ends exactly on its target.
        const float progress = static_cast<float>(step.played) / static_cast<float>(step.frames);
        Play(step.action, step.finger, step.from + (step.to - step.from) * progress);
        if (step.played == step.frames) {
            steps_.pop_front();
        }
    }
    // Sampled even when the script has run out, so that the mouse's down and up flags are cleared
    // again after their one frame.
    fingers_.Sample(state.touches);
    mouse_.Sample(state.mouse);
}

}  // namespace engine
