// The player's operations that no window offers yet.
#include "core/text/string_util.h"
#include "engine/platform/browser.h"
#include "localserver/features/activities/activities.h"
#include "platform/sdk/sdk_system_message.h"
#include "player/functions/func_util.h"
#include "player/identity/player_equipment.h"
#include "player/pay/pay_records.h"
#include "player/pay/privilege_state.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

// Calls the features' methods directly and judges them by their callbacks, by the client's state
// and by what the server holds or was asked.
class PlayerOperations : public Journey {
protected:
    /// Runs an operation whose callback takes a flag or an error code first, and tells whether it succeeded.
    template <class Operation>
    bool succeeds(Operation operation) {
        // Stays empty until the callback runs, which tells an answer of failure from no answer
        // yet. It is captured by reference, so this method must not return before the callback has
        // come; the wait below sees to that.
        std::optional<bool> outcome;
        operation([&](auto answer, const auto&...) {
            // The answer is taken by value, so its type is the plain one even when the operation
            // passes a const reference. A flag is used as it is, a Verdict is asked whether it is
            // done, and anything else is compared with cs_error::ok. Further arguments are
            // ignored.
            if constexpr (std::is_same_v<decltype(answer), bool>) {
                outcome = answer;
            } else if constexpr (std::is_same_v<decltype(answer), Verdict>) {
                outcome = answer.done();
            } else {
                outcome = answer == cs_error::ok;
            }
        });
        waitUntil([&] { return outcome.has_value(); });
        return *outcome;
    }
};

TEST_F(PlayerOperations, ASecondHatTakesThePlaceOfTheFirst) {
    logIn();
    const auto& wardrobe = player().feature<PlayerEquipment>();
    // Asks for the worn pieces at each call, so it follows the changes; with no hat on, the result
    // is empty, as the last check expects.
    const auto wornHat = [&] { return wardrobe.EquipedEquips()[E_g_player_equipment_type::headwear]; };
    for (const uint16_t hat : {1, 2}) {
        // The second round puts on hat 2 while hat 1 is still worn, with no removal between them,
        // and only hat 2 may then be found in the slot.
        EXPECT_TRUE(succeeds([&](auto done) { wardrobe.BuyPlayerEquipment(hat, done); }));
        EXPECT_TRUE(succeeds([&](auto done) { wardrobe.EquipEquipment(hat, done); }));
        EXPECT_EQ(wornHat()->equipStat().id, hat);
    }
    // Hat 1 is off but still owned, so buying it again fails.
    EXPECT_FALSE(succeeds([&](auto done) { wardrobe.BuyPlayerEquipment(1, done); }));
    EXPECT_TRUE(succeeds([&](auto done) { wardrobe.UnEquipEquipment(2, done); }));
    EXPECT_FALSE(wornHat());
}

TEST_F(PlayerOperations, APieceDearerThanWhatIsHeldIsRefusedUnsent) {
    // One diamond below the price is the closest case that must be refused. The other diamond
    // balance is emptied too, so that it cannot make up for the missing one.
    const g_player_equipment& hat = g_player_equipment_k.at(1);
    server.player().state.diamond = hat.cost_res_num - 1;
    server.player().state.diamond_real = 0;
    logIn();
    std::optional<Verdict> told;
    player().feature<PlayerEquipment>().BuyPlayerEquipment(hat.id, [&](const Verdict& verdict) { told = verdict; });
    settle();
    ASSERT_TRUE(told && told->refused());
    EXPECT_EQ(told->refusal().lackingCurrency(), E_g_res_type{hat.cost_res_type});
    // No request counted means that the client refused on its own, before asking the server.
    EXPECT_EQ(server.requestCount(cs_request_type::buy_playerEquipment), 0);
}

TEST_F(PlayerOperations, PaidRewardsAreClaimedOnce) {
    cs_player_state& account = server.player().state;
    account.pay_rwd_status_first = cs_pay_rwd_status::can_get;
    account.unlimited_privileges = {.is_superGm = true, .is_unlimited_privileges = true};
    // Counts on the server the heroes with the id that the reward table names for the first
    // payment. The id is read from the tables, so the test holds when the reward is changed for
    // another hero.
    const auto heroesOfTheFirstPayment = [&] {
        const auto rewards = static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::payRwd_first_rewards_id));
        return std::ranges::count(server.player().state.heros, g_rewards_k.at(rewards, 1).reward_id, &cs_hero::id);
    };
    // The account may already own such a hero, so the later check compares with this number plus
    // one and not with 1.
    const auto heroesBefore = heroesOfTheFirstPayment();
    logIn();
    const auto& paid = player().feature<PayRecords>();
    // The first round must succeed with all three claims and the second must fail with the same
    // three, so a claim that could be repeated shows up at once.
    for (const bool isFirstTry : {true, false}) {
        EXPECT_EQ(succeeds([&](auto done) { paid.buyVipBox(done, 1); }), isFirstTry);
        EXPECT_EQ(succeeds([&](auto done) { paid.PayRwdGet(cs_pay_rwd_type::first, done); }), isFirstTry);
        EXPECT_EQ(succeeds([](auto done) {
                      PrivilegeState::getPrivilegeRewards(PrivilegeState::RewardType::double_rewards_will_get, done);
                  }),
                  isFirstTry);
    }
    EXPECT_EQ(paid.canBuyVipBox(1), PayRecords::E_CanBuyVipBox::AlreadyBuyBox);
    EXPECT_TRUE(paid.PayRwdGotFirst());
    EXPECT_EQ(heroesOfTheFirstPayment(), heroesBefore + 1) << "the claim gives the first payment's reward, once";
    EXPECT_EQ(player().feature<PrivilegeState>().m_CurrentPrivilege(), PrivilegeState::RewardType::double_rewards_got);
}

TEST_F(PlayerOperations, APackageShowsTheRechargeBonusUntilItIsPaidInTheRun) {
    constexpr auto kBonus = E_g_activity_type::recharge_once_reward_activity;
    logIn();
    const auto& packages = player().feature<PayRecords>().payStates;
    // This reference is kept through the pushes and the new run, so the later checks rely on the
    // package's state being updated in place and not replaced by a new object.
    const PayState& first = *packages.at(1);
    ASSERT_NE(first.gPay(), nullptr);
    EXPECT_EQ(first.gPay()->id, 1);
    EXPECT_TRUE(first.isShowActivity());

    // Package 1 is reported as paid, and 99 is an id without a package. Package 2 is left alone to
    // show that the push touches only the one it names.
    server.player().push<cs_s_push_type::recharge_once_reward_activity_update>({1});
    server.player().push<cs_s_push_type::recharge_once_reward_activity_update>({99});
    wait(1);
    EXPECT_FALSE(first.isShowActivity());
    EXPECT_TRUE(packages.at(2)->isShowActivity());
    EXPECT_FALSE(packages.contains(99)) << "a push for an unknown package makes none";

    localserver::renewActivity(server.world(), kBonus);
    wait(1);
    EXPECT_TRUE(first.isShowActivity()) << "a new run pays the bonus once more";
    // Package 2 was never paid, so it loses its bonus only because the activity has ended.
    localserver::closeActivity(server.world(), kBonus);
    wait(1);
    EXPECT_FALSE(packages.at(2)->isShowActivity());
}

TEST_F(PlayerOperations, TheQuestionnairesAddressCannotBeBentByTheUserId) {
    logIn();
    // The id holds an ampersand, which would begin a new parameter if it were put into the address
    // as it is. The expected address has it as %26, while the sign is the MD5 of the unescaped id
    // with its suffix.
    SDKSystemMessage::createInstance().receive("_login", R"({"result":"success","userId":"a&b","token":"t"})");
    std::string opened;
    const auto browser = browserStandIn.fill([&](const auto& address) { opened = address; });
    FuncUtil::OpenWindowByFunctionType(E_g_function::questionnaire);
    EXPECT_EQ(opened, "http://localhost/questionnaire?uid=a%26b&sign=" + StringUtil::ToMD5("a&bsample"));
}

}  // namespace
}  // namespace legions
