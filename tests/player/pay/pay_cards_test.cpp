/*
 * Drives the pay cards through the running game, with each test first setting the server's player,
 * then logging in, and only then acting by taps or by calling the request itself. The month_timer
 * has to be set before the login, because the client's count of days is read right after it.
 * Outcomes are read from the client's PayCardState, from the diamonds held and from the requests
 * that reached the server.
 */
#include "platform/sdk/for_sdk.h"
#include "player/pay/buy_tips_data.h"
#include "player/pay/pay_records.h"
#include "player/player_targets.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "town/town_hooks.h"

namespace legions {
namespace {

constexpr uint32_t kDay = 86400;

class PayCardsJourney : public Journey {
protected:
    void SetUp() override { server.player().state.diamond_real = 0; }

    static const PayCardState& cards() { return player().feature<PayRecords>().payCardState; }
};

TEST_F(PayCardsJourney, TheMonthCardsButtonClaimsTheDaysRewardOnce) {
    // Two days and a minute read as 3 days, since a day that has begun counts in full. The extra
    // minute keeps the timer above two whole days while the test runs; without it the count would
    // fall to 2.
    server.player().state.month_timer = server.player().timer(2 * kDay + 60);
    logIn();
    EXPECT_EQ(cards().CurrentDays(), 3u);
    EXPECT_TRUE(TownHooks::isMonthCard());

    const uint32_t diamonds = player().getResourceValue(E_g_res_type::diamond);
    tap(forceGuide::getName_MainButton_Button(E_g_function::get_month_card));
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), diamonds + 100);
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::get_month_card)));

    // The button is gone by now, so the second claim calls the request directly. An empty optional
    // does not equal false, so the check also fails if no answer has come by the time the call
    // returns.
    std::optional<bool> again;
    PayCardState::payCardDailyRwd([&](const Verdict& verdict) { again = verdict.done(); }, PayCardState::kMonthCard);
    EXPECT_EQ(again, false);
}

TEST_F(PayCardsJourney, NoButtonWithoutACardAndNoRequestForAnUnknownCard) {
    logIn();
    EXPECT_EQ(cards().CurrentDays(), 0u);
    EXPECT_FALSE(isShown(forceGuide::getName_MainButton_Button(E_g_function::get_month_card)));
    std::optional<Verdict> answer;
    PayCardState::payCardDailyRwd([&](const Verdict& verdict) { answer = verdict; }, 3);
    settle();
    ASSERT_TRUE(answer.has_value()) << "a refusal is an answer too";
    EXPECT_TRUE(answer->refused());
    EXPECT_TRUE(server.requests<cs_request_type::pay_card_daily_rwd>().empty());
}

TEST_F(PayCardsJourney, ABoughtCardRunsItsDaysAndAddsThemToOneThatRuns) {
    // One running day and the 30 of the bought card make the 31 expected below. A replaced timer
    // would give 30.
    server.player().state.month_timer = server.player().timer(kDay);
    logIn();
    const g_pay_card& card = g_pay_card_k.at(PayCardState::kMonthCard);
    confirmThenBuy(card.currency_symbol, card.currency, card.use_voucher, [](bool withVouchers) {
        ForSDK::payRequest({}, PayCardState::kMonthCard, cs_pay_type::card, withVouchers);
    });
    waitFor("UI_BuyTips");
    waitForText("$4.99");
    tap("UI_BuyTips/money");
    dismissLoot();
    EXPECT_EQ(cards().CurrentDays(), 31u);
    EXPECT_EQ(player().diamondReal(), 300u);
}

}  // namespace
}  // namespace legions
