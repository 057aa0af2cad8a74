// The turnplate's page by taps against the local server: the ring rolls to the prize won, the day's spins count down,
// the lists show the wins newest first, and a spin too many is refused before it is sent.
#include "activities/events/turnplate/new_turnplate.h"
#include "localserver/world/player.h"
#include "support/game/journey.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Request = cs_request_type;

/// The benefits' window open at the turnplate.
class TurnplateJourney : public Journey {
protected:
    // The win put in here comes before any login, so each of these journeys starts with one own
    // record; the spin test relies on it when it counts.
    void SetUp() override {
        startManager();
        server.player().state.new_turnplate_self_records = {{1, 121, 1}};
    }

    // The day's count is changed after the login and pushed, so the client learns it as an update,
    // and the page is opened only after that. With used at 3 the page reads 0/3, with the default
    // 3/3.
    void openThePage(uint8_t used = 0) {
        logIn();
        localserver::Player& held = server.player();
        held.state.daily_calendar.new_turnplate_times = used;
        held.push<cs_s_push_type::daily_calendar_update>(held.state.daily_calendar);
        tap(forceGuide::getName_MainButton_Button(E_g_function::benefit));
        waitFor("UI_Benefit");
        tap("tab_new_turnplate");
        settle();
    }

    NewTurnplate& turnplate() { return player().feature<NewTurnplate>(); }
};

TEST_F(TurnplateJourney, ASpinRollsToThePrizeAndPaysOnceTheRingStops) {
    openThePage();
    EXPECT_EQ(textOf("remainingText"), "Spins left today: 3/3");
    tap("RollButton");
    waitUntil([this] { return isShown("RollBlock"); }, "the roll");
    // Two laps and more: 15 steps of 0.05 s, 15 of 0.1 s, the rest of 0.15 s, and a pause on the prize.
    wait(2.5f);
    // The first 30 steps take 15 × 0.05 + 15 × 0.1 = 2.25 s, so 2.5 s after the block appears the
    // ring is still in its slow steps, with taps blocked and the prize held back.
    EXPECT_TRUE(isShown("RollBlock"));
    EXPECT_FALSE(isShown("UI_Loot")) << "the prize waits for the ring";
    dismissLoot();
    EXPECT_FALSE(isShown("RollBlock"));
    EXPECT_FALSE(isShown("HighlightIcon"));
    EXPECT_EQ(textOf("remainingText"), "Spins left today: 2/3");
    // One record from SetUp and one from this spin.
    EXPECT_EQ(turnplate().RecordDatas().size(), 2u);

    tapText("Mine");
    settle();
    // New wins are added at the back of the data, so back() is the spin just made, not the record
    // from SetUp.
    const cs_new_turnplate_self_record& won = turnplate().RecordDatas().back();
    EXPECT_TRUE(showsText("You won " + std::to_string(won.reward_num) + " ×"));
}

TEST_F(TurnplateJourney, TheOwnWinJoinsEveryonesListAndTheMarqueeInWords) {
    openThePage();
    const std::string name = server.player().state.player_info.name;
    // The own record from SetUp belongs to the player's list alone, so it must not show up among
    // everyone's wins.
    EXPECT_FALSE(showsText(name + " won")) << "no win of his yet";
    tap("RollButton");
    dismissLoot();
    waitUntil([&] { return showsText(name + " won"); }, "the win on the open list of everyone");
    waitUntil([&] { return textOf("message").starts_with(name + " won "); }, "the marquee");
    EXPECT_TRUE(textOf("message").ends_with(" on the Lucky Wheel!")) << textOf("message");
}

TEST_F(TurnplateJourney, TheServersListShowsTheBotsNewestFirst) {
    server.moveTo("daily reset", "reset");
    openThePage();
    std::vector<cs_new_turnplate_record> records;
    turnplate().Record([&](const Verdict&, const std::vector<cs_new_turnplate_record>& list) { records = list; });
    waitUntil([&] { return !records.empty(); }, "the server's wins");
    // The answer runs from the oldest win to the latest, so back() is the one that the page puts
    // at the top.
    EXPECT_TRUE(showsText(records.back().player_name + " won")) << "the newest first";
}

TEST_F(TurnplateJourney, TheListOfANewServerHoldsTheBotsEarlierWins) {
    openThePage();
    const std::string name = server.player().state.player_info.name;
    std::vector<std::string> rows;
    for (Node* row : findAll("fullService/desc")) {
        for (const std::string& text : visibleTexts(*row)) rows.push_back(text);
    }
    // This counts visible texts, not nodes, so it also holds each row to a single text: a second
    // text in one description would raise the number above five.
    EXPECT_EQ(rows.size(), 5u) << "a player of a server just come up sees company on the list of everyone";
    for (const std::string& row : rows) EXPECT_THAT(row, testing::Not(testing::StartsWith(name))) << row;
}

TEST_F(TurnplateJourney, NoSpinLeftIsToldAndSendsNothing) {
    openThePage(3);
    EXPECT_EQ(textOf("remainingText"), "Spins left today: 0/3");
    tap("RollButton");
    waitForText("No spins are left today.");
    // The refusal has been waited for by now, so a count of zero means the tap was handled without
    // a request, not that the request was still to come.
    EXPECT_EQ(server.requestCount(Request::new_turnplate_lottery), 0);
}

TEST_F(TurnplateJourney, ALostAnswerLowersTheWaitingScreen) {
    openThePage();
    tapWithTheAnswerLost("RollButton", Request::new_turnplate_lottery);
}

}  // namespace
}  // namespace legions
