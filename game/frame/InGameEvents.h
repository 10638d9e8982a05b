// The process-wide event bus. Behaviours Subscribe(this) on creation and Dispose(this) when
// destroyed; any code may Trigger a value of one of the five event enumerations, which reaches
// every listener of that enumeration's family at once, in subscription order.
#pragma once

#include <concepts>
#include <type_traits>

#include "game/frame/EventFamily.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

using GameEvents = EventFamily<GameEventType>;
using InputEvents = EventFamily<InputEventType>;
using SystemEvents = EventFamily<SystemEventType>;
using AdsEvents = EventFamily<AdsEventType>;
using DebugEvents = EventFamily<DebugEventType>;

class InGameEvents {
public:
    InGameEvents() = delete;

    // Registers the listener in every family whose IEventSubscribable it implements. The check also
    // looks at the dynamic type, so a base class may subscribe on behalf of its derived classes.
    template <class L>
    static void Subscribe(L* listener) {
        ForEachFamily([listener]<class E>(EventFamily<E>& family) {
            if (IEventSubscribable<E>* entry = As<E>(listener)) {
                family.Add(*entry);
            }
        });
    }

    // Removes the listener from every family it is registered in; nothing happens if it is in none.
    template <class L>
    static void Dispose(L* listener) {
        ForEachFamily([listener]<class E>(EventFamily<E>& family) {
            if (IEventSubscribable<E>* entry = As<E>(listener)) {
                family.Remove(*entry);
            }
        });
    }

    // Dispatch goes by the enumeration type, never by the number; a value of any other type
    // reaches nobody.
    template <class E>
    static void Trigger(E eventType) {
        if constexpr (IsEventType<E>) {
            FamilyOf<E>().Dispatch(eventType);
        }
    }

private:
    template <class T>
    friend class IEventSubscribable;

    template <class E>
    static constexpr bool IsEventType =
        std::same_as<E, GameEventType> || std::same_as<E, InputEventType> ||
        std::same_as<E, SystemEventType> || std::same_as<E, AdsEventType> || std::same_as<E, DebugEventType>;

    template <class E>
    requires IsEventType<E>
    static EventFamily<E>& FamilyOf() {
        if constexpr (std::same_as<E, GameEventType>) {
            return _gameEventSubscriber;
        } else if constexpr (std::same_as<E, InputEventType>) {
            return _inputEventSubscriber;
        } else if constexpr (std::same_as<E, SystemEventType>) {
            return _systemEventSubscriber;
        } else if constexpr (std::same_as<E, AdsEventType>) {
            return _adsEventSubscriber;
        } else {
            return _debugEventSubscriber;
        }
    }

    template <class Visit>
    static void ForEachFamily(Visit&& visit) {
        visit(_gameEventSubscriber);
        visit(_inputEventSubscriber);
        visit(_systemEventSubscriber);
        visit(_adsEventSubscriber);
        visit(_debugEventSubscriber);
    }

    template <class E, class L>
    static IEventSubscribable<E>* As(L* listener) {
        if constexpr (std::is_base_of_v<IEventSubscribable<E>, L>) {
            return listener;
        } else if constexpr (std::is_polymorphic_v<L>) {
            return dynamic_cast<IEventSubscribable<E>*>(listener);
        } else {
            return nullptr;
        }
    }

    template <class E>
    static void Forget(IEventSubscribable<E>& listener) {
        FamilyOf<E>().Forget(listener);
    }

    static constinit inline GameEvents _gameEventSubscriber{};
    static constinit inline InputEvents _inputEventSubscriber{};
    static constinit inline SystemEvents _systemEventSubscriber{};
    static constinit inline AdsEvents _adsEventSubscriber{};
    static constinit inline DebugEvents _debugEventSubscriber{};
};

}  // namespace game
