#include <optional>

#include "alliance/activities/auction/windows/auction_open_data.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_auction.h"
#include "localserver/world/calendar.h"
#include "support/game/gallery.h"
#include "support/game/shown_state.h"

namespace legions {
namespace {

/// In the world auction's first hours, with the loot of the alliance's first boss up; or so much later.
void withLoot(Gallery& g, std::optional<localserver::Recurrence> later = {}) {
    localserver::presideOverAlliance(g.server.player());
    localserver::World& world = g.server.world();
    world.advanceTo(*localserver::nextTime(world, {.hour = 12, .minute = 30}, world.now()));
    localserver::auctionBossLoot(world, *localserver::allianceOf(g.server.player()), g_alliance_boss_type_k.at(1));
    if (later) world.advanceTo(*localserver::nextTime(world, *later, world.now()));
    g.logIn();
}

AllianceBossAuctionState& auction(Gallery& g) {
    return g.player().feature<AllianceBossAuctionState>();
}

void showAuction(Gallery& g) {
    withLoot(g);
    auction(g).get(cs_alliance_boss_auction_type::world, 1, [](const Verdict&) {});
    g.settle();
    UI_AllianceAuctionData data;
    data.t = cs_alliance_boss_auction_type::world;
    g.open("UI_AllianceAuction", data);
    g.picture();
    g.tap("UI_AllianceAuction/m_Select");
    g.settle();
    g.picture("kinds");
}

/// The alliance's lots with the first one's highest bid the player's, at an hour when the world's are closed.
void showHeldBid(Gallery& g) {
    withLoot(g, localserver::Recurrence{.hour = 14, .minute = 10});
    auction(g).get(cs_alliance_boss_auction_type::alliance, 1, [](const Verdict&) {});
    g.settle();
    const auto& lot = firstOf(auction(g).goodsL(), "lot of the alliance auction");
    lot->buy(cs_alliance_boss_auction_buy_type::bid, lot->bidPrice() * 2,
             [](const Verdict&, const cs_alliance_boss_auction_buy_resp&) {});
    g.settle();
    auction(g).get(cs_alliance_boss_auction_type::alliance, 1, [](const Verdict&) {});
    g.settle();
    UI_AllianceAuctionData data;
    data.t = cs_alliance_boss_auction_type::alliance;
    g.open("UI_AllianceAuction", data);
    g.wait(1.5f);
}

void showBid(Gallery& g) {
    withLoot(g);
    auction(g).get(cs_alliance_boss_auction_type::alliance, 1, [](const Verdict&) {});
    g.settle();
    UI_AllianceAuction_BidData data;
    data.g = firstOf(auction(g).goodsL(), "lot of the alliance auction");
    g.open("UI_AllianceAuction_Bid", data);
    g.picture();
    g.closeWindow();
    // Bought at the fixed price: no steps and no input, the price itself, and the question before it is paid.
    data.type = cs_alliance_boss_auction_buy_type::fix;
    g.open("UI_AllianceAuction_Bid", data);
    g.picture("fixed price");
    g.tap("m_ConfirmBtn");
    g.settle();
    g.picture("fixed price asked");
    g.tapText("No");
    g.closeWindow();
    data.type = cs_alliance_boss_auction_buy_type::bid;
    // A hero, with the passive skills that he comes with.
    data.g = std::make_shared<AllianceBossAuctionGoods>(
        g.player(),
        cs_alliance_boss_auction_goods{.id = 9,
                                       .reward_type = static_cast<uint8_t>(E_g_reward_type::hero),
                                       .reward_id = 15001,
                                       .reward_num = 1,
                                       .fix_price = 900,
                                       .bid_price = 100,
                                       .timer = {.ts = g.server.world().now(), .dur = 600},
                                       .can_bid = true},
        cs_alliance_boss_auction_type::alliance);
    g.open("UI_AllianceAuction_Bid", data);
    g.wait(0.3f);
    g.picture("hero");
}

const GalleryEntry windows[] = {
    {"UI_AllianceAuction", showAuction},
    {"UI_AllianceAuction_Bid", showBid},
    {"UI_AllianceAuction_held", showHeldBid},
};

}  // namespace
}  // namespace legions
