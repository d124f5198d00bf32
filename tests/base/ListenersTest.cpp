// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Listeners.h"

namespace kd72 {
namespace {

// Each test gets a fresh Listeners<int> and an empty log.
class ListenersTest : public testing::Test {
protected:
    // A listener that writes its name and the notice's number into the log.
    std::function<void(int)> logAs(std::string name)
    {
        // The listener captures this, so it must not outlive the fixture.
        return [this, name](int n) { log.push_back(name + std::to_string(n)); };
    }

    Listeners<int> listeners;
    std::vector<std::string> log;
};

TEST_F(ListenersTest, EveryListenerHearsInTheOrderItSubscribed)
{
    // a and b stay alive to the end of the test, because destroying a Subscription ends its
    // listener, as the next test shows.
    const Subscription a = listeners.subscribe(logAs("a"));
    const Subscription b = listeners.subscribe(logAs("b"));
    listeners.notify(1);
    listeners.notify(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST_F(ListenersTest, AnEndedSubscriptionHearsNoMore)
{
    Subscription a = listeners.subscribe(logAs("a"));
    Subscription b = listeners.subscribe(logAs("b"));
    {
        // c is destroyed at the end of this block, which ends its listener before any notice is
        // sent.
        const Subscription c = listeners.subscribe(logAs("c"));
    }
    b.unsubscribe();
    listeners.notify(1);
    // Assigning an empty Subscription ends the listener that a held, so notice 2 reaches nobody.
    a = Subscription();
    listeners.notify(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
}

TEST_F(ListenersTest, AMovedSubscriptionKeepsItsListener)
{
    Subscription a = listeners.subscribe(logAs("a"));
    Subscription moved = std::move(a);
    a.unsubscribe();  // moved from: holds nothing
    listeners.notify(1);
    Subscription b = listeners.subscribe(logAs("b"));
    moved = std::move(b);  // ends a, takes over b
    listeners.notify(2);
    // a's listener heard notice 1 through moved; notice 2 reached only b, which moved now holds.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b2"}));
}

TEST_F(ListenersTest, AListenerRemovedDuringANoticeIsNotCalledAfterwards)
{
    Subscription b;
    const Subscription a = listeners.subscribe([&](int n) {
        log.push_back("a" + std::to_string(n));
        // During notice 1, a ends b, which comes after it in the list; b must be skipped in that
        // same notice while c is still called.
        b.unsubscribe();
    });
    b = listeners.subscribe(logAs("b"));
    const Subscription c = listeners.subscribe(logAs("c"));
    listeners.notify(1);
    listeners.notify(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1", "a2", "c2"}));
}

// The callback that ends its own subscription is still running; what it holds
// must last until it returns.
TEST_F(ListenersTest, AListenerMayEndItsOwnSubscription)
{
    struct Witness {
        explicit Witness(bool& destroyed) : destroyed(destroyed) {}
        ~Witness() { destroyed = true; }
        bool& destroyed;
    };
    bool destroyed = false;
    bool aliveAfterUnsubscribing = false;
    Subscription self;
    // The witness belongs to the callback's capture, so it is destroyed only with the callback;
    // the first check below proves the callback survived its own unsubscribe call.
    self = listeners.subscribe([&, witness = std::make_shared<Witness>(destroyed)](int) {
        self.unsubscribe();
        aliveAfterUnsubscribing = !witness->destroyed;
    });
    // The listener after the one removed must still hear notice 1.
    const Subscription after = listeners.subscribe(logAs("after"));
    listeners.notify(1);
    EXPECT_TRUE(aliveAfterUnsubscribing);
    EXPECT_TRUE(destroyed) << "the callback goes once the notice is over";
    listeners.notify(2);
    EXPECT_EQ(log, (std::vector<std::string>{"after1", "after2"}));
}

TEST_F(ListenersTest, AListenerAddedDuringANoticeHearsTheNextOne)
{
    std::vector<Subscription> added;
    const Subscription a = listeners.subscribe([&](int n) {
        log.push_back("a" + std::to_string(n));
        // Subscribing only on notice 1 keeps a new listener from being added on every notice.
        if (n == 1)
            added.push_back(listeners.subscribe(logAs("new")));
    });
    listeners.notify(1);
    listeners.notify(2);
    // "new" misses notice 1, during which it was added, and hears notice 2.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "new2"}));
}

// A listener's change may start another notice; listeners removed in the inner
// one, before or after the outer one's place, are skipped by both.
TEST_F(ListenersTest, ANoticeWithinANoticeSkipsListenersRemovedInIt)
{
    Subscription r = listeners.subscribe(logAs("r"));
    const Subscription a = listeners.subscribe([&](int n) {
        log.push_back("a" + std::to_string(n));
        if (n == 1)
            listeners.notify(2);
    });
    Subscription c;
    const Subscription b = listeners.subscribe([&](int n) {
        log.push_back("b" + std::to_string(n));
        r.unsubscribe();
        c.unsubscribe();
    });
    c = listeners.subscribe(logAs("c"));
    // Notice 1 calls r1 and a1; a starts notice 2, which calls r2, a2 and b2, and b ends r and c;
    // back in notice 1, b1 is heard and c is skipped; notice 3 reaches only a and b.
    listeners.notify(1);
    listeners.notify(3);
    EXPECT_EQ(log, (std::vector<std::string>{"r1", "a1", "r2", "a2", "b2", "b1", "a3", "b3"}));
}

// Nothing is checked here: the test passes if ending a Subscription, by unsubscribe or by
// destruction, after its Listeners is gone does not crash.
TEST(Listeners, ASubscriptionMayOutliveItsList)
{
    Subscription kept;
    {
        Listeners<> listeners;
        kept = listeners.subscribe([] {});
    }
    kept.unsubscribe();
    Subscription destroyedLater;
    {
        Listeners<> listeners;
        destroyedLater = listeners.subscribe([] {});
    }
}

// Listeners belong to the object they subscribed to, not to its value.
TEST(Listeners, CopiesStartWithoutListenersAndAssignmentKeepsThem)
{
    int heard = 0;
    Listeners<> original;
    const Subscription s = original.subscribe([&] { ++heard; });
    // The copy starts with no listeners, so notifying it reaches nobody.
    Listeners<> copy = original;
    copy.notify();
    EXPECT_EQ(heard, 0);
    // Assigning a new value to original keeps its subscribed listener, which then hears the next
    // notice.
    original = Listeners<>();
    original.notify();
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace kd72
