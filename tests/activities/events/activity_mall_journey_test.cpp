// The activity mall by taps against the local server: the mall's festival page sells the run's goods up to their
// limit, and a period's count of an earlier run or one that has ended counts as none.
#include "activities/events/activity_mall/activity_mall_state.h"
#include "engine/ui/controls/control.h"
#include "goods/goods_targets.h"
#include "localserver/world/player.h"
#include "player/functions/func_util.h"
#include "support/game/activity_journey.h"
#include "support/game/told.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Can = activity_mall::can_buy;
const std::string kConfirm = forceGuide::getName_ShopItemSale_Buy();

class ActivityMallJourney : public ActivityJourney<> {
protected:
    void SetUp() override {
        startManager();
        runAlone(E_g_activity_type::activity_mall);
        server.player().state.diamond = 1000;
    }

    activity_mall& good(uint16_t id) { return *player().feature<ActivtyMallState>().goods().at(id); }

    void openTheFestivalPage() {
        logIn();
        FuncUtil::OpenWindowByFunctionType(E_g_function::mall);
        waitFor("UI_Mall");
        tapText("Festival");
        settle();
    }
};

TEST_F(ActivityMallJourney, TheFestivalPageSellsAGoodToItsLimit) {
    openTheFestivalPage();
    ASSERT_EQ(player().feature<ActivtyMallState>().goods().size(), 3u);
    // The second good, a Fine Gem, may be bought once a day.
    tap(*findAll("BtnBuy").at(1));
    settle();
    tap(kConfirm);
    dismissLoot();
    EXPECT_EQ(player().getResourceValue(E_g_res_type::diamond), 850u);
    EXPECT_EQ(good(2).can_buy_time(), 0u);
    EXPECT_EQ(good(2).canBuy(1), Can::need_value);
    EXPECT_FALSE(findAll("BtnBuy").at(1)->get<Button>().interactable());
}

TEST_F(ActivityMallJourney, AGoodSoldOutIsOnSaleAgainOnTheOpenPageAtMidnight) {
    openTheFestivalPage();
    tap(*findAll("BtnBuy").at(1));
    settle();
    tap(kConfirm);
    dismissLoot();
    ASSERT_FALSE(findAll("BtnBuy").at(1)->get<Button>().interactable());

    server.moveTo("daily reset", "reset");
    settle();
    EXPECT_EQ(good(2).can_buy_time(), 1u);
    EXPECT_TRUE(findAll("BtnBuy").at(1)->get<Button>().interactable()) << "the server tells of the new day's limit";
}

struct LimitCase {
    const char* name;
    uint32_t haveNum;
    bool periodRunning;
    bool ofThisRun;
    uint32_t left;
};

class ActivityMallLimits : public ActivityMallJourney, public testing::WithParamInterface<LimitCase> {};

TEST_P(ActivityMallLimits, APeriodOfThisRunThatIsRunningCountsItsPurchases) {
    const LimitCase& c = GetParam();
    localserver::Player& held = server.player();
    const uint32_t start = c.ofThisRun ? held.now() + 1 : 1;
    held.state.activity_mall.mallList = {
        {.guid = 1, .have_num = c.haveNum, .refresh_ts = {.ts = start, .dur = c.periodRunning ? 86400u : 0u}}};
    logIn();
    EXPECT_EQ(good(1).can_buy_time(), c.left);
    EXPECT_EQ(good(3).canBuy(1), Can::ok) << "a good without a limit is never sold out";
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivityMallLimits,
                         testing::Values(LimitCase{"bought", 2, true, true, 1},
                                         LimitCase{"allBought", 3, true, true, 0},
                                         LimitCase{"periodOver", 3, false, true, 3},
                                         LimitCase{"earlierRun", 3, true, false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivityMallJourney, TwoForThePriceOfOneAreNotBought) {
    server.player().state.diamond = 40;
    logIn();
    EXPECT_EQ(good(1).canBuy(1), Can::ok);
    EXPECT_EQ(good(1).canBuy(2), Can::not_money);
}

// What the mall's goods refuse is told in its words, or as the currency lacking, and nothing is sent.
TEST_F(ActivityMallJourney, APurchaseThatTheGoodRefusesIsToldAndNotSent) {
    logIn();
    const auto told = [this](uint32_t count) {
        std::optional<std::string> shown;
        // The first good, at 40 diamonds, may be bought three times a day.
        good(1).Buy(Told{&shown}, count);
        settle();
        return shown;
    };
    EXPECT_EQ(told(26), "lacking diamond") << "26 at 40 with 1000 held, beyond the day's three too";
    EXPECT_EQ(told(4), "ui_failTips_activityMall_need_value") << "more than the day has left";
    EXPECT_EQ(told(0), "ui_failTips_activityMall_NumError") << "none";
    localserver::closeActivity(server.world(), E_g_activity_type::activity_mall);
    settle();
    EXPECT_EQ(told(1), "ui_failTips_activityMall_not_open") << "a good of a run that has closed";
    EXPECT_EQ(server.requestCount(cs_request_type::request_activity_mall), 0);
}

}  // namespace
}  // namespace legions
