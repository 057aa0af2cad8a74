/*
 * Checks when a view based on EventBehaviour subscribes to its model, refreshes and clears itself.
 * CountingView overrides the hooks of the base, passing each call on before counting it, and
 * show() hands it a model. The base reaches Appear() once the view is marked ready and its node is
 * active, whichever comes last.
 */
#include "ui/windows/event_behaviour.h"

#include <gtest/gtest.h>

#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

/// Counts past the views' lives.
int allClears = 0;

/// A view of one model's changes, counting what the base makes it do.
class CountingView final : public EventBehaviour {
public:
    void show(Event<>& model) {
        // The old subscription is cleared before model_ changes, and TryListen() comes last
        // because it may run Appear(), which reads model_. On the first show nothing has begun
        // yet, so ClearState() is not reached.
        TryClear();
        MarkBeReady();
        model_ = &model;
        TryListen();
    }

    int setUps = 0, appearances = 0, refreshes = 0, clears = 0;

private:
    void FirstAppear() override {
        EventBehaviour::FirstAppear();
        ++setUps;
    }
    void Appear() override {
        EventBehaviour::Appear();
        ++appearances;
        // Brings the view up to date at once, since a change made before it subscribed will not be
        // raised again.
        refresh();
        listen(*model_, &CountingView::refresh);
    }
    void ClearState() override {
        EventBehaviour::ClearState();
        ++clears;
        ++allClears;
    }
    void refresh() { ++refreshes; }

    Event<>* model_ = nullptr;
};

using EventBehaviourTest = EngineFixture;

TEST_F(EventBehaviourTest, AViewListensOnceItHasItsDataAndIsActive) {
    Event<> first, second;
    Node& node = Node::create("view");
    node.setActive(false);
    auto& view = node.add<CountingView>();
    view.show(first);
    first.raise();
    EXPECT_EQ(view.refreshes, 0) << "an inactive view waits";

    node.setActive(true);
    EXPECT_EQ(view.appearances, 1);
    EXPECT_EQ(view.refreshes, 1);
    node.setActive(false);
    node.setActive(true);
    first.raise();
    EXPECT_EQ(view.appearances, 1) << "hiding and showing does not appear it again";
    EXPECT_EQ(view.refreshes, 2) << "it stays subscribed while hidden, once";

    view.show(second);
    first.raise();
    second.raise();
    EXPECT_EQ(view.refreshes, 4) << "the first model is left, the second refreshes it at once and on a change";
    EXPECT_EQ(view.setUps, 1);
    EXPECT_EQ(view.clears, 1);
}

TEST_F(EventBehaviourTest, ADestroyedViewClearsOnlyWhatItBegan) {
    Event<> model;
    Node& idle = Node::create("idle");
    idle.setActive(false);
    idle.add<CountingView>().show(model);
    Node& shown = Node::create("shown");
    shown.add<CountingView>().show(model);

    // The counter is shared by all the views, so earlier counts are wiped. A view's own counters
    // can't be read after destroyNow().
    allClears = 0;
    idle.destroyNow();
    EXPECT_EQ(allClears, 0) << "a view that never appeared has nothing to clear";
    shown.destroyNow();
    EXPECT_EQ(allClears, 1);
    model.raise();  // and nothing listens any more
}

}  // namespace
}  // namespace legions
