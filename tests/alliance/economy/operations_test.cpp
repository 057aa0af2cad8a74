/*
 * Tests what the members do together: the task board, the buildings, the shop, and the salaries
 * and round boxes that go with them. A test typically asks the client's own check, sends the
 * request, settles and compares the client's state with the table's rows. Conditions such as debt,
 * rank, level or a spent daily count are set on the server's side and brought over by a push or a
 * reconnect. Where several reasons to refuse hold at once, the tests also fix which is told first.
 * Request counts show that a refused action was not sent.
 */
#include "alliance/economy/alliance_buildings.h"
#include "alliance/economy/alliance_tasks.h"
#include "alliance/economy/economy_journey.h"
#include "alliance/told.h"
#include "support/base/expected_error.h"

namespace legions {
namespace {

using Building = E_g_alliance_building_type;
using TaskType = E_g_alliance_task_type;
using Salary = E_g_alliance_salary_type;

// Adds the ways to the task board and the buildings, both parts of the client's alliance, and the
// two steps the tests share: taking a task and changing the veteran's rank.
class OperationsJourney : public EconomyJourney {
protected:
    static AllianceTasks& tasks() { return alliance().part<AllianceTasks>(); }
    static AllianceBuildings& buildings() { return alliance().part<AllianceBuildings>(); }

    // Settles before it returns, so that the client holds the task when the caller's next line
    // runs. A fatal assertion leaves only this method, so the caller still goes on after a
    // failure.
    void receive(TaskType type) {
        std::optional<std::string> answer;
        tasks().ReceiveTask(static_cast<uint8_t>(type), [&](const Verdict& verdict) { answer = told(verdict); });
        settle();
        ASSERT_EQ(answer, "done");
    }

    // The rank is changed in the server's membership and then pushed, as the client's check goes
    // by its own copy, which would otherwise stay behind.
    void setMyRank(E_g_alliance_rank rank) {
        served().membership(veteran().id())->rank = static_cast<uint8_t>(rank);
        localserver::pushMemberUpdate(server.world(), served(), veteran().id());
        settle();
    }
};

TEST_F(OperationsJourney, AFoundPersonPaysCountsForTheRoundAndForTheSalaryWhichIsClaimedOnce) {
    logIn();
    EXPECT_EQ(tasks().CanFinishTask(), client_error::NotReceiveTask);
    receive(TaskType::search_person);
    EXPECT_EQ(alliance().mine()->taskType(), static_cast<uint8_t>(TaskType::search_person));
    EXPECT_EQ(tasks().CanReceiveTask(), client_error::isHaveTask);
    EXPECT_EQ(tasks().CanFinishTask(), client_error::none) << "a person to find needs no item";

    const auto& salary = *data().salary(Salary::task);
    EXPECT_FALSE(salary.CanGetRwd());
    // The round is shared with the bots, so its count is compared with what it was just before
    // rather than with 1.
    const uint16_t before = tasks().tasks().at(static_cast<uint8_t>(TaskType::search_person))->times();
    std::optional<std::string> finished;
    tasks().FinishTask([&](const Verdict& verdict, const cs_rewards&) { finished = told(verdict); });
    settle();
    EXPECT_EQ(finished, "done");
    EXPECT_EQ(alliance().mine()->taskType(), 0);
    EXPECT_EQ(tasks().tasks().at(static_cast<uint8_t>(TaskType::search_person))->times(), before + 1);
    EXPECT_EQ(salary.times(), 1);
    ASSERT_TRUE(salary.CanGetRwd());

    std::optional<bool> claimed;
    salary.GetRwd([&](const Verdict& verdict) { claimed = verdict.done(); });
    settle();
    EXPECT_EQ(claimed, true);
    EXPECT_TRUE(salary.isGet());
    EXPECT_FALSE(salary.CanGetRwd());
    // claimed still holds true from the first claim, so false here proves that the second call was
    // answered.
    salary.GetRwd([&](const Verdict& verdict) { claimed = verdict.done(); });
    settle();
    EXPECT_EQ(claimed, false);
    EXPECT_EQ(server.requestCount(Req::alliance_get_salary_rwd), 1) << "a claimed salary is not asked for again";
}

TEST_F(OperationsJourney, AHigherVaultAsksMoreOfTheSalaryWithoutAnyPushOfIt) {
    logIn();
    receive(TaskType::search_person);
    tasks().FinishTask([](const Verdict&, const cs_rewards&) {});
    settle();
    const auto& salary = *data().salary(Salary::task);
    ASSERT_TRUE(salary.CanGetRwd());
    // The salary's row depends on the level of jinku as well as on its type. Raised to 5, it takes
    // the row of task and 5, whose need_times is above the one task finished, so the salary can no
    // longer be claimed.
    server.player().push<Push::alliance_building_update>({static_cast<uint8_t>(Building::jinku), 5});
    settle();
    EXPECT_EQ(salary.salary()->need_times, g_alliance_salary_k.at(Salary::task, 5).need_times);
    EXPECT_FALSE(salary.CanGetRwd());
    EXPECT_EQ(salary.desc(), "Tasks finished today: 1/" + std::to_string(salary.salary()->need_times));
}

TEST_F(OperationsJourney, AnItemTaskWantsTheItemAndAGiveUpClearsIt) {
    logIn();
    receive(TaskType::item);
    const auto item = static_cast<uint16_t>(alliance().mine()->taskValue());
    ASSERT_NE(item, 0);
    // The server drops the item from its list and the update with the number 0 tells the client,
    // so both sides agree that it is gone.
    std::erase_if(veteran().state.items, [&](const cs_item& held) { return held.id == item; });
    veteran().push<Push::update_item>({item, 0});
    settle();
    EXPECT_EQ(tasks().CanFinishTask(), client_error::notEnoughItems);
    std::optional<bool> gaveUp;
    tasks().GiveUpTask([&](const Verdict& verdict) { gaveUp = verdict.done(); });
    settle();
    EXPECT_EQ(gaveUp, true);
    EXPECT_EQ(alliance().mine()->taskType(), 0);
    EXPECT_FALSE(tasks().CanGiveUpTask());
}

// Each refused by the board's own check, in its words, before anything is sent.
TEST_F(OperationsJourney, ATaskIsNeitherTakenNorHandedInPastTheDaysBelowItsLevelOrInDebt) {
    const uint8_t level = veteran().state.player_info.level;
    veteran().state.player_info.level = static_cast<uint8_t>(AllianceTasks::taskNeedPlayerLevel() - 1);
    logIn();
    // Does not settle, since a refusal by the board's own check is given during the call. The
    // callback writes to a local by reference, so this suits only an answer that comes before the
    // return.
    const auto receiving = [] {
        std::optional<std::string> answer;
        tasks().ReceiveTask(static_cast<uint8_t>(TaskType::search_person),
                            [&](const Verdict& verdict) { answer = told(verdict); });
        return answer;
    };
    const auto finishing = [] {
        std::optional<std::string> answer;
        tasks().FinishTask([&](const Verdict& verdict, const cs_rewards&) { answer = told(verdict); });
        return answer;
    };
    EXPECT_EQ(receiving(), "ui_failTips_allianceEconomy_notEnoughPlayerLevel") << "below the board's level";
    veteran().state.player_info.level = level;
    // The level is changed in the state without a push, so the reconnect is what brings it to the
    // client.
    reconnect();
    localserver::countersToday(veteran()).alliance_task_times = AllianceTasks::dailyTimes();
    localserver::pushCounters(veteran());
    settle();
    EXPECT_EQ(receiving(), "ui_alliancetask_noTime") << "past the day's tasks";
    // The count is cleared before the debt is set, so that funds are the one thing left to refuse.
    localserver::countersToday(veteran()).alliance_task_times = 0;
    localserver::pushCounters(veteran());
    setFunds(-1);
    EXPECT_EQ(receiving(), "ui_failTips_allianceEconomy_notEnoughFunds") << "taken in debt";
    setFunds(1000);
    // Taken while level, count and funds all allow it, since the hand-in checks below need a task
    // in hand.
    receive(TaskType::search_person);

    veteran().state.player_info.level = static_cast<uint8_t>(AllianceTasks::taskNeedPlayerLevel() - 1);
    reconnect();
    EXPECT_EQ(finishing(), "ui_failTips_allianceEconomy_notEnoughPlayerLevel") << "handed in below the level";
    veteran().state.player_info.level = level;
    reconnect();
    setFunds(-1);
    EXPECT_EQ(finishing(), "ui_failTips_allianceEconomy_notEnoughFunds") << "handed in in debt";
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_task_receive), 1) << "the one taken";
    EXPECT_EQ(server.requestCount(cs_request_type::alliance_task_finish), 0);
}

TEST_F(OperationsJourney, WhenTheBotsPassTheRoundItsBoxOpensOnce) {
    logIn();
    const auto& box = *data().taskBoxes().at(1);
    EXPECT_EQ(box.boxState(), RewardBoxState::Close);
    // The bots do the tasks: time goes on in steps of 600 seconds until round 2 is under way,
    // which means that round 1 is passed and its box may open.
    while (alliance().info().task_round < 2) {
        server.world().advance(600);
        settle();
    }
    EXPECT_TRUE(tasks().canGetTaskRoundReward(1));
    EXPECT_FALSE(tasks().canGetTaskRoundReward(alliance().info().task_round)) << "the round under way is not passed";
    ASSERT_TRUE(box.CanReward());
    std::optional<bool> opened;
    box.GetBoxReward([&](const Verdict& verdict, const cs_rewards&) { opened = verdict.done(); });
    settle();
    EXPECT_EQ(opened, true);
    EXPECT_EQ(box.boxState(), RewardBoxState::AlreadyRwd);
    EXPECT_FALSE(box.CanReward());
}

TEST_F(OperationsJourney, BuildingsRiseByTheirOrderAndTheTopOneSaysSo) {
    logIn();
    const auto hall = buildings().findBuilding(Building::juyitang);
    const auto barracks = buildings().findBuilding(Building::junying);
    ASSERT_NE(hall, nullptr);
    ASSERT_NE(barracks, nullptr);
    EXPECT_EQ(barracks->CanUpgrade(), client_error::notEnoughBuildingLvl) << "the hall leads";
    EXPECT_EQ(hall->CanUpgrade(), client_error::none);
    const int32_t funds = alliance().funds();
    std::optional<std::string> answer;
    hall->Upgarde([&](const Verdict& verdict) { answer = told(verdict); });
    settle();
    EXPECT_EQ(answer, "done");
    EXPECT_EQ(hall->level(), 2);
    // The price is in the row of the level it rises from, here 1, not of the level 2 it reaches.
    EXPECT_EQ(alliance().funds(),
              funds - static_cast<int32_t>(g_alliance_building_level_k.at(Building::juyitang, 1).need_funds));
    EXPECT_EQ(hall->CanUpgrade(), client_error::notEnoughBuildingLvl) << "every open building must catch up";
    EXPECT_EQ(barracks->CanUpgrade(), client_error::none);

    {
        // Told at a level below the table's first, it has no row to rise from.
        const ExpectedError missing("g_alliance_building_level not find");
        server.player().push<Push::alliance_building_update>({static_cast<uint8_t>(Building::junying), 0});
        settle();
        EXPECT_EQ(barracks->CanUpgrade(), client_error::clientError);
    }
    // A push can skip levels: the barracks goes straight from 0 to 5, its highest, and the object
    // held since the start must show it.
    server.player().push<Push::alliance_building_update>({static_cast<uint8_t>(Building::junying), 5});
    settle();
    EXPECT_TRUE(barracks->isTop());
    EXPECT_EQ(barracks->CanUpgrade(), client_error::buildingLevelMax);

    // Funds stay at 0 for the rank check as well, so the second answer shows that the rank is told
    // before the funds.
    setFunds(0);
    EXPECT_EQ(buildings().findBuilding(Building::jinku)->CanUpgrade(), client_error::notEnoughResource);
    setMyRank(E_g_alliance_rank::member);
    EXPECT_EQ(buildings().findBuilding(Building::jinku)->CanUpgrade(), client_error::allianceRankNotEnough);
    // answer still holds "done" from the upgrade above, so the new text shows that the refusal
    // came, and without a settle.
    hall->Upgarde([&](const Verdict& verdict) { answer = told(verdict); });
    EXPECT_EQ(answer, "ui_tips_alliance_building_error_allianceRankNotEnough");
    EXPECT_EQ(server.requestCount(Req::alliance_building_upgrade), 1);
}

TEST_F(OperationsJourney, AGoodsIsBoughtOnceAndStaysTheSameObject) {
    logIn();
    ASSERT_EQ(data().shops().size(),
              static_cast<size_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_shop_item_num)));
    // The pointer is kept across the purchase, so that the list can be checked for holding the
    // very same object after the update.
    const auto goods = data().shops().front();
    EXPECT_EQ(goods->canBuyItem(), ShopItemCanBuy::Ok);
    const uint32_t coins = player().getResourceValue(E_g_res_type::alliance_coin);
    std::optional<bool> bought;
    goods->BuyItem([&](const Verdict& verdict) { bought = verdict.done(); });
    settle();
    EXPECT_EQ(bought, true);
    EXPECT_EQ(data().shops().front(), goods);
    EXPECT_TRUE(goods->is_buy());
    EXPECT_EQ(goods->canBuyItem(), ShopItemCanBuy::AlreadyBought);
    EXPECT_EQ(player().getResourceValue(E_g_res_type::alliance_coin), coins - goods->need_res_num());
    EXPECT_EQ(data().active(E_g_alliance_active::buy_item)->times(), 1);
    // The second goods is asked, since the first is already bought and has a reason of its own to
    // refuse.
    setFunds(-1);
    EXPECT_EQ(data().shops()[1]->canBuyItem(), ShopItemCanBuy::NotEnoughAllianceFunds);
}

TEST_F(OperationsJourney, EachPaidRefreshOfTheDayCostsMoreAndNoneIsAskedForPastTheLimitOrInDebt) {
    logIn();
    EXPECT_EQ(data().refShopNeedResNum(), StoreUtil::RefShopNeedResNum(0));
    int rebuilt = 0;
    data().eventShoUpdate.subscribe(nullptr, [&] { ++rebuilt; });
    const uint64_t first = data().shops().front()->guid();
    ASSERT_EQ(data().canRefreshShop(), ShopRefreshError::OK);
    std::optional<bool> refreshed;
    data().RefreshShop([&](const Verdict& verdict) { refreshed = verdict.done(); });
    settle();
    EXPECT_EQ(refreshed, true);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_NE(data().shops().front()->guid(), first);
    EXPECT_EQ(data().CurRefTimes(), 1);
    // One step dearer after one refresh: with a base of 20 and a delta of 10, for example, the
    // price goes from 20 to 30.
    EXPECT_EQ(data().refShopNeedResNum(),
              StoreUtil::RefShopNeedResNum(0) +
                  static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::shop_refresh_need_res_num_delta)));

    setFunds(-1);
    EXPECT_EQ(data().canRefreshShop(), ShopRefreshError::NotEnoughAllianceFunds);
    std::optional<std::string> refused;
    data().RefreshShop([&](const Verdict& verdict) { refused = told(verdict); });
    EXPECT_EQ(refused, "ui_failTips_shopRefresh_NotEnoughAllianceFunds") << "answered at once";
    setFunds(100);
    // Neither the refresh's item nor diamonds, of either kind, to pay for it.
    veteran().state.diamond = 0;
    veteran().state.diamond_real = 0;
    veteran().push<Push::update_resource>({.l = {{static_cast<uint8_t>(E_g_res_type::diamond), 0},
                                                 {static_cast<uint8_t>(E_g_res_type::diamond_real), 0}}});
    std::erase_if(veteran().state.items, [](const cs_item& item) { return item.id == StoreUtil::RefShopItemNeed(); });
    veteran().push<Push::update_item>({StoreUtil::RefShopItemNeed(), 0});
    settle();
    EXPECT_EQ(data().canRefreshShop(), ShopRefreshError::NotEnoughResource);
    data().RefreshShop([&](const Verdict& verdict) { refused = told(verdict); });
    EXPECT_EQ(refused, "ui_failTips_shopRefresh_NotEnoughResource") << "answered at once";
    EXPECT_EQ(server.requestCount(Req::alliance_shop_refresh), 1);
    // Item and diamonds are still gone here, yet NotEnoughTimes is told, so the limit comes before
    // the means to pay.
    localserver::countersToday(veteran()).alliance_shop_ref_times = data().MaxRefTimes();
    localserver::pushCounters(veteran());
    settle();
    EXPECT_EQ(data().canRefreshShop(), ShopRefreshError::NotEnoughTimes);
    data().RefreshShop([&](const Verdict& verdict) { refused = told(verdict); });
    settle();
    EXPECT_EQ(refused, "ui_failTips_unEnough_refreshTime");
    EXPECT_EQ(server.requestCount(Req::alliance_shop_refresh), 1) << "diamonds in hand pay for no refresh left";

    // The timer began 10 seconds ago and lasted 5, so the stock has run out. The list empties, and
    // a refresh is allowed although the day's paid ones are spent and nothing is left to pay with.
    server.player().push<Push::alliance_shop_refresh>({.timer = {.ts = veteran().now() - 10, .dur = 5}});
    settle();
    EXPECT_TRUE(data().shops().empty());
    EXPECT_EQ(data().canRefreshShop(), ShopRefreshError::OK) << "the period's own refresh is always due";
}

}  // namespace
}  // namespace legions
