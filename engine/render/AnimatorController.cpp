/*
 * Checks a controller description from the outside in and reports the first problem as text that
 * starts with its place, such as "layers[0].transitions[2].conditions[1].mode". Parameters are
 * checked first, then each layer in order: its states, its default state and its transitions. The
 * helpers share one convention: an empty string means no problem, and a caller hands the first
 * non-empty result up unchanged. The checks only read the description, so running them again gives
 * the same answer.
 */
#include "engine/render/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Animator.h"

namespace engine {
namespace {

// The result points into the controller's own vector, so it holds only while that vector is
// unchanged. Null means that no parameter has this name.
const AnimatorParameter* FindParameter(const AnimatorController& controller, const std::string& name) {
    auto it = std::find_if(controller.parameters.begin(), controller.parameters.end(),
                           [&](const AnimatorParameter& parameter) { return parameter.name == name; });
    return it != controller.parameters.end() ? &*it : nullptr;
}

bool HasState(const AnimatorLayer& layer, const std::string& name) {
    return std::any_of(layer.states.begin(), layer.states.end(),
                       [&](const AnimatorState& state) { return state.name == name; });
}

// The switch has no default, so a compiler can warn when a new mode is left out; a value outside
// the enum falls through to false. Greater on an Int fits, for example, while Greater on a Trigger
// does not.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case AnimatorConditionMode::If:
        case AnimatorConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

std::string ValidateTransition(const AnimatorController& controller, const AnimatorLayer& layer,
                               const AnimatorTransition& transition, const std::string& path) {
    // An empty source stands for any state and skips the look-up. The destination has no such
    // exemption and must name a state of the same layer.
    if (!transition.from.empty() && !HasState(layer, transition.from)) {
        return fmt::format("{}.from: no state '{}' in layer '{}'", path, transition.from, layer.name);
    }
    if (!HasState(layer, transition.to)) {
        return fmt::format("{}.to: no state '{}' in layer '{}'", path, transition.to, layer.name);
    }
    // Negating the comparison also catches NaN, which compares false with everything; infinity
    // needs the separate test. Zero passes.
    if (!(transition.duration >= 0.0f) || !std::isfinite(transition.duration)) {
        return fmt::format("{}.duration: {} is not a duration", path, transition.duration);
    }
    // An unset exit time skips the check; a set one follows the same rule as the duration, so 0
    // and values above 1 pass.
    if (transition.exitTime && (!(*transition.exitTime >= 0.0f) || !std::isfinite(*transition.exitTime))) {
        return fmt::format("{}.exitTime: {} is not a normalized time", path, *transition.exitTime);
    }
    for (size_t c = 0; c < transition.conditions.size(); ++c) {
        const AnimatorCondition& condition = transition.conditions[c];
        const AnimatorParameter* parameter = FindParameter(controller, condition.parameter);
        if (!parameter) {
            return fmt::format("{}.conditions[{}].parameter: no parameter '{}'", path, c,
                               condition.parameter);
        }
        // Needs the parameter found above, since whether a mode fits depends on its declared type.
        if (!ModeFits(condition.mode, parameter->type)) {
            return fmt::format("{}.conditions[{}].mode: does not apply to parameter '{}' of its type", path,
                               c, condition.parameter);
        }
    }
    return {};
}

std::string ValidateLayer(const AnimatorController& controller, const AnimatorLayer& layer, size_t index) {
    const std::string path = fmt::format("layers[{}]", index);
    if (layer.states.empty()) {
        return fmt::format("{}.states: layer '{}' has no states", path, layer.name);
    }
    for (size_t s = 0; s < layer.states.size(); ++s) {
        const AnimatorState& state = layer.states[s];
        const std::string statePath = fmt::format("{}.states[{}]", path, s);
        // Each state is compared only with those before it, so the later of two equal names is
        // reported: with the same name at 0 and 2, the message points at states[2].
        for (size_t other = 0; other < s; ++other) {
            if (layer.states[other].name == state.name) {
                return fmt::format("{}.name: state '{}' appears twice in layer '{}'", statePath, state.name,
                                   layer.name);
            }
        }
        // Only NaN and infinity are refused; zero and negative speeds pass.
        if (!std::isfinite(state.speed)) {
            return fmt::format("{}.speed: {} is not a speed", statePath, state.speed);
        }
        // Unlike a duration, a length of 0 is refused, because it is the time of one cycle. An
        // unset length passes.
        if (state.length && !(*state.length > 0.0f && std::isfinite(*state.length))) {
            return fmt::format("{}.length: {} is not a length in seconds", statePath, *state.length);
        }
        for (size_t b = 0; b < state.behaviours.size(); ++b) {
            // Calling an empty std::function throws, so it is refused here, before anything tries
            // to create a behaviour from it.
            if (!state.behaviours[b]) {
                return fmt::format("{}.behaviours[{}]: empty factory", statePath, b);
            }
        }
    }
    // An empty default means the first state, which exists because a layer without states was
    // turned away above.
    if (!layer.defaultState.empty() && !HasState(layer, layer.defaultState)) {
        return fmt::format("{}.defaultState: no state '{}' in layer '{}'", path, layer.defaultState,
                           layer.name);
    }
    for (size_t t = 0; t < layer.transitions.size(); ++t) {
        std::string problem = ValidateTransition(controller, layer, layer.transitions[t],
                                                 fmt::format("{}.transitions[{}]", path, t));
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace

std::string AnimatorController::Validate() const {
    for (size_t p = 0; p < parameters.size(); ++p) {
        const int hash = Animator::StringToHash(parameters[p].name);
        // Hashes are compared rather than names because animators look parameters up by hash: two
        // names sharing one could not be told apart. Equal names have equal hashes, so this one
        // test finds both cases and the message tells them apart.
        for (size_t other = 0; other < p; ++other) {
            if (Animator::StringToHash(parameters[other].name) == hash) {
                return parameters[other].name == parameters[p].name
                           ? fmt::format("parameters[{}].name: '{}' is declared twice", p, parameters[p].name)
                           : fmt::format("parameters[{}].name: '{}' has the same hash as '{}'", p,
                                         parameters[p].name, parameters[other].name);
            }
        }
    }
    // Layers come after the parameters because transition conditions look parameters up by name,
    // which is unambiguous once duplicates are ruled out. A controller without layers passes.
    for (size_t l = 0; l < layers.size(); ++l) {
        std::string problem = ValidateLayer(*this, layers[l], l);
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

}  // namespace engine
