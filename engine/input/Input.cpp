/*
 * Each frame the source fills the shared state, from which the pointer position is then chosen.
 */
#include "engine/input/Input.h"

#include <cassert>

#include "engine/input/DesktopPointerSource.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Input* currentInput = nullptr;
uint64_t lastGeneration = 0;

}  // namespace

Input::Input(Runtime& runtime) : runtime_(runtime) {
    assert(!currentInput && "one input at a time");
    currentInput = this;
    // Installs the default source before joining the runtime, since BeginFrame uses source_
    // without a null check.
    SetSource(nullptr);
    runtime_.AddSystem(*this);
}

Input::~Input() {
    runtime_.RemoveSystem(*this);
    currentInput = nullptr;
}

Input* Input::Current() {
    return currentInput;
}

Vec2 Input::ScreenSize() {
    return Canvas::ScreenSize();
}

void Input::SetSource(std::unique_ptr<TouchSource> source) {
    source_ = source ? std::move(source) : std::make_unique<DesktopPointerSource>();
    source_->SetScreenSize(ScreenSize());
    generation_ = ++lastGeneration;
    state_ = InputState{};
}

void Input::BeginFrame() {
    // The size goes in before sampling because the desktop source flips y with it.
    source_->SetScreenSize(ScreenSize());
    source_->Sample(state_);
    if (!IsTouchScreen(source_->Platform())) {
        pointer_ = state_.mouse.position;
    } else if (!state_.touches.empty()) {
        // With no touches, pointer_ is left unchanged and so keeps its last position.
        pointer_ = state_.touches.front().position;
    }
}

}  // namespace engine
