/*
 * Events only update flags and positions on the finger records, and Sample turns each record into
 * one touch per frame. A record outlives its finger's lift until Sample has reported the end, then
 * is erased at the start of the following Sample.
 */
#include "engine/input/FingerTracker.h"

#include <algorithm>

namespace engine {

FingerTracker::Finger* FingerTracker::FindDown(int64_t fingerId) {
    for (Finger& finger : fingers_) {
        // A lifted or canceled record no longer matches, so the same id can go down again before
        // the old touch has been reported, and gets a record of its own.
        if (finger.id == fingerId && !finger.lifted && !finger.canceled) {
            return &finger;
        }
    }
    return nullptr;
}

void FingerTracker::Down(int64_t fingerId, const Vec2& position) {
    // A repeated down for a finger that is already down is only news about where it is.
    if (Finger* finger = FindDown(fingerId)) {
        finger->position = position;
        return;
    }
    fingers_.push_back({.id = fingerId, .position = position, .sampledPosition = position});
}

void FingerTracker::Move(int64_t fingerId, const Vec2& position) {
    if (Finger* finger = FindDown(fingerId)) {
        finger->position = position;
    }
}

void FingerTracker::Up(int64_t fingerId, const Vec2& position) {
    if (Finger* finger = FindDown(fingerId)) {
        finger->position = position;
        finger->lifted = true;
    }
}

void FingerTracker::CancelAll() {
    for (Finger& finger : fingers_) {
        if (!finger.gone) {
            finger.canceled = true;
        }
    }
}

void FingerTracker::Sample(std::vector<Touch>& touches) {
    std::erase_if(fingers_, [](const Finger& finger) { return finger.gone; });
    touches.clear();
    for (Finger& finger : fingers_) {
        Touch touch{.fingerId = finger.id, .position = finger.position};
        // Began comes first even if the finger has already lifted: down at x 10 and up at x 14
        // between samples gives Began at 14, then Ended at 14 with no movement.
        if (!finger.began) {
            finger.began = true;
            touch.phase = TouchPhase::Began;
        } else {
            touch.deltaPosition = finger.position - finger.sampledPosition;
            // Cancellation wins over a lift that has not been reported yet.
            if (finger.canceled) {
                touch.phase = TouchPhase::Canceled;
                finger.gone = true;
            } else if (finger.lifted) {
                touch.phase = TouchPhase::Ended;
                finger.gone = true;
            } else {
                touch.phase =
                    finger.position == finger.sampledPosition ? TouchPhase::Stationary : TouchPhase::Moved;
            }
        }
        finger.sampledPosition = finger.position;
        touches.push_back(touch);
    }
}

}  // namespace engine
