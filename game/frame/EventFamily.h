// The ordered listener list of one event family, and its dispatch.
//
// A dispatch reads an immutable snapshot of the list. The list is copied only when it changes
// while some dispatch is reading it (copy on write), so triggering allocates nothing and a
// listener added or removed from inside a handler counts from the next trigger on.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "game/frame/IEventSubscribable.h"

namespace game {

template <class T>
class EventFamily {
public:
    using Listener = IEventSubscribable<T>;

    // Families are static and never torn down (see the members below), so they are constant
    // initialised and usable from any static constructor or destructor.
    constexpr EventFamily() = default;
    EventFamily(const EventFamily&) = delete;
    EventFamily& operator=(const EventFamily&) = delete;

    void Add(Listener& listener) { Writable().listeners.push_back(&listener); }

    // Removes every entry of the listener; dispatches already running still reach it.
    void Remove(Listener& listener) {
        if (_current && std::ranges::find(_current->listeners, &listener) != _current->listeners.end()) {
            std::erase(Writable().listeners, &listener);
        }
    }

    // The listener is being destroyed: it leaves the list and every dispatch running now.
    void Forget(Listener& listener) {
        for (Snapshot* retired = _retired; retired; retired = retired->nextRetired) {
            Blank(*retired, listener);
        }
        if (!_current) {
            return;
        }
        if (_current->readers > 0) {
            Blank(*_current, listener);
        } else {
            std::erase(_current->listeners, &listener);
        }
    }

    // Calls every listener of the snapshot in subscription order. Handlers may trigger further
    // events; those run to completion before the next listener here.
    void Dispatch(T eventType) {
        Snapshot* snapshot = _current;
        if (!snapshot) {
            return;
        }
        Reading reading(*this, *snapshot);
        // A snapshot that is being read never changes size (writers copy it), so its storage stays put;
        // only Forget may blank an entry, which is why each entry is read afresh.
        Listener* const* entries = snapshot->listeners.data();
        const size_t count = snapshot->listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (Listener* listener = entries[i]) {
                listener->OnTriggerEvent(eventType);
            }
        }
    }

private:
    struct Snapshot {
        std::vector<Listener*> listeners;
        int readers = 0;
        // Entries blanked by Forget while the snapshot was read; dropped once nobody reads it.
        bool hasBlanks = false;
        Snapshot* nextRetired = nullptr;
    };

    class Reading {
    public:
        Reading(EventFamily& family, Snapshot& snapshot) : _family(family), _snapshot(snapshot) {
            ++_snapshot.readers;
        }
        ~Reading() {
            if (--_snapshot.readers == 0) {
                _family.Release(_snapshot);
            }
        }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        EventFamily& _family;
        Snapshot& _snapshot;
    };

    Snapshot& Writable() {
        if (!_current) {
            _current = new Snapshot;
        } else if (_current->readers > 0) {
            auto* copy = new Snapshot;
            copy->listeners.reserve(_current->listeners.size() + 1);
            std::ranges::copy_if(_current->listeners, std::back_inserter(copy->listeners),
                                 [](Listener* listener) { return listener != nullptr; });
            _current->nextRetired = _retired;
            _retired = _current;
            _current = copy;
        }
        return *_current;
    }

    static void Blank(Snapshot& snapshot, Listener& listener) {
        for (Listener*& entry : snapshot.listeners) {
            if (entry == &listener) {
                entry = nullptr;
                snapshot.hasBlanks = true;
            }
        }
    }

    // The last reader of a snapshot has finished.
    void Release(Snapshot& snapshot) {
        if (&snapshot == _current) {
            if (snapshot.hasBlanks) {
                std::erase(snapshot.listeners, nullptr);
                snapshot.hasBlanks = false;
            }
            return;
        }
        for (Snapshot** link = &_retired; *link; link = &(*link)->nextRetired) {
            if (*link == &snapshot) {
                *link = snapshot.nextRetired;
                delete &snapshot;
                return;
            }
        }
    }

    // Owning raw pointers keep the family trivially destructible: listeners with static storage
    // may leave the bus during static destruction, after a family with a destructor would be gone.
    Snapshot* _current = nullptr;
    // Snapshots replaced while dispatches still read them; freed by their last reader.
    Snapshot* _retired = nullptr;
};

}  // namespace game
