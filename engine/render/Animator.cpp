/*
 * Runs a controller's layered state machines. Bind turns the description into tables of hashes and
 * indexes, and Evaluate then advances each layer in turn: it moves the state times, ends a
 * finished blend, and looks for a transition to fire. Firing switches state at once or starts a
 * blend, and state behaviours are told on entry and exit. Parameters are shared by all layers and
 * reached by name or by the hash of the name. The tables are indexed without checks, so a
 * controller has to pass Validate before it is bound.
 */
#include "engine/render/Animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The last return is reached only for a value outside the enumerators listed.
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "unknown";
}

// Names a parameter in a warning; the id overloads have no name to show.
std::string Describe(std::string_view name, int hash) {
    return name.empty() ? fmt::format("with id {}", hash) : fmt::format("'{}'", name);
}

// Gives the index of the first state with this name, or -1. The index also fits the per-state
// lists that Bind builds in the same order.
int FindState(const AnimatorLayer& layer, std::string_view name) {
    for (size_t s = 0; s < layer.states.size(); ++s) {
        if (layer.states[s].name == name) {
            return static_cast<int>(s);
        }
    }
    return -1;
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    // Not on a scene object yet, so a refusal cannot name one.
    if (controller) {
        // A refused controller is not bound at all, which leaves the animator without parameters
        // and layers.
        if (std::string problem = controller->Validate(); !problem.empty()) {
            Log::Error("Animator: controller '{}' refused: {}", controller->name, problem);
            return;
        }
    }
    Bind(std::move(controller));
}

Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Behaviours are called from loops over the layer tables, and Bind clears those tables; a
    // change here would destroy what the running loop stands on.
    if (evaluating_) {
        Log::Error("Animator on '{}': the controller cannot change while a state behaviour runs",
                   GetSceneObject().Name());
        return;
    }
    if (controller) {
        if (std::string problem = controller->Validate(); !problem.empty()) {
            Log::Error("Animator on '{}': controller '{}' refused: {}", GetSceneObject().Name(),
                       controller->name, problem);
            // A refused controller also drops the one bound before: Bind then runs with null and
            // leaves the animator empty.
            controller = nullptr;
        }
    }
    Bind(std::move(controller));
}

// Starts over completely: parameters return to their defaults, and each layer to its default state
// with no blend and its entry still to come. The order matters, since conditions are resolved
// against parameters_, which must be filled before the layers.
void Animator::Bind(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    layers_.clear();
    if (!controller_) {
        return;
    }

    for (const AnimatorParameter& parameter : controller_->parameters) {
        // The default bool counts only for the Bool type, so a trigger starts unset whatever its
        // description says.
        parameters_.push_back({StringToHash(parameter.name), parameter.type, parameter.defaultFloat,
                               parameter.defaultInt,
                               parameter.type == AnimatorParameterType::Bool && parameter.defaultBool});
    }

    layers_.reserve(controller_->layers.size());
    for (const AnimatorLayer& layer : controller_->layers) {
        LayerRun& run = layers_.emplace_back();
        // Points into the controller, which controller_ keeps alive for as long as the layers are
        // in use.
        run.layer = &layer;
        run.weight = std::clamp(layer.weight, 0.0f, 1.0f);
        // Without a named default state the layer starts in its first one.
        run.current = layer.defaultState.empty() ? 0 : FindState(layer, layer.defaultState);
        for (const AnimatorState& state : layer.states) {
            // nameHashes, fullPathHashes and behaviours each get one entry per state, so a single
            // state index serves all three and layer.states. The full path of state Idle in layer
            // Base is hashed from "Base.Idle".
            run.nameHashes.push_back(StringToHash(state.name));
            run.fullPathHashes.push_back(StringToHash(layer.name + "." + state.name));
            auto& instances = run.behaviours.emplace_back();
            for (const StateBehaviourFactory& factory : state.behaviours) {
                instances.push_back(factory());
            }
        }
        for (const AnimatorTransition& transition : layer.transitions) {
            CompiledTransition& compiled = run.transitions.emplace_back();
            // -1 stands for any state. FindState gives -1 for an unknown name too, so a named
            // source has to exist by now.
            compiled.from = transition.from.empty() ? -1 : FindState(layer, transition.from);
            compiled.to = FindState(layer, transition.to);
            compiled.exitTime = transition.exitTime;
            compiled.duration = transition.duration;
            compiled.canTransitionToSelf = transition.canTransitionToSelf;
            for (const AnimatorCondition& condition : transition.conditions) {
                // The parameter is looked up once here, and evaluation uses the index directly; -1
                // must not get this far.
                compiled.conditions.push_back(
                    {condition.mode, FindParameter(StringToHash(condition.parameter)), condition.threshold});
            }
        }
    }
}

int Animator::FindParameter(int hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The one gate for parameter access: a missing parameter or a wrong type is warned about and gives
// null, which setters ignore and getters turn into false or zero. Types are not converted, so
// SetInteger on a float parameter changes nothing. The one exception is for reading: a trigger may
// be read as a bool, but SetBool cannot write it.
const Animator::ParameterValue* Animator::Resolve(int hash, std::string_view name, AnimatorParameterType type,
                                                  bool reading) const {
    const int index = FindParameter(hash);
    if (index < 0) {
        Log::Warning("Animator on '{}': no parameter {}", GetSceneObject().Name(), Describe(name, hash));
        return nullptr;
    }
    const ParameterValue& parameter = parameters_[index];
    const bool readsTriggerAsBool =
        reading && type == AnimatorParameterType::Bool && parameter.type == AnimatorParameterType::Trigger;
    if (parameter.type != type && !readsTriggerAsBool) {
        Log::Warning("Animator on '{}': parameter {} is of type {}, not {}", GetSceneObject().Name(),
                     Describe(name, hash), TypeName(parameter.type), TypeName(type));
        return nullptr;
    }
    return &parameter;
}

// Casting const away is sound because this method is not const, so the parameters it reaches are
// not const either. Passing false for reading demands the exact type.
Animator::ParameterValue* Animator::Writable(int hash, std::string_view name, AnimatorParameterType type) {
    return const_cast<ParameterValue*>(Resolve(hash, name, type, false));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (ParameterValue* parameter = Writable(StringToHash(name), name, AnimatorParameterType::Bool)) {
        parameter->boolValue = value;
    }
}
void Animator::SetBool(int id, bool value) {
    if (ParameterValue* parameter = Writable(id, {}, AnimatorParameterType::Bool)) {
        parameter->boolValue = value;
    }
}
// For a trigger this tells whether it is set and not yet used up by a transition.
bool Animator::GetBool(std::string_view name) const {
    const ParameterValue* parameter = Resolve(StringToHash(name), name, AnimatorParameterType::Bool, true);
    return parameter && parameter->boolValue;
}
bool Animator::GetBool(int id) const {
    const ParameterValue* parameter = Resolve(id, {}, AnimatorParameterType::Bool, true);
    return parameter && parameter->boolValue;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (ParameterValue* parameter = Writable(StringToHash(name), name, AnimatorParameterType::Int)) {
        parameter->intValue = value;
    }
}
void Animator::SetInteger(int id, int value) {
    if (ParameterValue* parameter = Writable(id, {}, AnimatorParameterType::Int)) {
        parameter->intValue = value;
    }
}
int Animator::GetInteger(std::string_view name) const {
    const ParameterValue* parameter = Resolve(StringToHash(name), name, AnimatorParameterType::Int, true);
    return parameter ? parameter->intValue : 0;
}
int Animator::GetInteger(int id) const {
    const ParameterValue* parameter = Resolve(id, {}, AnimatorParameterType::Int, true);
    return parameter ? parameter->intValue : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (ParameterValue* parameter = Writable(StringToHash(name), name, AnimatorParameterType::Float)) {
        parameter->floatValue = value;
    }
}
void Animator::SetFloat(int id, float value) {
    if (ParameterValue* parameter = Writable(id, {}, AnimatorParameterType::Float)) {
        parameter->floatValue = value;
    }
}
float Animator::GetFloat(std::string_view name) const {
    const ParameterValue* parameter = Resolve(StringToHash(name), name, AnimatorParameterType::Float, true);
    return parameter ? parameter->floatValue : 0.0f;
}
float Animator::GetFloat(int id) const {
    const ParameterValue* parameter = Resolve(id, {}, AnimatorParameterType::Float, true);
    return parameter ? parameter->floatValue : 0.0f;
}

// The flag stays up across evaluations until a transition that has it among its conditions fires,
// or ResetTrigger lowers it. Setting it twice before that counts once.
void Animator::SetTrigger(std::string_view name) {
    if (ParameterValue* parameter = Writable(StringToHash(name), name, AnimatorParameterType::Trigger)) {
        parameter->boolValue = true;
    }
}
void Animator::SetTrigger(int id) {
    if (ParameterValue* parameter = Writable(id, {}, AnimatorParameterType::Trigger)) {
        parameter->boolValue = true;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (ParameterValue* parameter = Writable(StringToHash(name), name, AnimatorParameterType::Trigger)) {
        parameter->boolValue = false;
    }
}
void Animator::ResetTrigger(int id) {
    if (ParameterValue* parameter = Writable(id, {}, AnimatorParameterType::Trigger)) {
        parameter->boolValue = false;
    }
}

// Unlike FindLayer, an unknown name gives -1 without a warning.
int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        if (layers_[i].layer->name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The query text only completes the warning. The pointer goes stale when Bind rebuilds the layers,
// so it is not to be kept.
const Animator::LayerRun* Animator::FindLayer(int layerIndex, const char* query) const {
    if (layerIndex >= 0 && layerIndex < LayerCount()) {
        return &layers_[layerIndex];
    }
    Log::Warning("Animator on '{}': {} of layer {}, which does not exist ({} layers)",
                 GetSceneObject().Name(), query, layerIndex, layers_.size());
    return nullptr;
}

float Animator::GetLayerWeight(int layerIndex) const {
    const LayerRun* run = FindLayer(layerIndex, "weight");
    return run ? run->weight : 0.0f;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    // FindLayer serves as the range check here; its result is const, so the write goes through
    // layers_. Evaluation does not look at the weight: a layer at 0 still advances, fires
    // transitions and uses up triggers.
    if (FindLayer(layerIndex, "setting the weight")) {
        layers_[layerIndex].weight = std::clamp(weight, 0.0f, 1.0f);
    }
}

// Checks neither index, so callers pass a valid layer and state. Time is kept as a double and
// narrowed to float only for the report.
AnimatorStateInfo Animator::StateInfo(int layerIndex, int state, double normalizedTime) const {
    const LayerRun& run = layers_[layerIndex];
    const AnimatorState& description = run.layer->states[state];
    return {run.nameHashes[state], run.fullPathHashes[state], static_cast<float>(normalizedTime),
            description.CycleLength(), description.speed};
}

// During a blend this is still the state being left; the target becomes current when the blend
// ends.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
    const LayerRun* run = FindLayer(layerIndex, "current state");
    return run ? StateInfo(layerIndex, run->current, run->currentTime) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
    const LayerRun* run = FindLayer(layerIndex, "next state");
    return run && run->next >= 0 ? StateInfo(layerIndex, run->next, run->nextTime) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const {
    const LayerRun* run = FindLayer(layerIndex, "transition");
    return run && run->next >= 0;
}

float Animator::NextStateWeight(int layerIndex) const {
    const LayerRun* run = FindLayer(layerIndex, "blend weight");
    if (!run || run->next < 0) {
        return 0.0f;
    }
    // With 0.1 s elapsed of a 0.4 s blend the weight is 0.25. The division is sound because Fire
    // sets next only when the duration is not zero or less.
    return std::clamp(run->blendElapsed / run->blendDuration, 0.0f, 1.0f);
}

void Animator::LateUpdate() {
    Evaluate(GetTime().deltaTime);
}

// Layers run in index order on shared parameters, so a trigger used by layer 0 is already down for
// layer 1 in the same pass, and a value set by a behaviour in layer 0 is already seen there. The
// flag makes SetController refuse while behaviours may be running.
void Animator::Evaluate(float deltaTime) {
    evaluating_ = true;
    for (int i = 0; i < LayerCount(); ++i) {
        EvaluateLayer(i, deltaTime);
    }
    evaluating_ = false;
}

void Animator::EvaluateLayer(int layerIndex, float deltaTime) {
    LayerRun& run = layers_[layerIndex];
    const std::vector<AnimatorState>& states = run.layer->states;
    // The start state is entered on the first evaluation and not in Bind, so its behaviours run
    // under the evaluating_ guard. It happens before time moves, so they see time 0.
    if (!run.entered) {
        run.entered = true;
        Enter(layerIndex, run.current);
    }

    // Time is counted in cycles: 0.5 s at speed 2 in a cycle of 4 s adds 0.25. It is not wrapped,
    // so it passes 1 when a state runs longer than a cycle.
    const auto advance = [&](int state) {
        return static_cast<double>(deltaTime) * states[state].speed / states[state].CycleLength();
    };
    run.currentTime += advance(run.current);
    if (run.next >= 0) {
        run.nextTime += advance(run.next);
        run.blendElapsed += deltaTime;
        // With a duration of 0.25 and steps of 0.1 the blend ends on the third step. The target
        // keeps the time it gathered while blending, so its motion does not jump.
        if (run.blendElapsed >= run.blendDuration) {
            const int left = run.current;
            const double leftTime = run.currentTime;
            run.current = run.next;
            run.currentTime = run.nextTime;
            run.next = -1;
            // Called after the layer is updated, so a behaviour asking the animator sees the new
            // state and no transition. Enter is not called here, as Fire did that when the blend
            // began.
            Exit(layerIndex, left, leftTime);
        }
    }
    // No transition interrupts a blend; a trigger set meanwhile waits for the blend to end.
    if (run.next < 0 && !TryTransitions(layerIndex, true)) {
        // Transitions from any state go first, and those of the current state are tried only when
        // none of them fired. At most one fires per layer and evaluation, possibly right after a
        // blend has ended.
        TryTransitions(layerIndex, false);
    }
}

// Candidates are tried in the controller's order and the first that passes fires, so the order of
// the list is the priority.
bool Animator::TryTransitions(int layerIndex, bool fromAnyState) {
    const LayerRun& run = layers_[layerIndex];
    for (const CompiledTransition& transition : run.transitions) {
        if (fromAnyState ? transition.from != -1 : transition.from != run.current) {
            continue;
        }
        // The flag matters only for transitions from any state. Without this test one whose
        // conditions stay true would restart its own target on each evaluation.
        if (fromAnyState && transition.to == run.current && !transition.canTransitionToSelf) {
            continue;
        }
        // Compared with the unwrapped time: an exit time of 0.75 holds from 0.75 onwards, in later
        // cycles too, and does not wait for that point to come round again.
        if (transition.exitTime && run.currentTime < *transition.exitTime) {
            continue;
        }
        if (ConditionsHold(transition)) {
            Fire(layerIndex, transition);
            return true;
        }
    }
    return false;
}

// All conditions must hold, and an empty list holds at once. Nothing is changed here, so a trigger
// survives when another condition of the transition fails.
bool Animator::ConditionsHold(const CompiledTransition& transition) const {
    for (const CompiledCondition& condition : transition.conditions) {
        const ParameterValue& parameter = parameters_[condition.parameter];
        // A double holds any int exactly, so large values do not lose digits as they would in a
        // float. Equals and NotEqual compare exactly, with no tolerance.
        const double value =
            parameter.type == AnimatorParameterType::Int ? parameter.intValue : parameter.floatValue;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = parameter.boolValue;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !parameter.boolValue;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

void Animator::Fire(int layerIndex, const CompiledTransition& transition) {
    // Triggers go down before any behaviour runs, so one that OnStateEnter or OnStateExit sets
    // again is kept for a later transition.
    for (const CompiledCondition& condition : transition.conditions) {
        ParameterValue& parameter = parameters_[condition.parameter];
        if (parameter.type == AnimatorParameterType::Trigger) {
            parameter.boolValue = false;
        }
    }
    LayerRun& run = layers_[layerIndex];
    // Without a duration the switch is complete in this call: the old state and its time are saved
    // before they are overwritten, then Exit runs before Enter. With a blend the order is
    // reversed: the target is entered now, and the old state is left only when EvaluateLayer ends
    // the blend.
    if (transition.duration <= 0.0f) {
        const int left = run.current;
        const double leftTime = run.currentTime;
        run.current = transition.to;
        run.currentTime = 0.0;
        Exit(layerIndex, left, leftTime);
        Enter(layerIndex, run.current);
    } else {
        run.next = transition.to;
        run.nextTime = 0.0;
        run.blendElapsed = 0.0f;
        run.blendDuration = transition.duration;
        Enter(layerIndex, run.next);
    }
}

void Animator::Enter(int layerIndex, int state) {
    const AnimatorStateInfo info = StateInfo(layerIndex, state, 0.0);
    for (const auto& behaviour : layers_[layerIndex].behaviours[state]) {
        behaviour->OnStateEnter(*this, info, layerIndex);
    }
}

// The time is passed in because the layer's own fields already describe the new state when this is
// called.
void Animator::Exit(int layerIndex, int state, double normalizedTime) {
    const AnimatorStateInfo info = StateInfo(layerIndex, state, normalizedTime);
    for (const auto& behaviour : layers_[layerIndex].behaviours[state]) {
        behaviour->OnStateExit(*this, info, layerIndex);
    }
}

}  // namespace engine
