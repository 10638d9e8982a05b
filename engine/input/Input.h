// The engine's input: samples the current touch source once per frame, at frame step 2 before any
// behaviour runs, and holds what it reported for the rest of the frame. Positions are pixels of
// the screen that the canvases cover (Canvas::ScreenSize, which the app keeps up to date), so that
// a touch and the interface under it agree. One input at a time, made after its runtime and gone
// before it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputState.h"
#include "engine/input/TouchSource.h"
#include "engine/scene/FrameSystem.h"

namespace engine {

class Runtime;

class Input final : public FrameSystem {
public:
    // Joins the runtime's frame; starts with a desktop pointer source.
    explicit Input(Runtime& runtime);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The one input of the process; null when none exists.
    static Input* Current();
    // The screen in pixels.
    static Vec2 ScreenSize();

    // Replaces the source (null: the desktop pointer). A press of the old source ends with it,
    // without an end of its own: the next frame reports what the new source reports.
    void SetSource(std::unique_ptr<TouchSource> source);
    template <class T, class... Args>
    T& UseSource(Args&&... args) {
        auto source = std::make_unique<T>(std::forward<Args>(args)...);
        T& used = *source;
        SetSource(std::move(source));
        return used;
    }
    TouchSource& Source() const { return *source_; }
    PlatformKind Platform() const { return source_->Platform(); }
    // Differs for every source that any input of the process has used, so that readers which
    // cache what the source stands for can tell when to look again.
    uint64_t SourceGeneration() const { return generation_; }

    // This frame's sample.
    const std::vector<Touch>& Touches() const { return state_.touches; }
    int TouchCount() const { return static_cast<int>(state_.touches.size()); }
    const Touch& GetTouch(int index) const { return state_.touches.at(static_cast<size_t>(index)); }
    const MouseState& Mouse() const { return state_.mouse; }
    // Where the interface looks for the pointer: the mouse on a desktop; on a touch screen the
    // first touch, or where the last touch was when no finger is down.
    const Vec2& PointerPosition() const { return pointer_; }

    // Frame step 2. The sample also goes to the current event system as pointer downs, moves and
    // ups (the mouse as pointer -1), so that buttons are pressed by the same fingers.
    void BeginFrame() override;

private:
    Runtime& runtime_;
    std::unique_ptr<TouchSource> source_;
    uint64_t generation_ = 0;
    InputState state_;
    Vec2 pointer_{0.0f};
};

}  // namespace engine
