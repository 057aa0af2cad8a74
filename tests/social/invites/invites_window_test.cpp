/*
 * Plays both sides of the invitations: the player who enters a code, and the inviter who collects
 * tiers for those he brought. The window is used by taps and typed text, while the invited player
 * is a BareClient that sends its requests straight to the same server. Rewards are checked as the
 * growth of the player's diamonds once the loot window is up.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "player/functions/func_util.h"
#include "player/player_targets.h"
#include "social/invites/invite_state.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

using Request = cs_request_type;

class InviteWindowJourney : public Journey {
protected:
    static InviteState& invites() { return player().feature<InviteState>(); }
    static uint32_t diamonds() { return player().getResourceValue(E_g_res_type::diamond); }

    /// The first text that a cell of the list shows; none for a cell scrolled out of sight.
    std::string firstTextOf(Node& cell) const {
        const std::vector<std::string> texts = visibleTexts(cell);
        return texts.empty() ? std::string() : texts.front();
    }

    void openFromTheTown() {
        tap(forceGuide::getName_MainButton_Button(E_g_function::friendinvite));
        waitFor("UI_FriendInvite");
        settle();
    }
};

TEST_F(InviteWindowJourney, APlayerBelowTheLevelOfCodesEntersAnotherPlayersCodeButNotHisOwn) {
    const std::string bobsCode = server.playerWithRole("bob").state.invite_code.code;
    // Set before the login, so that the client starts with this level.
    server.player().state.player_info.level = 12;
    logIn();
    openFromTheTown();
    EXPECT_TRUE(showsText("Entering a code brings"));
    type("UI_FriendInvite/input", invites().inviteCode());
    tapText("Enter");
    waitForText("That is your own code.");
    // His own code was recognised in the client; the server was not asked.
    EXPECT_EQ(server.requestCount(Request::invite_invited), 0);

    type("UI_FriendInvite/input", "NOSUCHCODE");
    tapText("Enter");
    waitForText("There is no such code.");

    // Six characters, but three bytes each in UTF-8: 18, past the limit of 16. The count of
    // requests stays at one, from the unknown code before.
    type("UI_FriendInvite/input", "码码码码码码");
    tapText("Enter");
    waitForText("A code has at most 16 letters.");
    EXPECT_EQ(server.requestCount(Request::invite_invited), 1);

    const uint32_t before = diamonds();
    type("UI_FriendInvite/input", bobsCode);
    tapText("Enter");
    waitFor("UI_Loot");
    EXPECT_EQ(diamonds(), before + 100);
    EXPECT_EQ(invites().invitedCode(), bobsCode);
    // Once a code is accepted the input is no longer shown.
    EXPECT_FALSE(isShown("UI_FriendInvite/input"));
}

/// The veteran has brought three players in already and collected the tier of the first.
TEST_F(InviteWindowJourney, TheInviterCopiesHisCodeAndCollectsATierReached) {
    logIn();
    server.playerWithRole("newcomer");
    BareClient newcomer(server, "newcomer");
    newcomer.logIn();
    // The player is already logged in, so the new invitation has to reach a running client.
    newcomer.ask(Request::invite_invited, codec::encode(cs_invite_code{server.player().state.invite_code.code}));
    openFromTheTown();
    tapText("Invite friends");
    settle();
    // The three he had and the newcomer.
    EXPECT_EQ(textOf("UI_FriendInvite/InviteNumber"), "4");
    EXPECT_EQ(invites().invites().front()->CanGetRewards(), InviteRewards::E_CanGetRewards::MaxTimes);
    tapText("Copy");
    waitForText("Your code has been copied.");
    EXPECT_EQ(Input::clipboard(), invites().inviteCode());

    const uint32_t before = diamonds();
    Node* threePlayers = nullptr;
    // The cell is found by its text, as a finished tier changes its place. The node is kept, so
    // that its new place can be checked after the reward.
    for (Node* cell : find("UI_FriendInvite/Grid_AwardCell")->children())
        if (cell->activeSelf() && firstTextOf(*cell) == "Players invited: 3") threePlayers = cell;
    ASSERT_NE(threePlayers, nullptr);
    tap(*threePlayers->findDescendant("Get"));
    waitFor("UI_Loot");
    EXPECT_EQ(diamonds(), before + 150);
    // Index 1 is the tier of three players, next to the tier of the first.
    EXPECT_EQ(invites().invites()[1]->CanGetRewards(), InviteRewards::E_CanGetRewards::MaxTimes);
    tap(forceGuide::getName_Loot_OKBtn());
    waitUntilGone("UI_Loot");
    settle();
    EXPECT_EQ(threePlayers->siblingIndex(), threePlayers->parent()->childCount() - 1) << "a tier done goes last";
}

// A payment of an invited player brings the inviter one collection of the tier of payments, as his window says; the
// tier of a sum paid waits for the sum.
TEST_F(InviteWindowJourney, AnInvitedPlayersPaymentMakesTheTierOfPaymentsCollectable) {
    server.playerWithRole("newcomer");
    BareClient newcomer(server, "newcomer");
    newcomer.logIn();
    newcomer.ask(Request::invite_invited, codec::encode(cs_invite_code{server.player().state.invite_code.code}));
    // The order is made and then confirmed by its id; both come before the login, so the window
    // finds the payment already counted.
    const cs_pay_result order = newcomer.ask<Request::pay_request>({.type = cs_pay_type::diamond, .id = 1});
    newcomer.ask<Request::pay_check>({.guid = order.order_id, .result = "paid"});
    logIn();
    openFromTheTown();
    tapText("Invite friends");
    settle();
    Node* payments = nullptr;
    Node* sum = nullptr;
    for (Node* cell : find("UI_FriendInvite/Grid_AwardCell")->children()) {
        // Cells that are switched off stay among the children and are passed over.
        if (!cell->activeSelf()) continue;
        const std::string shown = firstTextOf(*cell);
        if (shown == "Invited players pay once") payments = cell;
        if (shown == "Invited players pay $10 in all") sum = cell;
    }
    ASSERT_NE(payments, nullptr);
    ASSERT_NE(sum, nullptr);
    // One payment fills the tier of payments, yet the sum of $10 is not reached, so this cell has
    // nothing to collect.
    EXPECT_THAT(visibleTexts(*sum), testing::Contains("Not yet"));
    const uint32_t before = diamonds();
    tap(*payments->findDescendant("Get"));
    waitFor("UI_Loot");
    EXPECT_EQ(diamonds(), before + 50);
}

}  // namespace
}  // namespace legions
