#include "battle/formation/screen/battle_embattle.h"
#include "battle/runtime/battle_mgr.h"
#include "localserver/world/player.h"
#include "modes/pvp/challenge.h"
#include "simulation/field/battle_field.h"
#include "social/players/player_interactive_data.h"
#include "support/game/journey.h"
#include "support/server/bare_client.h"

namespace legions {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// The veteran in town, and another veteran online on a bare connection.
class TownDuelJourney : public Journey {
protected:
    TownDuelJourney() : rival(server, "veteran2") { rival.logIn(); }

    uint32_t ownId() { return server.player().id(); }
    const cs_player_id& rivalId() { return server.player("veteran2").state.player_info; }

    cs_error challengeTheVeteran() { return rival.ask(Request::request_challenge, codec::encode(cs_uint32{ownId()})); }
    cs_error answer(bool accept) {
        cs_challenge_response response{.accept = accept};
        response.id.id = ownId();
        return rival.ask(Request::response_challenge, codec::encode(response));
    }

    void waitForTheDuelsBattle() {
        waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->isDuelFought(); }, "the duel's battle");
        EXPECT_FALSE(Battle_Embattle::inst()) << "the duel has no formation";
        EXPECT_FALSE(Challenge::current().bfInfo()) << "its record serves this battle only";
    }

    void proposeFromThePopup(const cs_player_id& to) {
        Interactivedata data;
        data.player.player_id = to;
        open("UI_PlayerInteractive", data);
        tap("btn_PVP");
        settle();
    }

    BareClient rival;
};

TEST_F(TownDuelJourney, AChallengeIsAskedInTownYesStartsItAndARivalWhoLeavesEndsIt) {
    logIn();
    Challenge::current().Start({}, {});
    waitForText("its battle was never sent");
    tapText("OK");

    // Another player's name is shown as it stands, never read as markup.
    server.player("veteran2").state.player_info.name = "<i>Lu</i> [C]";
    ASSERT_EQ(challengeTheVeteran(), cs_error::ok);
    waitForText("<i>Lu</i> [C] challenges you to a duel");
    tapText("No");
    settle();
    auto told = rival.heard<Push::challenge_response>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].accept);
    EXPECT_EQ(told[0].reason, cs_error::ok) << "a plain refusal";

    wait(3);  // a challenge keeps the world channel's pace
    ASSERT_EQ(challengeTheVeteran(), cs_error::ok);
    waitForText("challenges you to a duel");
    tapText("Yes");
    waitForTheDuelsBattle();
    told = rival.heard<Push::challenge_response>();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_TRUE(told[1].accept);
    const auto records = rival.heard<Push::challenge_start>();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].bf_info.isPlayerOff) << "the challenger attacks";
    EXPECT_FALSE(BattleMgr::inst()->info().isOffensive);

    rival.close();
    waitForText("Your rival has left the duel.");
    tapText("OK");
    waitUntil([] { return !BattleMgr::inst(); }, "the way back to town");
}

TEST_F(TownDuelJourney, APlayerIsChallengedFromHisPopupAndHisConsentStartsTheDuel) {
    logIn();
    proposeFromThePopup(rivalId());
    auto asked = rival.heard<Push::challenge_request>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, ownId());
    ASSERT_EQ(answer(false), cs_error::ok);
    waitForText(rivalId().name + " has declined your challenge");

    wait(3);  // a challenge keeps the world channel's pace
    proposeFromThePopup(rivalId());
    ASSERT_EQ(answer(true), cs_error::ok);
    waitForTheDuelsBattle();
    EXPECT_TRUE(BattleMgr::inst()->info().isOffensive);
    EXPECT_EQ(server.requestCount(Request::request_challenge), 2);

    // The two run in lock step: once both have told their frame, both may run past the slower.
    rival.push<cs_c_push_type::pvp_ping>({.currentFrameId = 40});
    wait(6);
    rival.push<cs_c_push_type::pvp_ping>({.currentFrameId = 80});
    settle();
    const auto frames = rival.heard<Push::pvp_sync_max_frame>();
    ASSERT_FALSE(frames.empty()) << "the relay serves the town duel";
    EXPECT_GT(frames.back().value, 0u);

    // The rival runs ahead, so the player's battle goes to its end; then both have finished, and the server only
    // tells who won.
    const uint32_t score = server.player().state.pvp.score;
    rival.push<cs_c_push_type::pvp_ping>({.currentFrameId = 1000000});
    tap("firstBattleBack");
    waitForText("Give up?");
    const BattleField& field = BattleMgr::inst()->bf();
    const int usual = std::exchange(patience, 30 * 300);
    waitUntil([&] { return field.isDecided(); }, "the end of the battle, which nobody casts in");
    patience = usual;
    rival.push<cs_c_push_type::pvp_battle_finished>();
    EXPECT_FALSE(showsText("Waiting for your rival to finish the battle…")) << "the rival has ended already";
    waitUntil([&] { return server.requestCount(Request::challenge_battle_result) == 1; }, "the end told to the server");
    waitFor("m_CotinueBtn");
    EXPECT_EQ(rival.heard<Push::pvp_battle_result>().size(), 1u);
    waitFor("m_ResultImage");
    wait(3);
    EXPECT_TRUE(isShown("m_ResultText")) << "who won";
    EXPECT_FALSE(showsText("Give up?")) << "the question went with the battle";
    for (const char* ranked : {"m_LeftTitleImage", "m_RightTitleImage", "m_ScoreDesc", "m_PeerageText", "m_RankText"})
        EXPECT_FALSE(isShown(ranked)) << ranked << ": a town duel is no match of the ranks";
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way back to town");
    settle();
    EXPECT_EQ(server.player().state.pvp.score, score) << "a town duel counts for nothing";
    EXPECT_TRUE(server.player().state.pvp_report.empty());
}

// The rival's client never tells its end: the stilled field says what it waits for until the server settles alone.
TEST_F(TownDuelJourney, AnEndedDuelWhoseRivalTellsNoEndSaysWhatItWaitsFor) {
    logIn();
    proposeFromThePopup(rivalId());
    ASSERT_EQ(answer(true), cs_error::ok);
    waitForTheDuelsBattle();
    rival.push<cs_c_push_type::pvp_ping>({.currentFrameId = 1000000});
    const BattleField& field = BattleMgr::inst()->bf();
    const int usual = std::exchange(patience, 30 * 300);
    waitUntil([&] { return field.isDecided(); }, "the end of the battle, which nobody casts in");
    waitForText("Waiting for your rival to finish the battle…");
    waitFor("m_CotinueBtn");
    patience = usual;
    EXPECT_FALSE(showsText("Waiting for your rival to finish the battle…")) << "the word goes with the result";
    waitFor("m_ResultImage");
    wait(3);
    EXPECT_TRUE(isShown("m_ResultText")) << "who won";
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way back to town");
}

// The rival who is waited for leaves: the server knows it, and the duel ends at once with his leaving told.
TEST_F(TownDuelJourney, ARivalWhoLeavesWhileHisEndIsAwaitedEndsTheWaitAtOnce) {
    logIn();
    proposeFromThePopup(rivalId());
    ASSERT_EQ(answer(true), cs_error::ok);
    waitForTheDuelsBattle();
    rival.push<cs_c_push_type::pvp_ping>({.currentFrameId = 1000000});
    const BattleField& field = BattleMgr::inst()->bf();
    const int usual = std::exchange(patience, 30 * 300);
    waitUntil([&] { return field.isDecided(); }, "the end of the battle, which nobody casts in");
    patience = usual;
    waitForText("Waiting for your rival to finish the battle…");
    rival.close();
    wait(1);
    EXPECT_TRUE(showsText("Your rival has left the duel."));
    EXPECT_FALSE(showsText("Waiting for your rival to finish the battle…")) << "his leaving is told instead";
    tapText("OK");
    waitUntil([] { return !BattleMgr::inst(); }, "the way back to town");
}

TEST_F(TownDuelJourney, ADuelGivenUpFromTheBattlesMenuIsLostAndCountsForNothing) {
    logIn();
    proposeFromThePopup(rivalId());
    ASSERT_EQ(answer(true), cs_error::ok);
    waitForTheDuelsBattle();
    settle();
    const uint32_t score = server.player().state.pvp.score;
    tap("firstBattleBack");
    waitForText("Give up?");
    tapText("Yes");
    waitForText("Defeat");
    EXPECT_FALSE(showsText("That cannot be done right now."));
    const auto told = rival.heard<Push::pvp_battle_result>();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0].isWin) << "the rival wins the duel given up";
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way back to town");
    settle();
    EXPECT_EQ(server.player().state.pvp.score, score);
    EXPECT_TRUE(server.player().state.pvp_report.empty());
}

/// The rival gives up while the player is asked whether to: the duel is over, and so is the question.
TEST_F(TownDuelJourney, TheGiveUpBoxGoesWithTheDuelsEnd) {
    logIn();
    proposeFromThePopup(rivalId());
    ASSERT_EQ(answer(true), cs_error::ok);
    waitForTheDuelsBattle();
    settle();
    tap("firstBattleBack");
    waitForText("Give up?");
    ASSERT_EQ(rival.ask(Request::pvp_give_up), cs_error::ok);
    waitForText("Victory");
    settle();
    EXPECT_FALSE(showsText("Give up?"));
    EXPECT_FALSE(showsText("That cannot be done right now."));
    tap("m_CotinueBtn");
    waitUntil([] { return !BattleMgr::inst(); }, "the way back to town");
}

// A player fights one duel at a time: one in a duel is not challenged, a challenger who has gone to another duel is
// answered no longer, and a challenge waits the world channel's few seconds after the last.
TEST_F(TownDuelJourney, OneInADuelIsNotChallengedAndChallengesKeepTheWorldChannelsPace) {
    server.playerWithRole("third");
    BareClient third(server, "third");
    third.logIn();
    const uint32_t thirdId = server.player("third").id();
    const auto challenge = [](BareClient& challenger, uint32_t id) {
        return challenger.ask(Request::request_challenge, codec::encode(cs_uint32{id}));
    };
    const auto consent = [](BareClient& challenged, uint32_t challengerId) {
        cs_challenge_response response{.accept = true};
        response.id.id = challengerId;
        return challenged.ask(Request::response_challenge, codec::encode(response));
    };
    logIn();
    ASSERT_EQ(challenge(third, rivalId().id), cs_error::ok);
    ASSERT_EQ(consent(rival, thirdId), cs_error::ok);
    proposeFromThePopup(rivalId());
    waitForText("That player is in a duel. Try again when it is over.");
    EXPECT_EQ(rival.heard<Push::challenge_request>().size(), 1u) << "the third's challenge alone";

    ASSERT_EQ(rival.ask(Request::pvp_give_up), cs_error::ok);
    proposeFromThePopup(rivalId());
    proposeFromThePopup(rivalId());
    waitForText("Too many requests at once. Try again in a moment.");
    EXPECT_EQ(rival.heard<Push::challenge_request>().size(), 2u) << "one box for the two taps";

    // The rival challenges the veteran and, before he answers, a third player, who consents first.
    ASSERT_EQ(challengeTheVeteran(), cs_error::ok);
    waitForText("challenges you to a duel");
    wait(3);
    ASSERT_EQ(challenge(rival, thirdId), cs_error::ok);
    ASSERT_EQ(consent(third, rivalId().id), cs_error::ok);
    tapText("Yes");
    waitForText("That challenge no longer stands.");
    EXPECT_FALSE(BattleMgr::inst()) << "no duel beside the rival's";
    EXPECT_EQ(rival.heard<Push::challenge_start>().size(), 1u) << "the third's duel alone";
}

// A challenge made to a player who begins a duel with another first no longer stands: its challenger hears why, and
// the consent that comes after that duel puts him in no battle.
TEST_F(TownDuelJourney, AChallengeOfOneWhoDuelsAnotherFirstIsToldAndHisLaterConsentStartsNothing) {
    server.playerWithRole("third");
    BareClient third(server, "third");
    third.logIn();
    logIn();
    proposeFromThePopup(rivalId());
    ASSERT_EQ(rival.heard<Push::challenge_request>().size(), 1u);
    ASSERT_EQ(rival.ask(Request::request_challenge, codec::encode(cs_uint32{server.player("third").id()})),
              cs_error::ok);
    cs_challenge_response consent{.accept = true};
    consent.id.id = rivalId().id;
    ASSERT_EQ(third.ask(Request::response_challenge, codec::encode(consent)), cs_error::ok);
    waitForText("Somebody else is fighting this rival. Try again in a moment.");

    ASSERT_EQ(rival.ask(Request::pvp_give_up), cs_error::ok);
    EXPECT_EQ(answer(true), cs_error::challenge_invalid);
    wait(1);
    EXPECT_FALSE(BattleMgr::inst()) << "no duel that the veteran stopped waiting for";
}

// A second challenge to the same player stands in place of the veteran's: he is told so rather than wait for an
// answer that can no longer come, and the answer to his challenge starts nothing.
TEST_F(TownDuelJourney, AChallengeThatAnotherReplacesIsToldAndItsLaterConsentStartsNothing) {
    server.playerWithRole("third");
    BareClient third(server, "third");
    third.logIn();
    logIn();
    proposeFromThePopup(rivalId());
    ASSERT_EQ(rival.heard<Push::challenge_request>().size(), 1u);
    ASSERT_EQ(third.ask(Request::request_challenge, codec::encode(cs_uint32{rivalId().id})), cs_error::ok);
    waitForText("Another challenge to that player has taken the place of yours.");
    EXPECT_FALSE(showsText("Somebody else is fighting this rival")) << "the rival fights nobody";

    EXPECT_EQ(answer(true), cs_error::challenge_invalid);
    wait(1);
    EXPECT_FALSE(BattleMgr::inst()) << "no duel on a challenge that no longer stands";
}

// The challenged player leaves before he answers: his challenger is told so, as by a refusal.
TEST_F(TownDuelJourney, AChallengeOfOneWhoLeavesIsTold) {
    logIn();
    proposeFromThePopup(rivalId());
    ASSERT_EQ(rival.heard<Push::challenge_request>().size(), 1u);
    rival.close();
    waitForText("That player is no longer online.");
}

TEST_F(TownDuelJourney, APlayerWhoIsNotOnlineCannotBeChallenged) {
    logIn();
    rival.close();
    proposeFromThePopup(rivalId());
    waitForText("That player is not online.");
}

}  // namespace
}  // namespace legions
