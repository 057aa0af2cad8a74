// The bag's places of the random taps: a box to choose from, and a jade to compound.

#include "protocol/messages/snapshot.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"

namespace legions {
namespace {

/// A box that lets the player choose, alone in the bag.
void holdAChoiceBox(Journey& game) {
    cs_player_state& state = game.server.player().state;
    const auto choice = std::ranges::find(g_itembox_k, idOf(E_g_itembox_type::choice), &g_itembox::type);
    if (choice != g_itembox_k.end()) state.items = {{.id = choice->item_id, .count = 1}};
}

/// Enough of a jade to make the next one of, alone in the bag.
void holdAJadeToCompound(Journey& game) {
    cs_player_state& state = game.server.player().state;
    const auto jade = std::ranges::find_if(g_hero_magic_item_jade_k,
                                           [](const g_hero_magic_item_jade& row) { return row.compose_jade_id != 0; });
    if (jade != g_hero_magic_item_jade_k.end()) state.items = {{.id = jade->id, .count = jade->compose_num}};
}

const randomTaps::Places places = {
    {"the bag, with a box to choose from",
     randomTaps::byItsButton(E_g_function::back_pack),
     {"<text>Open", "UI_BackBoxObtp/Submit"},
     holdAChoiceBox},
    {"the bag, with a jade to compound",
     randomTaps::byItsButton(E_g_function::back_pack),
     {"<text>Jades", "Scroller/ItemCell#0", "MagicItemDetails/BtnCompound"},
     holdAJadeToCompound},
};

}  // namespace
}  // namespace legions
