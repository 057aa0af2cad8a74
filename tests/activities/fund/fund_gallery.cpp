#include "activities/hub/hub_records.h"
#include "localserver/features/activities/fund.h"
#include "support/game/gallery.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = E_g_activity_type;

/// A player who may buy the fund; then the fund bought, two levels claimed and the welfare of the first buyers open;
/// then a welfare reward claimed.
void showFund(Gallery& g) {
    localserver::Player& held = g.server.player();
    held.state.player_info.level = 35;
    held.state.player_info.vip = 3;
    g.logIn();
    g.open("UI_Benefit", BenefitData(Type::fund));
    g.picture();
    held.state.is_buy_fund = true;
    held.push<cs_s_push_type::fund_update>();
    for (const uint8_t level : {10, 20}) {
        held.state.funds.push_back(level);
        held.push<cs_s_push_type::fund_reward_add>({level});
    }
    localserver::fundBuyers(g.server.world()) = 20;
    held.push<cs_s_push_type::fund_buy_num_update>({20});
    g.settle();
    UIWindowMgr::closeAll();
    g.settle();
    g.open("UI_Benefit", BenefitData(Type::fund));
    g.picture("bought");
    g.tapText("Welfare");
    g.settle();
    g.picture("welfare");
    g.tap("fund_welfare_1/Btn");
    g.dismissLoot();
    g.settle();
    g.picture("welfare_claimed");
}

/// The pass not bought, the first levels claimed; then those claimed levels, whose second claim asks for the pass.
void showLevelBattlePass(Gallery& g) {
    localserver::Player& held = g.server.player();
    held.state.player_info.level = 12;
    held.state.level_battle_pass_rewards = {{.level = 1, .free_reward = true}, {.level = 2, .free_reward = true}};
    g.logIn();
    g.open("UI_Benefit", BenefitData(Type::level_battle_pass));
    g.picture();
    g.drag("pass_level_3", {0, -400});
    g.settle();
    g.tap("pass_level_1/Button");
    g.settle();
    g.picture("asked");
    g.tapText("No");
    g.settle();
    g.picture("claimed");
    // Bought: the locks go, and a claim of the first level takes its second reward.
    held.state.purchase_level_battle_pass = true;
    held.push<cs_s_push_type::level_battle_pass_state>();
    g.settle();
    g.drag("pass_level_3", {0, -400});
    g.settle();
    g.tap("pass_level_1/Button");
    g.dismissLoot();
    g.drag("pass_level_3", {0, -400});
    g.settle();
    g.picture("bought");
}

void showPassPurchase(Gallery& g) {
    g.logIn();
    g.open("UI_LevelBattlePassPurchased");
    g.picture();
}

/// The third day of the gift's week, and the question a claim asks then; then the week over, its last day marked.
void showGrowthGift(Gallery& g) {
    localserver::Player& held = g.server.player();
    held.state.growth_gift_state = {.timer = {.ts = held.now() - 2 * 86400 - 60, .dur = 7 * 86400}};
    g.logIn();
    g.open("UI_GrowthGift");
    g.picture();
    g.tap("Claim");
    g.settle();
    g.picture("asked");
    g.tapText("No");
    g.closeWindow();
    held.state.growth_gift_state = {.timer = {.ts = held.now() - 8 * 86400, .dur = 7 * 86400}};
    held.push<cs_s_push_type::update_growth_gift_state>(held.state.growth_gift_state);
    g.settle();
    g.open("UI_GrowthGift");
    g.picture("over");
}

const GalleryEntry windows[] = {
    {"UI_Fund", showFund},
    {"UI_LevelBattlePass", showLevelBattlePass},
    {"UI_LevelBattlePassPurchased", showPassPurchase},
    {"UI_GrowthGift", showGrowthGift},
};

}  // namespace
}  // namespace legions
