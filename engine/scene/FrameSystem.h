// An engine system that takes part in the frame at fixed points (input, physics, services).
#pragma once

namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;

    // Frame step 2, before any behaviour runs: sample input, deliver service callbacks.
    virtual void BeginFrame() {}
    // Frame step 3, once per fixed step after the fixed updates: the physics step and its contacts.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
};

}  // namespace engine
