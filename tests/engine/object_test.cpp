/*
 * Drives nodes and components through simulated frames and checks the order of their hooks,
 * deferred destruction, reparenting, lookup by type, calls by name, and coroutines. Hooks, called
 * methods and routines append to one shared string, so a single comparison proves both what ran
 * and in which order. The fixture clears that string before each test.
 */
#include "engine/object/easy_caller.h"
#include "engine/runtime/time.h"
#include "support/base/expected_error.h"
#include "support/engine/engine_fixture.h"

namespace legions {
namespace {

std::string heard;

class Tracer : public Component {
public:
    std::function<void()> whenDestroyed;
    int plain = 7;

private:
    void say(const char* what) { heard += node().name() + "." + what + " "; }
    void onCreate() override { say("create"); }
    void onEnable() override { say("enable"); }
    void onStart() override { say("start"); }
    void update() override { say("update"); }
    void onDisable() override { say("disable"); }
    void onDestroy() override {
        say("destroy");
        if (whenDestroyed) whenDestroyed();
    }
};

class Objects : public EngineFixture {
protected:
    Objects() { heard.clear(); }
    // Hands over the log and leaves it empty, so the next expectation sees only what happened
    // since.
    static std::string takeHeard() { return std::exchange(heard, ""); }
};

TEST_F(Objects, HooksWaitForAnActiveNodeAndComeInOrder) {
    Node& top = Node::create("a");
    top.setActive(false);
    top.add<Tracer>();
    Node::create("b", &top).add<Tracer>();
    EXPECT_EQ(takeHeard(), "");
    top.setActive(true);
    EXPECT_EQ(takeHeard(), "b.create b.enable a.create a.enable ");
    // Destruction is deferred: both components still get their start and one update in the coming
    // frame before they are torn down. Disabling goes child first, destroying goes parent first.
    top.destroy();
    runFrames(2);
    EXPECT_EQ(takeHeard(), "b.start a.start b.update a.update b.disable a.disable a.destroy b.destroy ");
}

TEST_F(Objects, ADestroyHookCanRescueAChild) {
    Node& top = Node::create("a");
    const Ref<Node> child = Node::create("b", &top);
    child->add<Tracer>();
    // Runs inside the parent's destroy hook, which comes before the child's, so the child has left
    // the tree by the time destruction would reach it.
    top.add<Tracer>().whenDestroyed = [&] { child->setParent(nullptr); };
    top.destroyNow();
    runFrames();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->get<Tracer>().running());
}

TEST_F(Objects, KeepHoldsTheWholeDestroyedTreeUntilItIsDropped) {
    Node& top = Node::create("a");
    const Ref<Tracer> inner = Node::create("b", &top).add<Tracer>();
    // Holding a component of the root also keeps the child's component readable. The reference to
    // it already tests false, yet reading through it works until the hold is dropped, after which
    // it throws.
    std::optional<Kept<Tracer>> kept = keep(&top.add<Tracer>());
    top.destroy();
    runFrames(2);
    EXPECT_FALSE(inner);
    EXPECT_EQ(inner->plain, 7);
    kept.reset();
    runFrames();
    EXPECT_THROW((void)inner->plain, std::runtime_error);
    EXPECT_EQ(Engine::keptCount(), 0u);
}

TEST_F(Objects, ReparentingCanKeepThePlaceInTheWorld) {
    Node& turned = Node::create("turned");
    turned.setLocalEuler({0, 90, 0});
    turned.setLocalScale(Vec3(2));
    Node& node = Node::create("node");
    node.setPosition({4, 0, 0});
    // The quarter turn maps local z onto world x, and the scale of 2 halves the distance, so world
    // x 4 becomes local z 2. An unturned node under a parent turned by 90 gets -90, read back as
    // 270.
    node.setParent(&turned, Placement::World);
    EXPECT_NEAR(node.localPosition().z, 2, 1e-4);
    EXPECT_NEAR(node.position().x, 4, 1e-4);
    EXPECT_NEAR(node.localEuler().y, 270, 1e-2);
    // A node may not become the child of its own descendant.
    EXPECT_THROW(turned.setParent(&node), std::runtime_error);
}

/// A second base beside Component, reached by a cross-cast.
class Listening {
public:
    virtual ~Listening() = default;
    int heardCount = 0;
};

class Plain : public Component {};
class Listener final : public Plain, public Listening {};
class Quiet final : public Plain {};

TEST_F(Objects, AComponentIsFoundByEachOfItsBasesWhateverWasSoughtBefore) {
    Node& node = Node::create("node");
    Quiet& quiet = node.add<Quiet>();
    Listener& listener = node.add<Listener>();
    // The second round repeats each lookup after all the others have run, so an answer swayed by
    // an earlier search would show.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(node.find<Plain>().get(), &quiet);
        EXPECT_EQ(node.find<Listening>().get(), static_cast<Listening*>(&listener));
        EXPECT_EQ(node.find<Listener>().get(), &listener);
        EXPECT_EQ(node.findAll<Plain>().size(), 2u);
        EXPECT_EQ(node.findAll<Listening>().size(), 1u);
    }
}

struct General : Payload {
    int number = 1;
};
struct Special : General {};

class Callee : public Component {
public:
    void describe(Fields& f) override {
        // Both methods accept a Special, and the general one is listed first, so order alone can't
        // explain the choice of the special one.
        f.method("OnOpen", &Callee::general);
        f.method("OnOpen", &Callee::special);
        f.method("count", &Callee::count);
    }

private:
    void general(const General& record) { heard += "general" + std::to_string(record.number); }
    void special(std::shared_ptr<Special>) { heard += "special"; }
    void count(int64_t number) { heard += std::to_string(number); }
};

TEST_F(Objects, CallsByNameChooseTheMostExactMethod) {
    Node& node = Node::create("a");
    node.add<Component>();
    node.add<Callee>();
    node.add<Callee>();
    // The log reads "special", "general1", "2", "2". The first two calls reach one Callee each,
    // the default record carries number 1, the text argument matches no method, and the message
    // reaches both Callees with 2.5 cut to 2.
    EasyCaller::CallMethod(node, "OnOpen", {Special()});
    EasyCaller::CallMethodWithDefaultValue(node, "OnOpen");
    EXPECT_FALSE(EasyCaller::CallMethod(node, "count", {"text"}));
    sendMessage(node, "count", {2.5f});
    EXPECT_EQ(takeHeard(), "specialgeneral122");
}

Routine sayLater(const char* what, double delay) {
    co_await seconds(delay);
    heard += what;
}

TEST_F(Objects, RoutinesNestWaitAndStopWithTheirNode) {
    auto& host = Node::create("a").add<Component>();
    // The body runs at once up to its first wait, hence "1" before any frame.
    host.start([]() -> Routine {
        heard += "1";
        co_await sayLater("2", 1);
        co_await realSeconds(1);
        heard += "3";
        co_await sayLater("never", 1);
    });
    EXPECT_EQ(heard, "1");
    runFor(1);
    EXPECT_EQ(heard, "12");
    // A real-time wait ignores the zero scale, so "3" is heard, while the scaled wait after it
    // stands still. Deactivating the host then stops the routine for good, even once time flows
    // again.
    Time::setScale(0);
    runFor(5);
    host.setActive(false);
    Time::setScale(1);
    runFor(5);
    EXPECT_EQ(heard, "123");
}

TEST_F(Objects, ARoutineMayDestroyItsOwnerOrFail) {
    auto& host = Node::create("a").add<Component>();
    const ExpectedError error("empty reference");
    host.start([]() -> Routine {
        co_await routineOf([]() -> Routine {
            co_await nextFrame();
            // Using an empty reference throws inside the nested routine, which ends the outer one
            // too, but not the other routine on the same host.
            Ref<Node>()->moveToLast();
        });
        heard += "after the failure";
    });
    const RoutineHandle handle = host.start([&]() -> Routine {
        co_await nextFrame();
        // Destroying the owner doesn't cut the running step short: the routine goes on to its next
        // wait and is never resumed.
        host.node().destroyNow();
        heard += "on to the next wait";
        co_await nextFrame();
        heard += " and beyond";
    });
    runFrames(3);
    EXPECT_TRUE(handle.isDone());
    EXPECT_EQ(heard, "on to the next wait");
}

}  // namespace
}  // namespace legions
