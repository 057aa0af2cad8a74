#include "battle/runtime/battle_mgr.h"
#include "localserver/world/world.h"
#include "modes/bracket/bracket_state.h"
#include "protocol/messages/snapshot.h"
#include "simulation/field/battle_field.h"
#include "support/game/formation_steps.h"
#include "support/game/journey.h"

namespace legions {
namespace {

constexpr uint16_t kStake = 2380;

/// On the quarter-finals' first day, their bets open: the preliminaries have been fought at the close of theirs.
class BracketJourney : public Journey {
protected:
    static RichManPKState& bracket() { return player().feature<RichManPKState>(); }

    void giveStakes(uint32_t count) {
        std::erase_if(server.player().state.items, [](const cs_item& item) { return item.id == kStake; });
        if (count != 0) server.player().state.items.push_back({.id = kStake, .count = count});
    }

    /// From the town, by the world map's button.
    void openTheBracket() { openFromTheWorldMap(E_g_function::overlord, "UI_Overlord"); }

    /// The quarter-final cell at that place of the first half.
    Node& quarterFinal(int index) { return waitFor("Group8to4s1").child(index); }

    /// Pops the side's buttons, and taps the first of them: the stake or the replay.
    void act(Node& cell, const std::string& side) {
        tap(cell.child(side == "L" ? 1 : 2));
        settle();
        tap(side + "ButDesc");
        settle();
    }

    const RichManPKPlayerClash& firstQuarterFinal() const { return *bracket().circle(2)->richPlayerClashL().at(0); }
};

TEST_F(BracketJourney, AStakeOnAContenderMarksItAndRefusesASecondInTheRound) {
    server.moveTo("bracket", "round 2 bets");
    giveStakes(3);
    logIn();
    openTheBracket();
    ASSERT_EQ(bracket().circle(2)->richPlayerClashL().size(), 4u);
    const uint32_t chosen = firstQuarterFinal().richPlayer1()->playerId();
    EXPECT_TRUE(showsText(firstQuarterFinal().richPlayer1()->playerInfo().name));
    act(quarterFinal(0), "L");
    waitForText("on this contender?");
    tapText("Yes");
    settle();
    ASSERT_EQ(server.requests<cs_request_type::rich_man_pk_bet>().size(), 1u);
    EXPECT_EQ(server.requests<cs_request_type::rich_man_pk_bet>()[0].bet_player_id, chosen);
    EXPECT_TRUE(bracket().isBet(2, chosen));
    waitFor("L_Vote");
    act(quarterFinal(1), "R");
    waitForText("You already have a stake in this round.");
    EXPECT_EQ(server.requests<cs_request_type::rich_man_pk_bet>().size(), 1u);
}

TEST_F(BracketJourney, WithoutTheItemNoStakeIsSentAndARefusedOneIsTold) {
    server.moveTo("bracket", "round 2 bets");
    giveStakes(0);
    logIn();
    openTheBracket();
    act(quarterFinal(0), "L");
    waitForText("You do not have enough Bracket Stake to bet on this contender.");
    EXPECT_TRUE(server.requests<cs_request_type::rich_man_pk_bet>().empty());
    closeWindow();
    giveStakes(3);
    reconnect();
    server.refuseNext(cs_request_type::rich_man_pk_bet, cs_error::rich_circle_timeout);
    openTheBracket();
    act(quarterFinal(0), "R");
    tapText("Yes");
    waitForText("This round takes no stakes now.");
    // The same side's buttons pop up in their place again, and a refusal without words of its own is told as one.
    server.refuseNext(cs_request_type::rich_man_pk_bet, cs_error::command_error);
    act(quarterFinal(0), "R");
    tapText("Yes");
    waitForText("No stake can be placed on this match now.");
    EXPECT_EQ(server.requests<cs_request_type::rich_man_pk_bet>().size(), 2u);
    EXPECT_FALSE(bracket().isBet(2, firstQuarterFinal().richPlayer2()->playerId()));
}

// Out of the hours the lack of stakes is beside the point: the player reads that betting is closed, and when it opens.
// The window is opened a minute before the quarter-finals' close, and tapped once it has passed.
TEST_F(BracketJourney, AStakeOutOfTheHoursIsToldThatBettingIsClosed) {
    server.moveTo("bracket", "round 2 bets");
    server.world().advance(10 * 3600 - 60);
    giveStakes(0);
    logIn();
    openTheBracket();
    waitForText("Bets are taken today from 10:00 to 20:00");
    wait(90);
    ASSERT_EQ(player().curHour(), 20);
    act(quarterFinal(0), "L");
    waitForText("Betting is closed now. Stakes are taken from 10:00 to 20:00.");
    EXPECT_FALSE(showsText("Bracket Stake"));
    EXPECT_TRUE(server.requests<cs_request_type::rich_man_pk_bet>().empty());
}

// The day after the quarter-finals no round takes stakes: the window does not say that bets are taken today, and a
// stake on a semi-final, a day early, is refused in words that fit.
TEST_F(BracketJourney, OnADayOfNoRoundTheWindowSaysThatNoStakesAreTakenToday) {
    server.moveTo("bracket", "round 2 close");
    server.world().advance(16 * 3600);
    giveStakes(3);
    logIn();
    ASSERT_EQ(player().curHour(), 12);
    openTheBracket();
    waitForText("No stakes are taken today: a round takes them on its day, from 10:00 to 20:00");
    EXPECT_FALSE(showsText("Bets are taken today"));
    act(waitFor("Group4to2s1").child(0), "L");
    tapText("Yes");
    waitForText("This round takes no stakes now.");
    EXPECT_EQ(server.requests<cs_request_type::rich_man_pk_bet>().size(), 1u) << "the hours pass, the day does not";
}

TEST_F(BracketJourney, AFoughtPreliminaryReplaysAndALineUpOpens) {
    server.moveTo("bracket", "round 2 bets");
    logIn();
    openTheBracket();
    tapText("Preliminaries");
    waitFor("UI_OverlordPreset");
    settle();
    const RichManPKPlayerClash& first = *bracket().circle(1)->richPlayerClashL().at(0);
    ASSERT_NE(first.winPlayerId(), 0u);
    tap(waitFor("Group16to8").child(0).child(0).child(0));
    waitFor("UI_Lineup");
    waitForText(first.richPlayer1()->playerInfo().name);
    closeWindow();
    tap("BtnText");
    waitUntil([] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); }, "the replay");
    settle();
    formationSteps::expectTheFormationDown(*this);
    EXPECT_EQ(server.requests<cs_request_type::lookup_replay>().at(0).guid, first.replayId());
}

}  // namespace
}  // namespace legions
