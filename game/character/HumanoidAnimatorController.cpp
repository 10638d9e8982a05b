/*
 * Builds, on first use, one state machine out of plain data: parameters, then three layers of
 * states and transitions. Callers drive it by setting bools and triggers that carry the names of
 * the states, and the pose driver reads back which states play and how far they are. The layers
 * share the parameter list but change state independently, so a punch can run over a stride. State
 * names, parameter names and layer order must therefore agree between this table, the code that
 * sets them and the pose driver.
 */
#include "game/character/HumanoidAnimatorController.h"

#include <array>
#include <string>

namespace game {
namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorState;
using engine::AnimatorTransition;
using H = HumanoidAnimation;

// The whole-body states that a bool holds for as long as it is set.
constexpr std::array<std::string_view, 8> HeldStates{H::Running,     H::Falling,     H::BalanceRunning,
                                                     H::RailGliding, H::Dashing,     H::Walking,
                                                     H::Squat,       H::BonusDashing};

// Makes a blend that depends on one parameter. An empty `from` stands for any state, which is how
// the triggers below interrupt whatever plays.
AnimatorTransition To(std::string_view from, std::string_view to, AnimatorConditionMode mode,
                      std::string_view parameter) {
    return AnimatorTransition{.from = std::string(from),
                              .to = std::string(to),
                              .conditions = {{.mode = mode, .parameter = std::string(parameter)}},
                              .duration = H::BlendSeconds};
}

// A one-shot state that plays its cycle out before anything but a trigger takes over.
AnimatorTransition After(AnimatorTransition transition) {
    // Exit time counts in cycles, not seconds: 1.0 is the end of the first cycle, 0.5 s into
    // DiveToWall.
    transition.exitTime = 1.0f;
    return transition;
}

// The lengths set the tempo of the poses, since the driver maps one cycle to one full sine period:
// Running takes a left and a right step in 0.6 s.
AnimatorLayer WholeBody() {
    AnimatorLayer layer{.name = "WholeBody",
                        .states = {{.name = std::string(H::Idle), .length = 2.0f},
                                   {.name = std::string(H::Running), .length = 0.6f},
                                   {.name = std::string(H::Falling), .length = 0.7f},
                                   {.name = std::string(H::BalanceRunning), .length = 1.0f},
                                   {.name = std::string(H::RailGliding), .length = 1.2f},
                                   {.name = std::string(H::Dashing), .length = 0.45f},
                                   {.name = std::string(H::DiveToWall), .length = 0.5f},
                                   {.name = std::string(H::Walking), .length = 1.1f},
                                   {.name = std::string(H::Squat), .length = 1.4f},
                                   {.name = std::string(H::BonusDashing), .length = 0.5f},
                                   {.name = std::string(H::Victory), .length = 0.8f}}};
    for (std::string_view trigger : {H::DiveToWall, H::Victory}) {
        layer.transitions.push_back(To("", trigger, AnimatorConditionMode::If, trigger));
    }
    // Links every state directly to each held state, so a mode change needs no detour through
    // Idle: 11 states times 8 targets, less 8 self-links, makes 80 transitions. Callers should
    // keep one of these bools set at a time, because with two set each state's link to the other
    // is satisfied.
    for (const AnimatorState& state : layer.states) {
        const std::string_view from = state.name;
        for (std::string_view held : HeldStates) {
            if (held == from) {
                continue;
            }
            AnimatorTransition transition = To(from, held, AnimatorConditionMode::If, held);
            // Only the dive waits for its end here. Victory has no exit time, so a held bool that
            // is set leads out of it early.
            layer.transitions.push_back(from == H::DiveToWall ? After(transition) : transition);
        }
    }
    // Clearing the bool of the playing state leads back to Idle. Victory gets no such link, so it
    // goes on until a held bool or the dive trigger ends it.
    for (std::string_view held : HeldStates) {
        layer.transitions.push_back(To(held, H::Idle, AnimatorConditionMode::IfNot, held));
    }
    // Has no condition, only the exit time, so a dive ends in Idle even when no bool is set.
    layer.transitions.push_back(
        After({.from = std::string(H::DiveToWall), .to = std::string(H::Idle), .duration = H::BlendSeconds}));
    return layer;
}

// In None the pose driver gives this layer no weight, so the arms of the whole body show through;
// Carrying blends the overhead hold in and out.
AnimatorLayer Arms() {
    return AnimatorLayer{
        .name = "Arms",
        .states = {{.name = std::string(H::None)}, {.name = std::string(H::Carrying), .length = 1.0f}},
        .transitions = {To(H::None, H::Carrying, AnimatorConditionMode::If, H::Carrying),
                        To(H::Carrying, H::None, AnimatorConditionMode::IfNot, H::Carrying)}};
}

// One-shot punches and throws share this layer with the catch, which lasts as long as its bool.
// None again leaves the layers below visible.
AnimatorLayer UpperBody() {
    AnimatorLayer layer{.name = "UpperBody",
                        .states = {{.name = std::string(H::None)},
                                   {.name = std::string(H::Uppercut), .length = 0.45f},
                                   {.name = std::string(H::Throw), .length = 0.6f},
                                   {.name = std::string(H::CatchBarbell), .length = 1.0f}}};
    AnimatorTransition uppercut = To("", H::Uppercut, AnimatorConditionMode::If, H::Uppercut);
    // Blow after blow starts the punch over.
    uppercut.canTransitionToSelf = true;
    layer.transitions.push_back(uppercut);
    layer.transitions.push_back(To("", H::Throw, AnimatorConditionMode::If, H::Throw));
    // The catch starts from None at once, but from a punch or a throw only through the links
    // below, so a bool set in mid-throw does not cut the throw short.
    layer.transitions.push_back(To(H::None, H::CatchBarbell, AnimatorConditionMode::If, H::CatchBarbell));
    layer.transitions.push_back(To(H::CatchBarbell, H::None, AnimatorConditionMode::IfNot, H::CatchBarbell));
    // Each one-shot gets two ways out at the end of its cycle: to the catch if its bool is set by
    // then, and to None without a condition. Without the second, the layer would stay in the
    // finished blow.
    for (std::string_view oneShot : {H::Uppercut, H::Throw}) {
        layer.transitions.push_back(
            After(To(oneShot, H::CatchBarbell, AnimatorConditionMode::If, H::CatchBarbell)));
        layer.transitions.push_back(
            After({.from = std::string(oneShot), .to = std::string(H::None), .duration = H::BlendSeconds}));
    }
    return layer;
}

std::shared_ptr<const AnimatorController> Build() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "Humanoid";
    for (std::string_view held : HeldStates) {
        controller->parameters.push_back({.name = std::string(held), .type = AnimatorParameterType::Bool});
    }
    // These bools drive the arm and upper-body layers. They stay out of HeldStates because the
    // whole-body layer has no states of these names to link to.
    for (std::string_view flag : {H::Carrying, H::CatchBarbell}) {
        controller->parameters.push_back({.name = std::string(flag), .type = AnimatorParameterType::Bool});
    }
    for (std::string_view trigger : {H::DiveToWall, H::Victory, H::Throw, H::Uppercut}) {
        controller->parameters.push_back(
            {.name = std::string(trigger), .type = AnimatorParameterType::Trigger});
    }
    // The order must match WholeBodyLayer, ArmsLayer and UpperBodyLayer (0, 1, 2), the indices by
    // which the pose driver reads the layers.
    controller->layers = {WholeBody(), Arms(), UpperBody()};
    return controller;
}

}  // namespace

const std::shared_ptr<const engine::AnimatorController>& HumanoidAnimatorController() {
    // A function-local static is built once, even if several threads make the first call together.
    static const std::shared_ptr<const engine::AnimatorController> controller = Build();
    return controller;
}

}  // namespace game
