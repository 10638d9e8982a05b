// The listener side of the event bus: a class that wants the events of one family implements
// IEventSubscribable<T> for that family's enumeration; a class may implement several families.
#pragma once

#include "game/frame/EventTypeDeclarations.h"

namespace game {

template <class T>
class IEventSubscribable {
public:
    virtual void OnTriggerEvent(T eventType) = 0;

protected:
    IEventSubscribable() = default;
    IEventSubscribable(const IEventSubscribable&) = default;
    IEventSubscribable& operator=(const IEventSubscribable&) = default;
    // Takes the listener off the bus even if it never called Dispose, so that the bus can never
    // call into a destroyed object; a dispatch under way skips it too.
    ~IEventSubscribable();
};

// The destructor lives with the bus, which owns the families; these are its only instantiations.
extern template class IEventSubscribable<GameEventType>;
extern template class IEventSubscribable<InputEventType>;
extern template class IEventSubscribable<SystemEventType>;
extern template class IEventSubscribable<AdsEventType>;
extern template class IEventSubscribable<DebugEventType>;

}  // namespace game
