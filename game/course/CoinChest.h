// A treasure chest on the course. Its trigger volume reaches ahead of it; when a collider on the
// player layer enters, the lid flies open and the chest's coin spawner bursts coins out around it
// (they land before the runner gets there) with a spray of coin fragments for show. It opens once.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class CoinSpawner;

class CoinChest : public engine::Behaviour {
public:
    // The lid's turn about its hinge when open, in degrees, and how long it takes.
    static constexpr float LidOpenDegrees = 110.0f;
    static constexpr float LidOpenSeconds = 0.35f;

    struct Fields {
        engine::Ref<CoinSpawner> spawner;
        // Pivoted on its hinge at the back of the chest.
        engine::Ref<engine::Transform> lid;
        int32_t spawnCount = 10;
        int32_t fragmentCount = 8;
    };

    explicit CoinChest(Fields fields);

    bool IsOpen() const { return _isOpen; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Fields _fields;
    bool _isOpen = false;
};

}  // namespace game
