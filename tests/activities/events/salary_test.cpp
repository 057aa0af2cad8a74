// The salary: its checks, today's draws against those of an earlier day, and its page in the benefits, by taps.
#include "activities/events/salary/salary.h"

#include "activities/hub/hub_hints.h"
#include "base/text/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/player/progress.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "support/game/told.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/hints/hint_mgr.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

using Request = cs_request_type;

/// A player of level 20 with the VIP level 1, who may draw three times a day, and 100 diamonds.
class SalaryJourney : public Journey {
protected:
    // The fixture writes the server's record and leaves the login to each test, because most tests
    // still change VIP level, purse or draw counters first. What a test sets before logIn() is
    // what the client starts from. Level 20 has to stay as it is, since price() and the table rows
    // that the tests edit are all keyed by it.
    void SetUp() override {
        startManager();
        held().state.player_info.level = 20;
        held().state.player_info.vip = 1;
        held().state.diamond = 100;
        held().state.diamond_real = 0;
        held().state.salary_list = {};
        held().state.salary_boxes = {};
        held().state.daily_appointed = {};
    }

    // The server's record of the player, against which the client's view in salary() is set.
    // Writing here after the login tells the client nothing by itself; a later change goes through
    // push().
    localserver::Player& held() { return server.player(); }
    static Salary& salary() { return player().feature<Salary>(); }

    /// Today's counters with so many draws made.
    void drawnToday(uint8_t times) { localserver::countersToday(held()).salary_times = times; }

    // Needs a login first, for it starts from the main screen's benefit button. The final settle()
    // lets the tab's page come to rest, so that texts and buttons can be read straight after the
    // call.
    void openSalary() {
        tap(forceGuide::getName_MainButton_Button(E_g_function::benefit));
        waitFor("UI_Benefit");
        tap("tab_salary");
        settle();
    }

    // The table is read at the time of the call, so a row that a test has put is priced as
    // changed. The table's last row is draw 10, which is why the tests price draws 11 and 12 with
    // price(10). The figure says nothing of the currency: with draw 2 asking coins, price(2) is a
    // sum of coins.
    static uint32_t price(uint8_t times) { return g_salary_level_k.at(20, times).need_res_value; }
};

// One call of the check: `drawn` is what the day has already used up and `times` what is asked
// now. The two purses are apart, and the real diamonds count toward the price when `realAllowed`
// is set.
struct CheckCase {
    std::string what;
    uint8_t drawn;
    uint8_t vip;
    uint32_t diamonds;
    uint8_t times;
    bool realAllowed;
    uint32_t diamondsReal;
    salary_is_ok expected;
};

class SalaryChecks : public SalaryJourney, public testing::WithParamInterface<CheckCase> {};

// The cases fix the order of the reasons as well as the reasons. Five asked at VIP 1 with no
// diamonds breaks three rules and reads no_enough_time, so the day's count comes before the price.
// Two asked after one draw cost 10 + 20 = 30: with 29 the price is told, and with 30 the VIP
// level, so the price comes before the level. Five from the start cost 0 + 10 + 20 + 30 + 50 =
// 110, which 100 misses and 110 meets exactly.
TEST_P(SalaryChecks, TellTheFirstReasonADrawCannotBeSent) {
    const CheckCase& c = GetParam();
    drawnToday(c.drawn);
    held().state.player_info.vip = c.vip;
    held().state.diamond = c.diamonds;
    held().state.diamond_real = c.diamondsReal;
    logIn();
    EXPECT_EQ(salary().check_GetSalaryRwd(c.times, c.realAllowed), c.expected) << c.what;
}

// VIP 1 allows 3 draws a day, VIP 4 six; five at once need VIP 3. Draws 2 to 6 cost 10, 20, 30, 50 and 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, SalaryChecks,
    testing::Values(CheckCase{"none asked", 0, 1, 100, 0, false, 0, salary_is_ok::no},
                    CheckCase{"the first draw is free", 0, 1, 0, 1, false, 0, salary_is_ok::ok},
                    CheckCase{"no draws left", 3, 1, 100, 1, false, 0, salary_is_ok::no_enough_time},
                    CheckCase{"two draws priced together", 1, 1, 29, 2, false, 0, salary_is_ok::no_enough_resource},
                    CheckCase{"two below the VIP level", 1, 1, 30, 2, false, 0, salary_is_ok::no_enough_vip},
                    CheckCase{"five beyond the day's three", 0, 1, 0, 5, false, 0, salary_is_ok::no_enough_time},
                    CheckCase{"five at VIP 4, short", 0, 4, 100, 5, false, 0, salary_is_ok::no_enough_resource},
                    CheckCase{"five at VIP 4 in real diamonds", 0, 4, 0, 5, true, 110, salary_is_ok::ok},
                    CheckCase{"five at VIP 4", 0, 4, 110, 5, false, 0, salary_is_ok::ok}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Two draws at half of what 32 bits hold cost more than they hold together: more than anyone has, where a narrower
// sum wrapped round to nothing and sent draws that the server refuses.
TEST_F(SalaryJourney, DrawsWhosePricesPassWhatIsHeldTogetherAreMoreThanAnyoneHas) {
    // Draws 2 and 3 are the ones the check will add up, because one draw is counted as made below.
    for (const uint8_t times : {2, 3}) {
        g_salary_level row = g_salary_level_k.at(20, times);
        // 2147483648 twice is 4294967296, which is exactly 0 in 32 bits; the sum has to be formed
        // in a wider type to be seen as too much.
        row.need_res_value = 1u << 31;
        g_salary_level_k.put(row);
    }
    drawnToday(1);
    // VIP 4 allows six draws a day, so two more after the first fit into the count and the price
    // is what decides.
    held().state.player_info.vip = 4;
    logIn();
    EXPECT_EQ(salary().check_GetSalaryRwd(2, false), salary_is_ok::no_enough_resource);
}

// The server's list still holds two draws while today's counters are empty. The client has to go
// by the counters: it reads no draws, no money and no first draw. After one draw the list's second
// entry, 9000, must still stay out of the total.
TEST_F(SalaryJourney, AnEarlierDaysDrawsCountForNothingUntilTodaysReplaceThem) {
    held().state.salary_list = {{1, 5000, false}, {2, 9000, true}};
    held().state.daily_appointed = {};
    logIn();
    EXPECT_EQ(salary().salaryTimes(), 0);
    EXPECT_EQ(salary().totalSalaryMoney(), 0u);
    EXPECT_EQ(salary().drawOfToday(1), nullptr);

    // Empty until the callback runs, so an answer that never comes fails the assertion below
    // instead of passing for ok.
    std::optional<cs_error> answer;
    salary().GetSalaryRwd(
        [&](const Verdict& verdict, const cs_rewards&) {
            // A refusal may carry no error code. The fallback turns it into an error all the same,
            // so that it cannot be taken for success.
            answer = verdict.done() ? cs_error::ok
                                    : verdict.refusal().error().value_or(cs_error::COMMON_TIPS_invalid_request);
        },
        1);
    settle();
    ASSERT_EQ(answer, cs_error::ok);
    EXPECT_EQ(salary().salaryTimes(), 1);
    // Asked for again after the draw: the same call gave null before it, though an entry for draw
    // 1 was in yesterday's list.
    const auto first = salary().drawOfToday(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(salary().totalSalaryMoney(), first->rewardMoney()) << "yesterday's second draw is not today's";
}

TEST_F(SalaryJourney, ABoxWhoseClaimHasRunOutReadsUnclaimedAndAPushForNoBoxIsPassedOver) {
    drawnToday(1);
    // The claim's countdown is a start and a length: begun 100 seconds ago for 50, it ran out 50
    // seconds ago. The flag beside it is still true, so a box that went by the flag alone would
    // read as claimed.
    held().state.salary_boxes = {{1, {server.world().now() - 100, 50}, true}};
    logIn();
    // The reference is used again after the push, so the update has to reach this very box; a box
    // replaced by a new object would leave it dangling.
    const auto& box = *salary().salaryBoxes().at(1);
    EXPECT_FALSE(box.isGet());
    EXPECT_EQ(box.CanGotBoxRwd(), SalaryBoxState::E_CanGotBoxRwd::OK);
    EXPECT_EQ(salary().salaryBoxes().at(2)->CanGotBoxRwd(), SalaryBoxState::E_CanGotBoxRwd::NotEnoughTimes);
    // Now the countdown starts at the present and has 600 seconds to go, so the same flag counts
    // and the claim is turned down before a request is sent.
    held().push<cs_s_push_type::salary_box_update>({1, {server.world().now(), 600}, true});
    settle();
    std::optional<std::string> told;
    box.GetBoxRwd(Told{&told});
    settle();
    EXPECT_EQ(told, "ui_failTips_salary_Got") << "claimed today, it is not claimed again";
    EXPECT_EQ(server.requestCount(Request::get_salary_box_reward), 0);
    // No box has the id 99. The size is compared with the table's afterwards, which shows that the
    // push neither adds a box nor upsets the list.
    held().push<cs_s_push_type::salary_box_update>({99, {server.world().now(), 600}, true});
    settle();
    EXPECT_EQ(salary().salaryBoxes().size(), g_salary_box_k.size());
}

// The bar fills in proportion to the draws, so a box has to stand at its share of the largest
// need. With a goal of 12 and a bar 400 wide, a box for 3 draws would have to cover the point 100
// from the left end.
TEST_F(SalaryJourney, EachBoxStandsWhereTheBarFillsToWithItsDraws) {
    logIn();
    openSalary();
    uint32_t goal = 0;
    // The largest need is searched for, so the goal does not depend on which row comes last.
    for (const g_salary_box& row : g_salary_box_k) goal = std::max(goal, row.need_times);
    const Rect bar = UiRect::of(*find("GoldBar")).worldBounds();
    // Starting at the bar's left end holds the first box to the same rule as the others: it may
    // not reach out to the left. The rows have to come in the order of the boxes from left to
    // right for this to work.
    float previous = bar.x;
    for (const g_salary_box& row : g_salary_box_k) {
        const Rect box = UiRect::of(*find("box_" + std::to_string(row.id))).worldBounds();
        const float filledTo = bar.x + bar.width * static_cast<float>(row.need_times) / static_cast<float>(goal);
        // The two checks together ask that the filled end lie within the box, not that it meet the
        // box's middle, which leaves the boxes near the ends room to shift inwards.
        EXPECT_LE(box.x, filledTo) << "box " << int(row.id);
        EXPECT_GE(box.xMax(), filledTo) << "box " << int(row.id);
        EXPECT_GE(box.x, previous) << "box " << int(row.id) << " keeps clear of the one before";
        // For the box with the largest need the filled end is the bar's own end, so this limit and
        // the one above pin its right edge to within one unit of it.
        EXPECT_LE(box.xMax(), bar.xMax() + 1) << "box " << int(row.id);
        previous = box.xMax();
    }
}

TEST_F(SalaryJourney, ADrawFliesItsMoneyOpensTheFirstBoxAndTheBoxPays) {
    logIn();
    wait(1.1f);
    EXPECT_TRUE(HintMgr::Instance()->GetHintSystem<BenefitHint>()->child(E_g_activity_type::salary)->IsHint)
        << "nothing drawn today";
    openSalary();
    EXPECT_EQ(textOf("SalaryTimes"), "[3/3]");
    EXPECT_TRUE(isShown("Free"));
    EXPECT_FALSE(isShown("GetFiveSalary")) << "five at once need a higher VIP level";
    // Taken before the draw, so that the payment can be checked as a difference further down.
    const uint32_t coins = player().playerMoney();
    tap("GetSalary");
    // Waits for the first flying money instead of settling, since the flight is over by the time
    // things have settled and the checks of the burst and of the amount need it still in the air.
    waitFor("fly_0");
    EXPECT_TRUE(isShown("UI_SalaryActivity/ParticleSystem")) << "the draw bursts behind its money";
    EXPECT_EQ(textOf("fly_0"), fmt::format("+{} coins", salary().drawOfToday(1)->rewardMoney()));
    settle();
    wait(1.2f);
    EXPECT_FALSE(isShown("fly_0"));
    EXPECT_FALSE(isShown("UI_SalaryActivity/ParticleSystem")) << "the burst goes with the money";
    const auto draw = salary().drawOfToday(1);
    ASSERT_TRUE(draw);
    EXPECT_EQ(player().playerMoney(), coins + draw->rewardMoney());
    EXPECT_EQ(textOf("SalaryTimes"), "[2/3]");
    EXPECT_TRUE(isShown("Pay")) << "the second draw has a price";
    // One draw is made, so the price shown is that of the next one, draw 2: 10.
    EXPECT_EQ(textOf("needRes/m_count"), std::to_string(price(2)));

    EXPECT_TRUE(isShown("box_1/baiguang_effect1")) << "the box that the draw opened shines";
    EXPECT_FALSE(isShown("box_2/baiguang_effect1"));
    tap("box_2/BoxIcon");
    EXPECT_TRUE(isShown("BoxShow"));
    EXPECT_EQ(find("TittleBox")->get<Image>().sprite()->name(), g_salary_box_k.at(2).close_box)
        << "the popup shows the box as it stands";
    // The popup opens for a box that cannot be claimed yet, and its button can be tapped; the
    // count of requests shows that the refusal is made on the client.
    tap("BoxRwdBtn");
    EXPECT_EQ(server.requestCount(Request::get_salary_box_reward), 0) << "three draws are needed";
    // Box 2's popup has to go before box 1 can be tapped and opened in its place.
    tap("CloseBox");
    tap("box_1/BoxIcon");
    tap("BoxRwdBtn");
    dismissLoot();
    EXPECT_TRUE(salary().salaryBoxes().at(1)->isGet());
    // After the claim is answered and its loot dismissed, nothing may be left waiting, or the
    // screen would stay blocked.
    EXPECT_FALSE(UIDlgMgr::isWaiting());
}

TEST_F(SalaryJourney, WithNoDrawsLeftTheDrawSaysSoAndSendsNothing) {
    // All three of VIP 1's draws are used. The button still takes the tap, to tell the reason, and
    // the reason is found before anything is sent.
    drawnToday(3);
    logIn();
    openSalary();
    EXPECT_EQ(textOf("SalaryTimes"), "[0/3]");
    tap("GetSalary");
    waitForText("Not enough draws left today (0 left).");
    EXPECT_EQ(server.requestCount(Request::get_salary_reward), 0);
}

// Five asked where two are left: the words beside "[2/7]" say how many, where they said that none were.
TEST_F(SalaryJourney, FiveAskedWhereFewerAreLeftTellsHowManyAreAndSendsNothing) {
    // VIP 5 allows seven draws and the 2000 diamonds cover five, so the two draws left are the one
    // thing in the way.
    held().state.player_info.vip = 5;
    held().state.diamond = 2000;
    drawnToday(5);
    logIn();
    openSalary();
    EXPECT_EQ(textOf("SalaryTimes"), "[2/7]");
    tap("GetFiveSalary");
    waitForText("Not enough draws left today (2 left).");
    EXPECT_EQ(server.requestCount(Request::get_salary_reward), 0);
    // The refusal of five must leave the page usable: a single draw after it goes through, and the
    // count falls from two to one.
    tap("GetSalary");
    waitFor("fly_0");
    settle();
    EXPECT_EQ(textOf("SalaryTimes"), "[1/7]") << "one of the two is still drawn";
}

// Both draws look off once none is left, and only then: one left still lets five be asked, to be told how many.
TEST_F(SalaryJourney, TheLastDrawGreysDrawFiveAsItGreysDraw) {
    // Six of seven draws are used, so one tap leads from the last draw to none and both buttons
    // can be read on either side of it.
    held().state.player_info.vip = 5;
    held().state.diamond = 2000;
    drawnToday(6);
    logIn();
    openSalary();
    // A node without a UIComButton reads as not drawn off. The checks for true after the last draw
    // are therefore the ones that prove that the buttons were found.
    const auto drawnOff = [this](const std::string& name) {
        const Ref<UIComButton> button = find(name)->find<UIComButton>();
        return button && button->isDrawnOff();
    };
    ASSERT_TRUE(isShown("GetFiveSalary"));
    EXPECT_FALSE(drawnOff("GetSalary"));
    EXPECT_FALSE(drawnOff("GetFiveSalary"));
    tap("GetSalary");
    waitFor("fly_0");
    settle();
    EXPECT_EQ(textOf("SalaryTimes"), "[0/7]");
    EXPECT_TRUE(drawnOff("GetSalary"));
    EXPECT_TRUE(drawnOff("GetFiveSalary"));
    tap("GetFiveSalary");
    waitForText("Not enough draws left today (0 left).");
    // The one request is the single draw. The tap on five after it was answered on the client.
    EXPECT_EQ(server.requestCount(Request::get_salary_reward), 1);
}

// Seven of twelve draws are used, so five at once are draws 8 to 12. The shown price, the diamonds
// taken and the final count of twelve have to agree, with price(10) counted three times for draws
// 10, 11 and 12.
TEST_F(SalaryJourney, FiveDrawsCostTheirPricesTogetherAndBeyondTheTableTheLastPriceRepeats) {
    held().state.player_info.vip = 10;
    drawnToday(7);
    held().state.diamond = 2000;
    logIn();
    openSalary();
    ASSERT_TRUE(isShown("GetFiveSalary"));
    // Draws 8, 9 and 10 are in the table; the two beyond it cost what the tenth does.
    EXPECT_EQ(textOf("FiveRes/m_count"), std::to_string(price(8) + price(9) + 3 * price(10)));
    tap("GetFiveSalary");
    waitFor("fly_0");
    settle();
    EXPECT_EQ(salary().salaryTimes(), 12);
    EXPECT_EQ(player().diamond(), 2000 - (price(8) + price(9) + 3 * price(10)));
    EXPECT_EQ(textOf("SalaryTimes"), "[0/12]");
}

// VIP 10 allows twelve draws a day and the table has ten: the last two are offered, priced and paid as the tenth.
TEST_F(SalaryJourney, EveryDrawTheVipLevelAllowsIsOfferedPastTheTablesLast) {
    held().state.player_info.vip = 10;
    held().state.diamond = 5000;
    logIn();
    openSalary();
    ASSERT_EQ(salary().maxsalaryTimes(), 12);
    // Waits until the client counts the expected draws and then settles, so that the next button
    // is not tapped into a running draw. An assertion that fails in here leaves the lambda and not
    // the test, so the message names the draw at which it happened.
    const auto drawBy = [this](const std::string& button, uint8_t expected) {
        ASSERT_TRUE(isShown(button)) << "at draw " << int(salary().salaryTimes());
        tap(button);
        waitUntil([&] { return salary().salaryTimes() == expected; }, "the draws");
        settle();
    };
    drawBy("GetFiveSalary", 5);
    drawBy("GetFiveSalary", 10);
    EXPECT_EQ(textOf("SalaryTimes"), "[2/12]");
    // Ten draws are made, so the next is the eleventh, which has no row of its own; its price and
    // its pay are both read from row 10.
    EXPECT_EQ(textOf("needRes/m_count"), std::to_string(price(10)));
    EXPECT_EQ(textOf("SalaryMoney/m_count"), std::to_string(g_salary_level_k.at(20, 10).reward_money));
    drawBy("GetSalary", 11);
    drawBy("GetSalary", 12);
    EXPECT_EQ(textOf("SalaryTimes"), "[0/12]");
    // Begins with draws 11 and 12 at the tenth's price; the loop then adds rows 1 to 10, of which
    // the first costs nothing.
    uint32_t spent = 2 * price(10);
    for (uint8_t times = 1; times <= 10; ++times) spent += price(times);
    EXPECT_EQ(player().diamond(), 5000 - spent);
    for (uint8_t times = 11; times <= 12; ++times) {
        const auto draw = salary().drawOfToday(times);
        ASSERT_TRUE(draw) << int(times);
        // Whether a draw is doubled is left to chance here, so a doubled one is halved before it
        // is compared with the row's money.
        EXPECT_EQ(draw->rewardMoney() / (draw->isDouble() ? 2 : 1), g_salary_level_k.at(20, 10).reward_money);
    }
    EXPECT_TRUE(find("GetSalary")->get<UIComButton>().isDrawnOff());
    tap("GetSalary");
    waitForText("Not enough draws left today (0 left).");
}

// Draws whose rows ask different currencies cost each currency's own sum, as the server takes them: the five shown
// as the sum of all under the last row's currency asked 110 diamonds for 100 diamonds and 10 coins.
TEST_F(SalaryJourney, FiveDrawsOfTwoCurrenciesShowAndCostTheSumOfEach) {
    // Just the currency changes and the figure stays, so draw 2 now asks 10 coins where it asked
    // 10 diamonds.
    g_salary_level second = g_salary_level_k.at(20, 2);
    second.need_res_type = idOf(E_g_res_type::money);
    g_salary_level_k.put(second);
    held().state.player_info.vip = 4;
    held().state.diamond = 200;
    held().state.money = 5000;
    logIn();
    openSalary();
    ASSERT_TRUE(isShown("GetFiveSalary"));
    // Draws 1, 3, 4 and 5: 0 + 20 + 30 + 50 = 100 diamonds. Draw 2 is left out, for it is paid in
    // coins.
    const uint32_t diamonds = price(1) + price(3) + price(4) + price(5);
    std::vector<std::string> figures;
    // Each currency has a figure of its own. The comparison holds their number and order too:
    // diamonds first, then coins.
    for (Node* figure : findAll("GetFiveSalary/FiveRes")) figures.push_back(join(visibleTexts(*figure), " "));
    EXPECT_THAT(figures, testing::ElementsAre(std::to_string(diamonds), std::to_string(price(2))));
    tap("GetFiveSalary");
    waitFor("fly_0");
    settle();
    EXPECT_EQ(salary().salaryTimes(), 5);
    EXPECT_EQ(held().state.diamond, 200 - diamonds);
    // The salary is paid in the same coins that draw 2 costs, so both movements have to be in the
    // sum: 5000 less 10, plus what the five draws brought.
    EXPECT_EQ(held().state.money, 5000 - price(2) + salary().totalSalaryMoney());
}

TEST_F(SalaryJourney, AFiveDrawWhoseSecondIsDoubledFliesTwoMoneysAndTellsTheDouble) {
    startManager();
    // Takes chance out of the test: with 1 for draw 2 and 0 for the others, the second draw is
    // doubled and no other is.
    for (uint8_t times = 1; times <= 10; ++times) {
        g_salary_level row = g_salary_level_k.at(20, times);
        row.double_probability = times == 2 ? 1.0f : 0.0f;
        g_salary_level_k.put(row);
    }
    held().state.player_info.vip = 4;
    held().state.diamond = 200;
    // Yesterday's draws are still listed: the flight is of today's.
    held().state.salary_list = {{1, 1, false}, {2, 2, false}, {3, 3, false},
                                {4, 4, false}, {5, 5, false}, {6, 6, true}};
    logIn();
    openSalary();
    tap("GetFiveSalary");
    // The second money shows that the flight has got as far as the doubled draw, where it has to
    // stop. Yesterday's list, doubled at its sixth draw instead, would have let more of them fly.
    waitFor("fly_1");
    EXPECT_TRUE(isShown("fly_0"));
    EXPECT_FALSE(isShown("fly_2")) << "the draws after the doubled one do not fly";
    EXPECT_TRUE(isShown("Baoji"));
    ASSERT_TRUE(salary().drawOfToday(2));
    EXPECT_TRUE(salary().drawOfToday(2)->isDouble());
    EXPECT_EQ(salary().drawOfToday(6), nullptr);
    // Draws 3 to 5 do not fly but are paid like the others, so all five are added up, the second
    // one twice.
    uint32_t paid = 0;
    for (uint8_t times = 1; times <= 5; ++times)
        paid += g_salary_level_k.at(20, times).reward_money * (times == 2 ? 2 : 1);
    EXPECT_EQ(salary().totalSalaryMoney(), paid);
}

TEST_F(SalaryJourney, ShortOfDiamondsADrawOffersRealOnesAndADroppedAnswerLowersTheWaitingScreen) {
    drawnToday(1);
    // With one draw made the next costs 10. The common purse is empty and the real one holds 50,
    // so the draw is possible, but only once the player agrees to spend real diamonds.
    held().state.diamond = 0;
    held().state.diamond_real = 50;
    logIn();
    openSalary();
    tap("GetSalary");
    waitForText("You are short of diamonds.");
    tapText("Yes");
    settle();
    EXPECT_EQ(salary().salaryTimes(), 2);
    EXPECT_EQ(player().diamondReal(), 50 - price(2));

    // Draw 3 costs 20 and 40 real diamonds are left, so the question comes up again and agreeing
    // to it sends a request whose answer can be lost. Agreeing once does not cover the next draw.
    loseTheAnswer(Request::get_salary_reward, [&] {
        tap("GetSalary");
        waitForText("You are short of diamonds.");
        tapText("Yes");
    });
}

}  // namespace
}  // namespace legions
