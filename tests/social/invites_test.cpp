/*
 * Plays the invitation feature from both ends against the test server: a player who enters
 * another's code, and an inviter whose tiers fill as players come. The first cases call
 * InviteState directly and compare the answer with a refusal key, while the later ones open the
 * window and tap its buttons. Where a test needs a special account or a special answer, it is
 * prepared on the server before the login. Counts of the requests that reached the server tell a
 * refusal made in the client from one that the server gave.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "engine/ui/controls/control.h"
#include "localserver/feature.h"
#include "player/functions/func_util.h"
#include "social/invites/invite_state.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Request = cs_request_type;
using E_CanInvited = InviteState::E_CanInvited;

class InviteJourney : public Journey {
protected:
    static InviteState& invites() { return player().feature<InviteState>(); }
    static uint32_t diamonds() { return player().getResourceValue(E_g_res_type::diamond); }

    /// Runs an operation and waits for its answer: "done", or the key of the words that tell its refusal.
    template <class Operation>
    std::string answerOf(Operation operation) {
        // Captured by reference in the callback, so this frame has to last until the answer has
        // come; the wait below sees to that.
        std::optional<std::string> answer;
        // The trailing pack takes whatever an operation hands over after its verdict, so one
        // helper serves callbacks of different shapes.
        operation([&](const Verdict& verdict, auto&&...) {
            answer = verdict.refused() ? refusalKey(verdict.refusal()) : "done";
        });
        waitUntil([&] { return answer.has_value(); }, "the answer");
        return *answer;
    }
};

TEST_F(InviteJourney, ANewPlayerEntersAnotherPlayersCodeOnceAndTheInviterCollectsHisTier) {
    const std::string bobsCode = server.playerWithRole("bob").state.invite_code.code;
    server.playerWithRole("newcomer");
    logIn("newcomer");
    // Read after the login, so that the later difference is the reward alone.
    const uint32_t before = diamonds();
    EXPECT_FALSE(invites().inviteCode().empty());
    EXPECT_EQ(invites().CanInvited(invites().inviteCode()), E_CanInvited::WasMine);
    EXPECT_EQ(invites().CanInvited("  "), E_CanInvited::WasEmpty);
    EXPECT_EQ(invites().CanInvited(std::string(17, 'A')), E_CanInvited::LengthError);
    // Each of these characters takes three bytes in UTF-8, so a code that looks short is long in
    // bytes. It is refused for its length, like the 17 letters above.
    EXPECT_EQ(invites().CanInvited("码码码码码码"), E_CanInvited::LengthError);
    EXPECT_EQ(answerOf([](auto done) { invites().Invited({"码码码码码码"}, done); }), "ui_frindeinvite_lengthError");
    EXPECT_EQ(answerOf([](auto done) { invites().Invited({"NOSUCHCODE"}, done); }), "ui_frindeinvite_errercode");
    EXPECT_EQ(answerOf([](auto done) { invites().Invited({"  "}, done); }), "ui_friendinvite_plaseinputcode");
    // Of the three attempts only NOSUCHCODE needed the server to judge it; the overlong code and
    // the blank one were refused in the client.
    EXPECT_EQ(server.requestCount(Request::invite_invited), 1);

    EXPECT_EQ(answerOf([&](auto done) { invites().Invited({bobsCode}, done); }), "done");
    EXPECT_EQ(diamonds(), before + 100);
    EXPECT_EQ(invites().invitedCode(), bobsCode);
    EXPECT_EQ(invites().CanInvited("SOMEONE"), E_CanInvited::AlreadyInvited);
    EXPECT_EQ(answerOf([](auto done) { invites().Invited({"SOMEONE"}, done); }), "ui_frindeinvite_errercodeone");
    // The accepted code made the second request. SOMEONE added none, because a player who has been
    // invited is refused before anything is sent.
    EXPECT_EQ(server.requestCount(Request::invite_invited), 2);

    BareClient bob(server, "bob");
    bob.logIn();
    const cs_invite_info info = bob.ask<Request::invite_get_info>();
    EXPECT_EQ(info.invited_num, 1);
    // A tier is named by its type and its index within that type, and the indexes start at 1.
    const cs_invite firstTier{uint8_t(E_g_invite_rewards_type::count), 1};
    EXPECT_EQ(bob.ask(Request::invite_get_rewards, codec::encode(firstTier)), cs_error::ok);
    // The second collection has to fail, but the test leaves open with which error.
    EXPECT_NE(bob.ask(Request::invite_get_rewards, codec::encode(firstTier)), cs_error::ok);
}

TEST_F(InviteJourney, TheInvitersTiersFollowTheServerAndCollectOnlyWhatIsReached) {
    server.playerWithRole("inviter");
    logIn("inviter");
    const std::string code = invites().inviteCode();
    server.playerWithRole("guest");
    BareClient guest(server, "guest");
    guest.logIn();
    // Everything below rests on this one guest, hence the assertion that stops the test.
    ASSERT_EQ(guest.ask(Request::invite_invited, codec::encode(cs_invite_code{code})), cs_error::ok);

    // The inviter logged in before the guest came, so his numbers are asked for anew before they
    // are read.
    EXPECT_EQ(answerOf([](auto done) { invites().GetInfo(done); }), "done");
    EXPECT_EQ(invites().invitedNum(), 1);
    const auto& tiers = invites().invites();
    ASSERT_EQ(tiers.size(), g_invite_rewards_k.size());
    EXPECT_EQ(tiers[0]->CanGetRewards(), InviteRewards::E_CanGetRewards::OK);
    // One guest reaches the first tier and not the second.
    EXPECT_EQ(tiers[1]->CanGetRewards(), InviteRewards::E_CanGetRewards::NotEnoughValue);

    const uint32_t before = diamonds();
    // The refused tier comes first and the balance is compared after both, so the 50 diamonds show
    // that the refusal paid nothing.
    EXPECT_EQ(answerOf([&](auto done) { tiers[1]->GetRewards(done); }), "ui_friendinvite_noEonughvalue");
    EXPECT_EQ(answerOf([&](auto done) { tiers[0]->GetRewards(done); }), "done");
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_EQ(tiers[0]->getStatus(), InviteRewards::GetStatus::Enough);
}

TEST_F(InviteJourney, APlayerPastTheLevelOfCodesTakesTheInvitedRewardOnce) {
    logIn();
    EXPECT_EQ(invites().CanInvited("ANYCODE"), E_CanInvited::LevelTooHigh);
    // This reward does not hang on entering a code: the same player has just been refused one for
    // his level.
    EXPECT_EQ(answerOf([](auto done) { invites().GetReward(done); }), "done");
    EXPECT_TRUE(invites().IsGetRewards());
    EXPECT_EQ(answerOf([](auto done) { invites().GetReward(done); }), "ui_failTips_invite_already_get");
    EXPECT_EQ(server.requestCount(Request::invite_get_rewards_1), 1);
}

// A tier collected more often than its row now allows is collected, as one at its limit: nothing is left of it.
TEST_F(InviteJourney, ATierCollectedPastItsLimitIsCollectedAndOffersNoMore) {
    // Each row of the table gets a record: tiers of the count type stand at 3 players, the others
    // at 0, and the count tier of index 1 has been collected twice.
    server.serve<Request::invite_get_info>([](localserver::Player&) {
        cs_invite_info info;
        for (const g_invite_rewards& tier : g_invite_rewards_k) {
            const bool counted = tier.type == idOf(E_g_invite_rewards_type::count);
            const bool pastIt = counted && tier.index == 1;
            info.invites.push_back(
                {{tier.type, tier.index}, static_cast<uint8_t>(counted ? 3 : 0), static_cast<uint8_t>(pastIt ? 2 : 0)});
        }
        return info;
    });
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::friendinvite);
    waitFor("UI_FriendInvite");
    tapText("Invite friends");
    settle();
    // The tier done stands last, below the others, maybe out of sight.
    const std::vector<Node*> labels = findAll("GetLabel");
    EXPECT_TRUE(std::ranges::any_of(labels, [](Node* label) { return label->get<Label>().text() == "Collected"; }));
    // One collection allowed less two made is 255 in an unsigned byte, and such a remainder must
    // not reach the screen.
    EXPECT_FALSE(showsText("255")) << describeScreen();
    // The buttons are gathered before the first tap, since a collection may change the rows they
    // stand in.
    std::vector<Ref<Node>> offered;
    for (Node* button : findAll("Get")) {
        if (button->get<Control>().interactable()) offered.emplace_back(button);
    }
    for (const Ref<Node>& button : offered) {
        tap(*button);
        settle();
        if (isShown("UI_Loot")) dismissLoot();
    }
    EXPECT_EQ(server.requests<Request::invite_get_rewards>().size(), 1u) << "only the second tier, which is reached";
}

// An inviter of as many players as wrap a byte round to 0: his tier of three players come is still reached, and
// collected by its tap.
TEST_F(InviteJourney, AnInviterOfMorePlayersThanAByteCountsCollectsHisTierOfThree) {
    const cs_invite_code code = server.player().state.invite_code;
    // From 3 to 255 makes 253 new players; with the three already there the count is 256, which a
    // byte holds as 0.
    for (int each = 3; each < 256; ++each) {  // the veteran has brought three in already
        localserver::Player& invited = server.playerWithRole("invited" + std::to_string(each));
        // A player past the level of codes would be refused, so each guest is set to level 1
        // first.
        invited.state.player_info.level = 1;
        // The server's handler is called directly, which spares a client and a login for each
        // guest.
        localserver::Features::all().requests.at(Request::invite_invited)(invited, codec::encode(code));
    }
    logIn();
    FuncUtil::OpenWindowByFunctionType(E_g_function::friendinvite);
    waitFor("UI_FriendInvite");
    tapText("Invite friends");
    settle();
    for (Node* button : findAll("Get")) {
        if (!button->get<Control>().interactable()) continue;
        tap(*button);
        settle();
        if (isShown("UI_Loot")) dismissLoot();
    }
    const cs_invite three{idOf(E_g_invite_rewards_type::count), 2};
    // Lower tiers may be collected in the same round, so the request for index 2 need only be
    // among those sent.
    EXPECT_THAT(server.requests<Request::invite_get_rewards>(), testing::Contains(three));
}

TEST_F(InviteJourney, ANewCodeArrivesByPush) {
    logIn();
    server.player().push<cs_s_push_type::invite_code>({"FRESHCODE"});
    settle();
    // No GetInfo is asked for in between: the push alone replaces the code that the login brought.
    EXPECT_EQ(invites().inviteCode(), "FRESHCODE");
}

}  // namespace
}  // namespace legions
