#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Runtime.h"
#include "game/frame/AdsEventType.h"
#include "game/frame/DebugEventType.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/InputEventType.h"
#include "game/frame/SystemEventType.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Journal = std::vector<std::string>;

// Notes "<label>:<family><number>" for each event, then runs the hook of that family if one is set.
class Listener : public IEventSubscribable<GameEventType>, public IEventSubscribable<AdsEventType> {
public:
    Listener(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    virtual ~Listener() = default;

    void OnTriggerEvent(GameEventType eventType) override {
        Note("game", static_cast<int>(eventType));
        // The note is written before the hook runs, so a listener's own entry precedes those of
        // events its hook triggers.
        if (onGame) {
            onGame(eventType);
        }
    }
    void OnTriggerEvent(AdsEventType eventType) override { Note("ads", static_cast<int>(eventType)); }

    std::function<void(GameEventType)> onGame;

private:
    void Note(const char* family, int number) {
        journal_.push_back(label_ + ":" + family + std::to_string(number));
    }

    // Held by reference, so the journal must outlive the listener. That holds here because the
    // journal is a member of the fixture.
    Journal& journal_;
    std::string label_;
};

// Implements one family only, so an ads event with the same number as a game event must leave no
// entry from it.
class GameOnlyListener : public IEventSubscribable<GameEventType> {
public:
    explicit GameOnlyListener(Journal& journal) : journal_(journal) {}
    void OnTriggerEvent(GameEventType eventType) override {
        journal_.push_back("gameOnly:game" + std::to_string(static_cast<int>(eventType)));
    }

private:
    Journal& journal_;
};

class InGameEventsTest : public ::testing::Test {
protected:
    Journal journal;
};

TEST_F(InGameEventsTest, DispatchGoesByEnumerationTypeNotByNumber) {
    Listener both(journal, "both");
    GameOnlyListener gameOnly(journal);
    InGameEvents::Subscribe(&both);
    InGameEvents::Subscribe(&gameOnly);

    // RewardedAdAvailable and PlayerSpawned are both 1; LevelStart is 3 and no ads value is.
    InGameEvents::Trigger(AdsEventType::RewardedAdAvailable);
    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    InGameEvents::Trigger(GameEventType::LevelStart);
    // No listener here takes input events, and a plain int is not an event enumeration at all, so
    // neither call may add an entry, although 1 is also the number of PlayerSpawned.
    InGameEvents::Trigger(InputEventType::BeginTouch);
    InGameEvents::Trigger(1);

    EXPECT_THAT(journal,
                ElementsAre("both:ads1", "both:game1", "gameOnly:game1", "both:game3", "gameOnly:game3"));
    InGameEvents::Dispose(&both);
    InGameEvents::Dispose(&gameOnly);
}

TEST_F(InGameEventsTest, SubscribeThroughABaseSeesTheFamiliesOfTheDynamicType) {
    // Base knows nothing of events. Its virtual destructor makes it polymorphic, so the real type
    // of the object behind a Base pointer can be found at run time.
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base, IEventSubscribable<SystemEventType>, IEventSubscribable<DebugEventType> {
        explicit Derived(Journal& journal) : journal(journal) {}
        void OnTriggerEvent(SystemEventType) override { journal.push_back("system"); }
        void OnTriggerEvent(DebugEventType) override { journal.push_back("debug"); }
        Journal& journal;
    };
    Derived derived(journal);
    Base* base = &derived;

    InGameEvents::Subscribe(base);
    InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);
    InGameEvents::Trigger(DebugEventType::NeedsSyncSettings);
    InGameEvents::Dispose(base);
    // After disposal through the same base pointer both families must stay silent, so the journal
    // keeps just its first two entries.
    InGameEvents::Trigger(SystemEventType::RuntimeDebugEnabled);
    InGameEvents::Trigger(DebugEventType::NeedsSyncSettings);

    EXPECT_THAT(journal, ElementsAre("system", "debug"));
}

TEST_F(InGameEventsTest, ListenersRunInSubscriptionOrderAndNestedTriggersRunDepthFirst) {
    Listener first(journal, "first");
    Listener second(journal, "second");
    Listener third(journal, "third");
    first.onGame = [](GameEventType eventType) {
        // The condition ends the recursion: the nested SuccessCameraInit reaches this hook again,
        // and without the check each call would trigger another.
        if (eventType == GameEventType::PlayerSpawned) {
            InGameEvents::Trigger(GameEventType::SuccessCameraInit);
            InGameEvents::Trigger(AdsEventType::BannerAdsDisplayed);
        }
    };
    InGameEvents::Subscribe(&first);
    InGameEvents::Subscribe(&second);
    InGameEvents::Subscribe(&third);

    InGameEvents::Trigger(GameEventType::PlayerSpawned);

    // Event 1 reaches first, whose hook sends game2 and then ads0 to all three listeners before
    // second and third receive game1.
    EXPECT_THAT(journal, ElementsAre("first:game1",                                 //
                                     "first:game2", "second:game2", "third:game2",  // nested, same family
                                     "first:ads0", "second:ads0", "third:ads0",     // nested, other family
                                     "second:game1", "third:game1"));
    InGameEvents::Dispose(&first);
    InGameEvents::Dispose(&second);
    InGameEvents::Dispose(&third);
}

// The handler's Dispose is the first change to the list, and the one removed has not been called
// yet: a list erased in place under the running dispatch would skip it and call the next one twice.
TEST_F(InGameEventsTest, AListenerDisposedDuringADispatchIsStillCalledByItAndNotByTheNext) {
    Listener remover(journal, "remover");
    Listener removed(journal, "removed");
    Listener last(journal, "last");
    remover.onGame = [&](GameEventType eventType) {
        if (eventType == GameEventType::LevelStart) {
            InGameEvents::Dispose(&removed);
        }
    };
    InGameEvents::Subscribe(&remover);
    InGameEvents::Subscribe(&removed);
    InGameEvents::Subscribe(&last);

    InGameEvents::Trigger(GameEventType::LevelStart);
    EXPECT_THAT(journal, ElementsAre("remover:game3", "removed:game3", "last:game3"));

    journal.clear();
    InGameEvents::Trigger(GameEventType::CoinPicked);
    EXPECT_THAT(journal, ElementsAre("remover:game10", "last:game10"));

    InGameEvents::Dispose(&remover);
    InGameEvents::Dispose(&last);
}

TEST_F(InGameEventsTest, AListenerSubscribedDuringADispatchIsCalledFromTheNextTrigger) {
    Listener subscriber(journal, "subscriber");
    Listener late(journal, "late");
    subscriber.onGame = [&](GameEventType eventType) {
        if (eventType == GameEventType::LevelStart) {
            InGameEvents::Subscribe(&late);
        }
    };
    InGameEvents::Subscribe(&subscriber);

    InGameEvents::Trigger(GameEventType::LevelStart);
    EXPECT_THAT(journal, ElementsAre("subscriber:game3"));

    journal.clear();
    InGameEvents::Trigger(GameEventType::CoinPicked);
    EXPECT_THAT(journal, ElementsAre("subscriber:game10", "late:game10"));

    InGameEvents::Dispose(&subscriber);
    InGameEvents::Dispose(&late);
}

TEST_F(InGameEventsTest, DisposeRemovesTheListenerFromEveryFamilyAndIgnoresStrangers) {
    Listener kept(journal, "kept");
    Listener gone(journal, "gone");
    Listener stranger(journal, "stranger");
    InGameEvents::Subscribe(&gone);
    InGameEvents::Subscribe(&kept);

    InGameEvents::Dispose(&gone);
    // Disposing of a listener that never subscribed, or disposing twice, must leave the other
    // subscriptions as they are.
    InGameEvents::Dispose(&stranger);
    InGameEvents::Dispose(&gone);
    InGameEvents::Trigger(GameEventType::LevelClear);
    InGameEvents::Trigger(AdsEventType::RewardedAdUnavailable);

    EXPECT_THAT(journal, ElementsAre("kept:game4", "kept:ads2"));
    InGameEvents::Dispose(&kept);
    journal.clear();
    InGameEvents::Trigger(GameEventType::LevelClear);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(InGameEventsTest, DestroyedListenerIsNeverCalledEvenMidDispatch) {
    auto doomed = std::make_unique<Listener>(journal, "doomed");
    auto forgetful = std::make_unique<Listener>(journal, "forgetful");
    Listener killer(journal, "killer");
    killer.onGame = [&](GameEventType) {
        // killer subscribed before doomed, so doomed is destroyed while its turn is still ahead.
        // At the second trigger the pointer is already empty, and Dispose is called with null.
        InGameEvents::Dispose(doomed.get());
        doomed.reset();
    };
    InGameEvents::Subscribe(forgetful.get());
    InGameEvents::Subscribe(&killer);
    InGameEvents::Subscribe(doomed.get());

    // Destroyed without Dispose: the bus must not keep the pointer.
    forgetful.reset();
    InGameEvents::Trigger(GameEventType::PlayerDeath);
    InGameEvents::Trigger(GameEventType::PlayerDeath);

    EXPECT_THAT(journal, ElementsAre("killer:game5", "killer:game5"));
    InGameEvents::Dispose(&killer);
}

// The calling convention of the game's behaviours: subscribe on creation, dispose when destroyed.
class ListeningBehaviour : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    explicit ListeningBehaviour(int& received) : received_(received) {}
    void OnTriggerEvent(GameEventType) override { ++received_; }

protected:
    void Awake() override { InGameEvents::Subscribe(this); }
    void OnDestroy() override { InGameEvents::Dispose(this); }

private:
    int& received_;
};

TEST_F(InGameEventsTest, BehaviourListensFromCreationUntilItsObjectIsDestroyed) {
    engine::Runtime runtime;
    engine::SceneObject& object = runtime.Scenes().CreateScene("Test").CreateObject("listener");
    int received = 0;
    object.AddComponent<ListeningBehaviour>(received);

    InGameEvents::Trigger(GameEventType::StageLoaded);
    runtime.Destroy(object);
    InGameEvents::Trigger(GameEventType::StageLoaded);  // destruction completes at the end of the frame
    runtime.Step();
    InGameEvents::Trigger(GameEventType::StageLoaded);

    // The first trigger and the one between Destroy and Step count; the third, after the frame has
    // ended, does not.
    EXPECT_EQ(received, 2);
}

}  // namespace
}  // namespace game
