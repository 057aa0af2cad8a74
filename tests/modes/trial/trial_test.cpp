/*
 * Walks through the trial window as a player does: doors, panels, a scored battle, a sweep, closed
 * days, locked doors and a lost connection. The fixture fixes the device clock on a Wednesday
 * before the login, and tests that need another day or player change the clock or the server's
 * state before logging in too. From the window a door leads to its panel, the panel to the
 * formation screen and that to the battle, so the steps must keep this order and wait for one
 * screen before tapping on the next. Results are read from the client's trial state and from the
 * requests the server received.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/text/strings.h"
#include "base/text/unicode.h"
#include "battle/runtime/battle_mgr.h"
#include "core/time/device_clock.h"
#include "engine/text/label.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen_query.h"
#include "localserver/features/player/progress.h"
#include "modes/modes_targets.h"
#include "modes/trial/trial_open_data.h"
#include "modes/trial/trial_state.h"
#include "player/player_targets.h"
#include "support/engine/missing_texts.h"
#include "support/game/as_newly_opened.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"

namespace legions {
namespace {

using namespace formationSteps;
using Type = E_g_trial_type;

/// The test server's day: the treasure trial is closed.
constexpr DateTime kWednesday{2024, 3, 6, 12};

class TrialJourney : public Journey {
protected:
    TrialJourney() { DeviceClock::set(kWednesday); }
    // Gives the device its own clock back, so the fixed day does not reach later tests.
    ~TrialJourney() override { DeviceClock::set(std::nullopt); }

    static TrialState& trial(Type type) { return player().feature<TrialStates>().of(type); }

    void enterTheTrials() { openFromTheWorldMap(E_g_function::trial, "UI_Trial"); }

    /// The words of each line in which the label that shows this text lays it out.
    static std::vector<std::string> wordsOfTheLinesShowing(const std::string& text) {
        for (const TextOnScreen& shown : shownTexts(nullptr)) {
            if (shown.text != text) continue;
            // Line bounds count characters, not bytes, so the text is cut in UTF-32 and turned
            // back afterwards.
            const std::u32string characters = toUtf32(text);
            std::vector<std::string> words;
            for (const TextLine& line : shown.node->find<Label>()->layout().lines) {
                const std::string lineText =
                    toUtf8(std::u32string_view(characters).substr(line.first, line.end - line.first));
                // Splitting line by line exposes a broken word: "Thurs" at one line's end and
                // "day" on the next give two entries, which no longer match the words of the whole
                // text.
                for (std::string& word : splitWords(lineText)) words.push_back(std::move(word));
            }
            return words;
        }
        ADD_FAILURE() << "no label shows " << text;
        return {};
    }

    // Tapping toggles as well as opens, so callers must know which door is open. Any type but
    // money and hero ends up at the experience door.
    void openTheDoor(Type type) {
        tap(type == Type::money  ? forceGuide::getName_Trial_OpenBtn("money")
            : type == Type::hero ? std::string("m_HeroDoor")
                                 : std::string("m_ExpDoor"));
        // Gives the door time to move before a panel or button on it is looked for.
        wait(1);
    }
};

TEST_F(TrialJourney, EachDoorTellsItsAttemptsFromTheWindowsFirstFrame) {
    logIn();
    goToTheWorldMap();
    tap(forceGuide::getName_MainButton_Button(E_g_function::trial));
    waitFor("UI_Trial/m_Count");
    // Checked as soon as the count exists, without settling first, so a text filled in later would
    // be caught as missing.
    EXPECT_THAT(missingTextsOnScreen(), testing::IsEmpty());
    EXPECT_THAT(textOf("m_Count"), testing::StartsWith("Attempts today: "));
}

TEST_F(TrialJourney, TheMoneyDoorLeadsToAScoredBattleAndThePassedDifficultyIsSweptAfterwards) {
    // With nothing passed beforehand, the record of 1 further down can come only from this battle.
    server.player().state.trials.clear();
    logIn();
    enterTheTrials();
    waitForText("Open every day");
    openTheDoor(Type::money);
    waitForText("Money Trial");

    const uint32_t money = player().playerMoney();
    tap(forceGuide::getName_Trial_BattleStartBtn(1));
    waitForFormation(*this);
    startBattle(*this);
    BattleField& field = enterTheBattle(*this);
    tap("m_Auto");
    awaitTheResult(*this, field);
    const auto reports = server.requests<cs_request_type::battle_result_trial>();
    ASSERT_EQ(reports.size(), 1u);
    waitFor("m_CotinueBtn");
    EXPECT_THAT(visibleTexts(), testing::Contains(testing::StartsWith("Plundered"))) << "the score line's figure";
    tap("m_CotinueBtn");
    // The battle has to be gone before money, record and attempts are read and the trial window is
    // awaited.
    waitUntil([] { return !BattleMgr::inst(); }, "the way out");
    settle();
    EXPECT_GT(player().playerMoney(), money) << "the base rewards at least";
    EXPECT_EQ(trial(Type::money).recordIndex(), 1);
    EXPECT_EQ(trial(Type::money).times(), 1);

    waitFor("UI_Trial");
    settle();
    // The window that comes back after a battle must match one opened afresh with the money trial.
    expectAsNewlyOpened(*this, "UI_Trial", Trialdata(Type::money), [this] { openTheDoor(Type::money); });
    // A tap on an open door may close it again, so the door is tapped only when its start button
    // cannot be reached.
    if (!canTap(forceGuide::getName_Trial_BattleStartBtn(1))) openTheDoor(Type::money);
    waitForText("Sweep");
    // Read again after the battle's reward, so that the wait below reacts to the sweep's money
    // alone.
    const uint32_t before = player().playerMoney();
    tapText("Sweep");
    waitUntil([&] { return player().playerMoney() > before; }, "the sweep's money");
    EXPECT_EQ(server.requests<cs_request_type::battle_sweep_trial>().size(), 1u);
    // The battle and the sweep each used one attempt.
    EXPECT_EQ(trial(Type::money).times(), 2);
}

TEST_F(TrialJourney, AClosedDayShowsTheOpenDaysAndNoAttemptLeftIsTold) {
    // The first difficulty counts as passed, so the missing attempts are what stands in the way.
    server.player().state.trials = {{.type = static_cast<uint8_t>(Type::exp), .index = 1}};
    logIn();
    enterTheTrials();
    openTheDoor(Type::hero);
    waitForText("Closed today");
    waitForText("Tuesday, Thursday, Saturday, Sunday");

    // Changes the count on the server while the window is open; the push and the settling bring it
    // to the client before the door is tapped.
    localserver::countersToday(server.player()).trial_exp_times = 2;
    localserver::pushCounters(server.player());
    settle();
    openTheDoor(Type::exp);
    waitForText("Experience Trial");
    tap(forceGuide::getName_Trial_BattleStartBtn(1));
    waitForText("You have no fights left here today.");
    EXPECT_TRUE(server.requests<cs_request_type::battle_sweep_trial>().empty());
}

// The door reads the device's day, which opens the treasure trial; the server keeps its own, a Wednesday, and refuses
// the battle: the player reads that the trial is closed today and when it opens.
TEST_F(TrialJourney, ABattleThatTheServersDayRefusesTellsTheDaysTheTrialOpens) {
    // A Tuesday, which replaces the fixture's Wednesday before the login; the server's day does
    // not move with it.
    DeviceClock::set(DateTime{2024, 3, 5, 12});
    server.player().state.trials.clear();
    logIn();
    enterTheTrials();
    openTheDoor(Type::hero);
    waitForText("Treasure Trial");
    tap(forceGuide::getName_Trial_BattleStartBtn(1));
    waitForFormation(*this);
    startBattle(*this);
    const std::string closed = "This trial is closed today. It opens again on Tuesday, Thursday, Saturday, Sunday.";
    waitForText(closed);
    EXPECT_EQ(wordsOfTheLinesShowing(closed), splitWords(closed)) << "no line breaks inside a word";
    // The request did go out, so the refusal is the server's and not a check of the device's day.
    EXPECT_EQ(server.requests<cs_request_type::battle_start_trial>().size(), 1u);
    // A battle manager may exist or not at this point; what counts is that no battle field
    // finished its setup.
    EXPECT_FALSE(BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished()) << "no battle";
}

// On this day the treasure door shows its open days, the others their difficulties; every panel lies on its door and
// leaves the strips of the other doors free to be tapped.
TEST_F(TrialJourney, EachDoorsPanelStandsOnTheOpenDoorAndLeavesTheOthersFree) {
    logIn();
    enterTheTrials();
    const std::string moneyDoor = forceGuide::getName_Trial_OpenBtn("money");
    // Pairs a door with the panel expected on it. The closed panel belongs to the hero door
    // because of the fixture's Wednesday.
    const std::map<Type, std::pair<std::string, std::string>> doors{{Type::hero, {"m_HeroDoor", "m_ClosedPanel"}},
                                                                    {Type::money, {moneyDoor, "m_Panel"}},
                                                                    {Type::exp, {"m_ExpDoor", "m_Panel"}}};
    for (const auto& [type, names] : doors) {
        SCOPED_TRACE(names.first);
        openTheDoor(type);
        wait(1);
        // Measured anew for the door that is open now, as the bounds of doors and panel depend on
        // it.
        const Rect door = UiRect::of(waitFor(names.first)).worldBounds();
        const Rect panel = UiRect::of(waitFor(names.second)).worldBounds();
        EXPECT_GE(panel.x, door.x);
        EXPECT_LE(panel.xMax(), door.xMax());
        for (const auto& [other, otherNames] : doors) {
            if (other == type) continue;
            // The other doors are measured in the same state, so an overlap means the panel covers
            // a place the player has to tap.
            const Rect strip = UiRect::of(waitFor(otherNames.first)).worldBounds();
            EXPECT_FALSE(strip.overlaps(panel)) << otherNames.first << " lies under the panel";
        }
    }
}

TEST_F(TrialJourney, ALockedDoorTellsItsLevelAndLeadsBackToTheOverviewOnlyFromAnOpenDoor) {
    // Level 13 is enough for the money trial but short of 14 for experience and 16 for the hero
    // door.
    server.player().state.player_info.level = 13;
    logIn();
    open("UI_Trial");
    wait(1);
    waitForText("Opens at level 16");
    openTheDoor(Type::hero);
    EXPECT_FALSE(isShown("m_Panel")) << "a locked door opens nothing";
    EXPECT_FALSE(isShown("m_ClosedPanel"));

    openTheDoor(Type::money);
    waitForText("Money Trial");
    // The same kind of locked door acts differently here: with the money door open, the tap closes
    // its panel instead of doing nothing.
    openTheDoor(Type::exp);
    EXPECT_FALSE(isShown("m_Panel")) << "back to the overview";
    waitForText("Opens at level 14");
}

TEST_F(TrialJourney, AStartWhoseAnswerIsLostLeavesTheBattleAfterTheReconnection) {
    server.player().state.trials.clear();
    logIn();
    enterTheTrials();
    openTheDoor(Type::money);
    tap(forceGuide::getName_Trial_BattleStartBtn(1));
    waitForFormation(*this);
    // The start is sent but its answer never arrives, so the client is left waiting until the
    // reconnection.
    loseTheAnswer(cs_request_type::battle_start_trial, [&] { startBattle(*this); });
    reconnectByTheBox();
    expectTheBattleLeft(*this);
    EXPECT_EQ(trial(Type::money).times(), 0) << "nothing was fought";
}

}  // namespace
}  // namespace legions
