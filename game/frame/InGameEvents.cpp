/*
 * Defines the listener destructor, which makes the bus forget the object, and instantiates it for
 * each of the five event families.
 */
#include "game/frame/InGameEvents.h"

namespace game {

template <class T>
IEventSubscribable<T>::~IEventSubscribable() {
    InGameEvents::Forget<T>(*this);
}

template class IEventSubscribable<GameEventType>;
template class IEventSubscribable<InputEventType>;
template class IEventSubscribable<SystemEventType>;
template class IEventSubscribable<AdsEventType>;
template class IEventSubscribable<DebugEventType>;

}  // namespace game
