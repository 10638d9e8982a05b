// Records every game event triggered while it lives, in order; for tests that check which events a
// behaviour sends.
#pragma once

#include <algorithm>
#include <vector>

#include "game/frame/GameEventType.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/InGameEvents.h"

namespace game::testing {

class GameEventLog final : public IEventSubscribable<GameEventType> {
public:
    GameEventLog() { InGameEvents::Subscribe(this); }
    ~GameEventLog() { InGameEvents::Dispose(this); }
    GameEventLog(const GameEventLog&) = delete;
    GameEventLog& operator=(const GameEventLog&) = delete;

    void OnTriggerEvent(GameEventType eventType) override { events.push_back(eventType); }

    int Count(GameEventType eventType) const {
        return static_cast<int>(std::ranges::count(events, eventType));
    }

    std::vector<GameEventType> events;
};

}  // namespace game::testing
