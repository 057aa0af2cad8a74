#include "alliance/activities/auction/windows/auction_open_data.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_auction.h"
#include "localserver/world/calendar.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

/// In the world auction's first hours, with the loot of the alliance's first boss up.
void withLoot(Gallery& g) {
    localserver::presideOverAlliance(g.server.player());
    localserver::World& world = g.server.world();
    world.advanceTo(*localserver::nextTime(world, {.hour = 12, .minute = 30}, world.now()));
    localserver::auctionBossLoot(world, *localserver::allianceOf(g.server.player()), g_alliance_boss_type_k.at(1));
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

void showBid(Gallery& g) {
    withLoot(g);
    auction(g).get(cs_alliance_boss_auction_type::alliance, 1, [](const Verdict&) {});
    g.settle();
    UI_AllianceAuction_BidData data;
    data.g = auction(g).goodsL().front();
    g.open("UI_AllianceAuction_Bid", data);
    g.picture();
    g.closeWindow();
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
};

}  // namespace
}  // namespace legions
