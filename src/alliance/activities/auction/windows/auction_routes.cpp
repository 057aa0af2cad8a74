// The ways into the boss-loot auction: the alliance's and the world's functions.
#include "alliance/activities/auction/windows/auction_open_data.h"
#include "alliance/economy/economy_routes.h"
#include "player/functions/func_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Type = cs_alliance_boss_auction_type;

// The state belongs to the current player, so it is looked up on each call and not kept.
AllianceBossAuctionState& auctionState() {
    return PlayerState::current().feature<AllianceBossAuctionState>();
}

const AllianceRoute allianceAuction(E_g_function::alliance_auction, [] { openAuction(Type::alliance); });
const FunctionRoute worldAuction(E_g_function::worldAuction, [] { openAuction(Type::world); });

}  // namespace

void openAuction(Type type) {
    // The window draws the fetched page when it opens and asks for nothing itself, so it must open
    // only after success. Page 1 is asked for with the default kind, which takes in all lots.
    auctionState().get(type, 1, whileWaiting(onSuccess([type] {
                           UI_AllianceAuctionData data;
                           data.t = type;
                           UIWindowMgr::open("UI_AllianceAuction", data);
                       })));
}

}  // namespace legions
