// The generals' place in the random taps: the pieces of the heroes' bag, with a piece to compound.

#include "protocol/messages/snapshot.h"
#include "recruit/recruit_targets.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// A piece of a general, alone in the bag.
void holdAGeneralsPiece(Journey& game) {
    cs_player_state& state = game.server.player().state;
    const auto piece = std::ranges::find(g_item_k, idOf(E_g_item_type::hero_piece), &g_item::type);
    if (piece != g_item_k.end()) state.items = {{.id = piece->id, .count = 1}};
}

const randomTaps::Places places = {
    {"the generals' pieces",
     randomTaps::byItsButton(E_g_function::card_pack),
     {forceGuide::getName_CardBag_TogglePiece(), "PieceList/ItemCell"},
     holdAGeneralsPiece},
};

}  // namespace
}  // namespace legions
