// The rob in the random taps: a game that begins at the result of a rob of a player, for the first missing piece of
// the treasure that the window shows, with the first two pieces of the war drum held.

#include "modes/modes_targets.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"
#include "tables/rows.h"

namespace legions {
namespace {

constexpr uint16_t kDrum = 3301;

void holdTwoPiecesOfTheDrum(Journey& game) {
    auto& items = game.server.player().state.items;
    for (const uint8_t index : {1, 2})
        items.push_back({.id = g_hero_magic_weapon_piece_k.at(kDrum, index).piece_item_id, .count = 1});
}

const randomTaps::Places places = {
    {"the rob's result",
     randomTaps::byItsButton(E_g_function::rob),
     {forceGuide::getName_RobPiece() + "/m_Button", "<wait>UI_Rob_Rivals", "m_Btn_Rob", "<wait>UI_RobResult"},
     holdTwoPiecesOfTheDrum},
};

}  // namespace
}  // namespace legions
