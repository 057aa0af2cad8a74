/*
 * Checks that raising an event holds up while its listeners unsubscribe, subscribe, destroy an
 * owner, throw or destroy the event itself.
 */
#include "base/events/event.h"

#include <gtest/gtest.h>

#include "support/base/expected_error.h"

namespace legions {
namespace {

TEST(Event, ListenersMayComeAndGoWhileItIsRaised) {
    Event<int> event;
    Owner first;
    auto second = std::make_unique<Owner>();
    std::string heard;
    event.subscribe(&first, [&](int value) {
        heard += "a" + std::to_string(value);
        event.unsubscribe(&first);
        second.reset();
        event.subscribe(nullptr, [&] { heard += "c"; });
    });
    event.subscribe(second.get(), [&] { heard += "b"; });
    // Only "a1" is heard now: the first listener ends itself and the owner of "b", and "c", added
    // meanwhile, waits for the next raise.
    event.raise(1);
    event.raise(2);
    EXPECT_EQ(heard, "a1c");
}

TEST(Event, SurvivesAThrowingListenerAndItsOwnEnd) {
    auto event = std::make_unique<Event<>>();
    bool reached = false;
    event->subscribe(nullptr, [] { throw std::runtime_error("broken"); });
    event->subscribe(nullptr, [&] { event.reset(); });
    event->subscribe(nullptr, [&] { reached = true; });
    // The throw is reported as an error and does not leave raise(), so the later listeners still
    // run.
    const ExpectedError error("broken");
    event->raise();
    EXPECT_TRUE(reached);
}

TEST(Event, ReplaceDropsOnlyTheListenersOfItsOwner) {
    Event<> event;
    Owner window, other;
    std::string heard;
    event.subscribe(&window, [&] { heard += "old "; });
    event.subscribe(&window, [&] { heard += "older "; });
    event.subscribe(&other, [&] { heard += "other "; });
    event.subscribe(nullptr, [&] { heard += "unowned "; });
    // Both of the window's listeners go, and the new one joins at the end.
    event.replace(&window, [&] { heard += "new "; });
    event.raise();
    EXPECT_EQ(heard, "other unowned new ");
}

}  // namespace
}  // namespace legions
