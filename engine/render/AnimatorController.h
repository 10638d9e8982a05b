// The description of an animation state machine, shared (std::shared_ptr<const AnimatorController>)
// by every animator that plays it: parameters with their defaults, and layers of states joined by
// transitions. Animators hold the changing values; the description never changes while played.
// Every member has an initializer so that descriptions can be written with designated initializers
// that leave out whatever keeps its default.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    // Bools only: a trigger always starts unset.
    bool defaultBool = false;
};

// If / IfNot test a bool or a trigger; Greater / Less an int or a float; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
    float threshold = 0.0f;
};

struct AnimatorTransition {
    // The state the transition leaves; empty for a transition from any state.
    std::string from{};
    std::string to{};
    // All must hold; the triggers among them are consumed when the transition fires.
    std::vector<AnimatorCondition> conditions{};
    // The transition waits until the state it leaves has played this many cycles (normalized time).
    std::optional<float> exitTime{};
    // Seconds of blending into the destination; 0 switches at once.
    float duration = 0.0f;
    // For a transition from any state: whether it may restart the state that is already playing.
    bool canTransitionToSelf = false;
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct AnimatorState {
    std::string name{};
    float speed = 1.0f;
    // Seconds of one cycle of the state's motion; a state without a length cycles once a second.
    std::optional<float> length{};
    std::vector<StateBehaviourFactory> behaviours{};

    float CycleLength() const { return length.value_or(1.0f); }
};

struct AnimatorLayer {
    std::string name{};
    float weight = 1.0f;
    std::vector<AnimatorState> states{};
    // The state the layer starts in; empty for the first state.
    std::string defaultState{};
    // Transitions from any state are tried before those of the playing state, each in list order.
    std::vector<AnimatorTransition> transitions{};
};

struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};

    // The first fault of the description, saying where it is; empty when the controller is sound.
    std::string Validate() const;
};

}  // namespace engine
