#include "engine/input/Input.h"

#include <cassert>

#include "engine/input/DesktopPointerSource.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

Input* currentInput = nullptr;
uint64_t lastGeneration = 0;
// The interface's id for the mouse, apart from every finger id.
constexpr int MousePointerId = -1;

// The interface hears the fingers the game hears, in the frame the game hears them.
void ForwardToInterface(const InputState& state, bool touchScreen) {
    EventSystem* events = EventSystem::Current();
    if (!events) {
        return;
    }
    if (!touchScreen) {
        const MouseState& mouse = state.mouse;
        if (mouse.buttonDown) {
            events->PointerDown(MousePointerId, mouse.position);
        } else if (mouse.buttonHeld) {
            events->PointerMove(MousePointerId, mouse.position);
        }
        if (mouse.buttonUp) {
            events->PointerUp(MousePointerId, mouse.position);
        }
        return;
    }
    for (const Touch& touch : state.touches) {
        const int id = static_cast<int>(touch.fingerId);
        switch (touch.phase) {
            case TouchPhase::Began:
                events->PointerDown(id, touch.position);
                break;
            case TouchPhase::Moved:
                events->PointerMove(id, touch.position);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                events->PointerUp(id, touch.position);
                break;
            case TouchPhase::Canceled:
                events->PointerCancel(id);
                break;
        }
    }
}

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
    source_->SetScreenSize(ScreenSize());
    source_->Sample(state_);
    if (!IsTouchScreen(source_->Platform())) {
        pointer_ = state_.mouse.position;
    } else if (!state_.touches.empty()) {
        pointer_ = state_.touches.front().position;
    }
    ForwardToInterface(state_, IsTouchScreen(source_->Platform()));
}

}  // namespace engine
