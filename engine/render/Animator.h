// Plays an animator controller on a scene object: holds the parameter values and, every frame while
// enabled, moves each layer through its states and transitions. Pose code reads the playing state,
// the state being blended in and the blend weight.
//
// Evaluation happens in the late-update phase, ahead of other late updates, so that parameters set
// anywhere earlier in the frame take effect in the same frame and poses can be read after it.
// A disabled animator evaluates nothing and keeps its state; parameters can still be set.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorStateInfo.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Animator : public Behaviour {
public:
    static constexpr int EvaluationOrder = -1000;

    // A stable 32-bit hash (FNV-1a) of a parameter or state name, the same in every run.
    static constexpr int StringToHash(std::string_view text) {
        uint32_t hash = 2166136261u;
        for (char c : text) {
            hash ^= static_cast<uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Starts over from the controller's defaults with fresh state behaviours; their first enter comes
    // with the next evaluation. A controller that fails validation is refused with an error in the
    // log, leaving the animator without one.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown parameters and parameters of another type are reported as warnings and change nothing;
    // reading them gives false or 0.
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // Reads bools and triggers.
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when there is no such layer.
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layerIndex) const;
    // Clamped to 0..1.
    void SetLayerWeight(int layerIndex, float weight);

    // Layer indices out of range are reported as warnings and read as an empty state.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The state being blended in; an empty state (name hash 0) outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
    bool IsInTransition(int layerIndex) const;
    // The blend weight of the next state: 0 outside a transition, rising to 1 as it completes.
    float NextStateWeight(int layerIndex) const;

    int ExecutionOrder() const override { return EvaluationOrder; }

protected:
    void LateUpdate() override;

private:
    struct ParameterValue {
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct CompiledCondition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    // A transition with its states and parameters resolved to indices.
    struct CompiledTransition {
        int from;  // -1 for any state
        int to;
        std::vector<CompiledCondition> conditions;
        std::optional<float> exitTime;
        float duration;
        bool canTransitionToSelf;
    };
    struct LayerRun {
        const AnimatorLayer* layer;
        std::vector<CompiledTransition> transitions;
        // Per state, this animator's instances of the state's behaviours.
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
        std::vector<int> nameHashes;
        std::vector<int> fullPathHashes;
        float weight = 1.0f;
        bool entered = false;
        int current = 0;
        double currentTime = 0.0;  // normalized
        int next = -1;
        double nextTime = 0.0;  // normalized
        float blendElapsed = 0.0f;
        float blendDuration = 0.0f;
    };

    void Evaluate(float deltaTime);
    void EvaluateLayer(int layerIndex, float deltaTime);
    bool TryTransitions(int layerIndex, bool fromAnyState);
    bool ConditionsHold(const CompiledTransition& transition) const;
    void Fire(int layerIndex, const CompiledTransition& transition);
    void Enter(int layerIndex, int state);
    void Exit(int layerIndex, int state, double normalizedTime);
    AnimatorStateInfo StateInfo(int layerIndex, int state, double normalizedTime) const;
    const LayerRun* FindLayer(int layerIndex, const char* query) const;

    void Bind(std::shared_ptr<const AnimatorController> controller);
    int FindParameter(int hash) const;
    // Null, with a warning, for an unknown parameter or one of another type. `name` is empty for
    // look-ups by id.
    const ParameterValue* Resolve(int hash, std::string_view name, AnimatorParameterType type,
                                  bool reading) const;
    ParameterValue* Writable(int hash, std::string_view name, AnimatorParameterType type);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<ParameterValue> parameters_;
    std::vector<LayerRun> layers_;
    bool evaluating_ = false;
};

}  // namespace engine
