#include "goods/shops/mall_state.h"
#include "goods/shops/mystic_shop_state.h"
#include "goods/shops/store.h"
#include "localserver/features/player/progress.h"
#include "player/energy/energy_buy_data.h"
#include "player/functions/func_util.h"
#include "player/widgets/ui_player_state.h"
#include "recruit/pools/card_set.h"
#include "recruit/shop/recruit_shop_state.h"
#include "support/game/gallery.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

/// The first page, and the treasures that the add buttons of money and diamonds open on.
void showMall(Gallery& g) {
    g.logIn();
    g.open("UI_Mall");
    g.picture();
    g.closeWindow();
    openMallOn(E_g_mall_type::diamond_real);
    g.waitFor("UI_Mall/goodsID_11");
    g.settle();
    g.picture("treasures");
}

void showMysticShop(Gallery& g) {
    g.server.player().state.mystic_shop_items.items.at(1).status = cs_mystic_shop_item_status::sold;
    StoreData data;
    data.type = E_g_function::store_mystic;
    g.logIn();
    g.open("UI_Store", data);
    g.picture();
    // The recruit shop: its whole hero marked, its rules behind the title's button.
    g.closeWindow();
    data.type = E_g_function::store_recruit;
    g.open("UI_Store", data);
    g.picture("recruit");
    // No refresh left today: the panel's mark says so beside the count, and the button is grey.
    localserver::countersToday(g.server.player()).refresh_recruit_shop_times =
        g_vip_k.at(g.player().vip()).recruit_shop_refresh_times;
    localserver::pushCounters(g.server.player());
    g.settle();
    g.picture("recruit_none_left");
    // The climb shop with its second colour chosen: the chosen button's caption dark on gold.
    g.closeWindow();
    data.type = E_g_function::store_equip;
    g.open("UI_Store", data);
    g.tapText("Purple");
    g.wait(0.5f);
    g.picture("climb_purple");
    // The alliance's own page: its coin beside the purse, the member's drawn goods.
    g.closeWindow();
    data.type = E_g_function::store_alliance;
    g.open("UI_Store", data);
    g.picture("alliance");
}

void showPurchase(Gallery& g) {
    g.logIn();
    openPurchaseDialog(g.player().feature<MallState>().mall_goods().at(1), 3);
    g.picture();
    // A refusal, which leaves the dialog's title and its buttons readable.
    UIDlgMgr::showMessage("ui_failTips_common_moreThanPurchaseNumber");
    g.wait(0.5f);
    g.picture("refused");
    // A recruit good that is an item: its button says "Buy", and the player's count of the item shows.
    g.closeWindow();
    g.wait(4);  // until the tip above has gone
    const auto& recruitGoods = g.player().feature<RecruitShopState>().goods();
    const auto item = std::ranges::find_if(
        recruitGoods, [](const auto& goods) { return goods->type() == idOf(E_g_reward_type::item); });
    openPurchaseDialog(*item);
    g.wait(0.5f);
    g.picture("recruit");
}

void showMerchantNotice(Gallery& g) {
    g.logIn();
    NPCNoticeData notice;
    notice.npcId = FuncUtil::GetNPCIdByFunType(E_g_function::store_mystic);
    g.open("UI_NPCNotice", notice);
}

void showEnergy(Gallery& g) {
    g.server.player().state.pve_energy.audit_val = 35;
    g.logIn();
    g.open("UI_EnergyBuy");
    g.picture();
    g.closeWindow();

    // The further entries of the alliance's maze, two of which were used today.
    cs_daily_calendar today = g.server.player().state.daily_calendar;
    today.alliance_maze_times = 2;
    g.server.player().push<cs_s_push_type::daily_calendar_update>(today);
    g.settle();
    g.open("UI_EnergyBuy", NumberDate{});
    g.picture("maze");

    // The royal pool's summons, as many as the player's real diamonds pay for.
    g.closeWindow();
    DrawCoinMallItemDate summons;
    summons.Gmall = &g_mall_k.at(CardSet::drawCoinMallId());
    g.open("UI_EnergyBuy", summons);
    g.picture("drawCoin");
}

const GalleryEntry windows[] = {
    {"UI_Mall", showMall},
    {"UI_Store", showMysticShop},
    {"UI_ShopItemSale", showPurchase},
    {"UI_NPCNotice", showMerchantNotice},
    {"UI_Exchange"},
    {"UI_EnergyBuy", showEnergy},
};

}  // namespace
}  // namespace legions
