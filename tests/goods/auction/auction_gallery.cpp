/*
 * Shows the auction house with its filter and the player's own sales, then the purchase, search
 * and listing windows. Sales and heroes are put into the server's account before the login, so the
 * client finds them there.
 */
#include "goods/auction/auction_open_data.h"
#include "localserver/features/heroes/possessions.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

using Status = cs_auction_sell_goods_status;

void showAuction(Gallery& g) {
    localserver::Player& account = g.server.player();
    // One sale in each state, so that the Sell view shows a running, a sold and an expired one.
    for (const Status status : {Status::sell, Status::bought, Status::time_out}) {
        account.state.auction_sell_list.push_back({.guid = account.newGuid(),
                                                   .sell_player_id = {.id = account.id()},
                                                   .sell_hero = account.state.heros.at(static_cast<size_t>(status)),
                                                   .sell_cnt = 1,
                                                   .single_price = 400,
                                                   .timer = account.timer(5000),
                                                   .need_extra = status == Status::sell,
                                                   .status = status});
    }
    g.logIn();
    g.open("UI_Auction");
    g.picture("buy");
    g.tap("FilterBox");
    g.picture("troops");
    // Closes the open filter list, which would otherwise lie over the Sell view.
    g.tap("ScreenBlock");
    g.tapText("Sell");
    g.settle();
    g.picture("sell");
}

void showPurchase(Gallery& g) {
    g.logIn();
    g.open("UI_Auction");
    g.tap("SaleContainer/ItemName");
    g.settle();
}

void showSearch(Gallery& g) {
    g.logIn();
    g.open("UI_VagueSearch");
    g.tap("find");
    g.settle();
}

void showListing(Gallery& g) {
    // Refers to the hero inside the account, so the changes below reach the record that the login
    // sends.
    cs_hero& hero = localserver::addHero(g.server.player(), 15001);
    hero.is_lock = 1;
    hero.level = 24;
    hero.stage = 2;
    hero.passively_skill_l.at(1) = {3004, 3};
    SaleDetailsData data;
    data.SubmitData = {.sell_hero = hero.guid, .single_price = 500};
    g.logIn();
    g.open("UI_SaleDetails", data);
}

const GalleryEntry windows[] = {
    {"UI_Auction", showAuction},
    {"UI_BuyDetails", showPurchase},
    {"UI_VagueSearch", showSearch},
    {"UI_SaleDetails", showListing},
};

}  // namespace
}  // namespace legions
