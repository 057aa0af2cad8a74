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
    auction(g).get(cs_alliance_boss_auction_type::world, 1, [](bool) {});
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
    auction(g).get(cs_alliance_boss_auction_type::alliance, 1, [](bool) {});
    g.settle();
    UI_AllianceAuction_BidData data;
    data.g = auction(g).goodsL().front();
    g.open("UI_AllianceAuction_Bid", data);
}

const GalleryEntry windows[] = {
    {"UI_AllianceAuction", showAuction},
    {"UI_AllianceAuction_Bid", showBid},
};

}  // namespace
}  // namespace legions
