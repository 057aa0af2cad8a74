/*
 * Checks when hint nodes are asked for their state and how handlers and buttons show it. A
 * snapshot builds the nodes of the registered kinds and they are checked once; after that, a
 * message that concerns a node leads to a check in a later timed pass, so the tests run the clock
 * before they look. Leaf lets a test set the answer and count how often it was asked for, and Tree
 * joins two leaves under one root.
 */
#include "base/failure.h"
#include "core/session/session_hooks.h"
#include "support/base/expected_error.h"
#include "support/engine/engine_fixture.h"
#include "ui/hints/hint_mgr.h"
#include "ui/hints/ui_hint_button.h"
#include "ui/hints/ui_hint_handler.h"
#include "ui/player_hooks.h"

namespace legions {
namespace {

struct Leaf : HintSystem {
    explicit Leaf(E_g_function function) { SetFunction(function, true); }

    std::optional<bool> Check() override {
        ++checks;
        if (throws) fail("no row");
        if (onCheck) onCheck();
        return answer;
    }

    // No value means undecided, which leads to another check on a later pass without a new
    // message.
    std::optional<bool> answer = false;
    bool throws = false;
    int checks = 0;
    std::function<void()> onCheck;
};

struct Tree : HintSystem {
    std::shared_ptr<Leaf> pay = addChild<Leaf>(E_g_function::pay);
    std::shared_ptr<Leaf> mall = addChild<Leaf>(E_g_function::mall);
};

class Hints : public EngineFixture {
protected:
    // kind_ is built before this body runs, so the snapshot already finds Tree registered and
    // makes its nodes.
    Hints() { SessionHooks::snapshotAccepted(); }

    // Fetched anew on each call, because a snapshot replaces the nodes and a kept reference would
    // lead to the old tree.
    static Tree& tree() { return *HintMgr::Instance()->GetHintSystem<Tree>(); }

    static void afterAMessage() {
        SessionHooks::pushHandled(cs_s_push_type::update_item);
        runFor(1.2);
    }

private:
    TopLevelHint<Tree> kind_{HintOrder{20}};
};

TEST_F(Hints, AreCheckedOnlyAfterMessagesThatMatter) {
    tree().pay->answer = true;
    SessionHooks::pushHandled(cs_s_push_type::room_sync_pos);
    runFor(3);
    // This is the check made when the node was new, before its answer became true. The pushed
    // message causes none, so the root still shows no hint.
    EXPECT_EQ(tree().pay->checks, 1);
    EXPECT_FALSE(tree().IsHint);

    SessionHooks::responseHandled(cs_request_type::pay_check);
    runFor(3);
    EXPECT_EQ(tree().pay->checks, 2);
    // The mall leaf still answers false, so one child with a hint is enough for the root.
    EXPECT_TRUE(tree().IsHint);
}

/// Listens to one push and one answer.
struct ItemsLeaf : Leaf {
    ItemsLeaf() : Leaf(E_g_function::back_pack) {
        SetNetWorkMsg(std::vector{cs_s_push_type::update_item});
        // This list is for answers and leaves the one for pushes above in force.
        SetNetWorkMsg(std::vector{cs_request_type::pay_check});
    }
};

TEST_F(Hints, ANodeIsCheckedOnceAfterTheMessagesItListsHoweverManyCome) {
    const TopLevelHint<ItemsLeaf> kind(HintOrder{21});
    // The fixture's snapshot came before this kind was registered, so a further one is needed to
    // build its node.
    SessionHooks::snapshotAccepted();
    const auto leaf = HintMgr::Instance()->GetHintSystem<ItemsLeaf>();
    runFor(1.2);
    ASSERT_EQ(leaf->checks, 1) << "a new node is checked once";

    struct Case {
        std::function<void()> messages;
        int checks;
    };
    const Case cases[] = {
        {[] { SessionHooks::pushHandled(cs_s_push_type::update_hero); }, 0},
        {[] { SessionHooks::responseHandled(cs_request_type::buy_energy); }, 0},
        {[] {
             for (int i = 0; i < 20; ++i) SessionHooks::pushHandled(cs_s_push_type::update_item);
         },
         1},
        {[] {
             SessionHooks::responseHandled(cs_request_type::pay_check);
             SessionHooks::pushHandled(cs_s_push_type::update_item);
         },
         1},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int before = leaf->checks;
        cases[i].messages();
        // Long enough for more than one pass, so that a check too many would be counted.
        runFor(2.2);
        EXPECT_EQ(leaf->checks - before, cases[i].checks) << "case " << i;
    }
}

/// Its first child's check takes the second away and adds a third.
struct Reshaped : HintSystem {
    Reshaped() {
        first->onCheck = [this] {
            // The first child is checked again on later passes; by then third is set and the
            // change is not repeated.
            if (third) return;
            // The member still holds the removed node, so its counter can be read afterwards.
            RemoveChildSystems({second});
            third = addChild<Leaf>(E_g_function::back_pack);
        };
    }

    std::shared_ptr<Leaf> first = addChild<Leaf>(E_g_function::pay);
    std::shared_ptr<Leaf> second = addChild<Leaf>(E_g_function::mall);
    std::shared_ptr<Leaf> third;
};

TEST_F(Hints, APassGoesThroughTheChildrenThatThereWereWhenItBegan) {
    const TopLevelHint<Reshaped> kind(HintOrder{22});
    SessionHooks::snapshotAccepted();
    const auto node = HintMgr::Instance()->GetHintSystem<Reshaped>();
    // Enough for the first pass but not for the next, which would check the third child too.
    runFor(0.5);
    ASSERT_TRUE(node->third);
    EXPECT_EQ(node->second->checks, 1) << "taken away during the pass, yet still in it";
    EXPECT_EQ(node->third->checks, 0) << "added during the pass";
    EXPECT_EQ(node->childSystems(), (HintSystem::Children{node->first, node->third}));

    runFor(1);
    EXPECT_EQ(node->second->checks, 1);
    EXPECT_EQ(node->third->checks, 1) << "a new node is checked on the next pass";
}

TEST_F(Hints, AnUndecidedNodeIsAskedAgainWhileALockedOrBrokenOneIsNot) {
    const ExpectedError error("HINTSYSTEM_ERROR: SYSTEM_NAME:Leaf\nMESSAGE:no row");
    tree().pay->answer = std::nullopt;
    tree().mall->throws = true;
    afterAMessage();
    runFor(1.1);
    afterAMessage();
    EXPECT_GE(tree().pay->checks, 4);
    // One check when new and one that threw; the later message brings no third. The undecided leaf
    // meanwhile is asked on pass after pass.
    EXPECT_EQ(tree().mall->checks, 2);

    const auto locked = playerHooks::isFunctionDisabledOrLocked.fill([](E_g_function) { return true; });
    // The answer is true, but a locked function gives no hint whatever its node would say.
    tree().pay->answer = true;
    afterAMessage();
    EXPECT_FALSE(tree().IsHint);
}

TEST_F(Hints, ANewLoginDisposesTheOldNodes) {
    const std::shared_ptr<Leaf> old = tree().pay;
    Event<> modelChanged;
    // Subscribed under the node's own address. The pointer old keeps the object alive, so it is
    // the disposal, not the destructor, that has to end this subscription.
    modelChanged.subscribe(old.get(), [] { ADD_FAILURE() << "a disposed node still listens"; });
    SessionHooks::snapshotAccepted();
    afterAMessage();
    modelChanged.raise();
    EXPECT_EQ(old->checks, 1);
    EXPECT_EQ(HintMgr::Instance()->GetHintSystem(E_g_function::pay), tree().pay);
}

TEST_F(Hints, AHandlerShowsTheNodeThatItWasGivenLastOnceItIsActive) {
    Node& cell = make(R"(<UIHintHandler active="false" HintIcon="dot"><Node name="dot"/></UIHintHandler>)");
    tree().pay->answer = true;
    afterAMessage();
    // The handler is still inactive and takes the node in advance; the dot is shown once the cell
    // is activated.
    cell.get<UIHintHandler>().ListenHint(tree().pay);
    cell.setActive(true);
    EXPECT_TRUE(cell.child("dot").activeSelf());

    cell.get<UIHintHandler>().ListenHint(tree().mall);
    // A change in the node that was left: if the handler still followed it, the dot would stay on,
    // while the mall leaf answers false.
    tree().pay->HintNum = 2;
    afterAMessage();
    EXPECT_FALSE(cell.child("dot").activeSelf());
}

TEST_F(Hints, AButtonFollowsOneFunctionAndTheMallsDotItsCount) {
    Node& button = make(R"(<UI_HintButton num="num"><Node name="reddot"/><Label name="num"/></UI_HintButton>)");
    button.get<UI_HintButton>().Initialize(E_g_function::pay);
    button.get<UI_HintButton>().Initialize(E_g_function::mall);
    // The second Initialize() has dropped the subscription that the first one made.
    EXPECT_TRUE(tree().pay->OnHintStateChange.empty());
    tree().mall->answer = true;
    afterAMessage();
    // For the mall a true answer is not enough: the dot stays hidden until there is a count, and
    // with 3 both dot and number show.
    EXPECT_FALSE(button.child("reddot").activeSelf());
    tree().mall->HintNum = 3;
    afterAMessage();
    EXPECT_TRUE(button.child("reddot").activeSelf() && button.child("num").activeSelf());
}

}  // namespace
}  // namespace legions
