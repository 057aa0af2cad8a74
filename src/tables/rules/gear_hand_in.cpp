/*
 * Decides from fixed cases, with no table read and no state kept: a switch turns an item's kind
 * into its trace type, and the rule for treasures settles what the rob source shows.
 */
#include "tables/rules/gear_hand_in.h"

namespace legions {
namespace {

constexpr uint8_t kHighestCommonRarity = 3;

}  // namespace

std::optional<E_g_trace_type> gearTraceOf(E_g_item_type kind) {
    switch (kind) {
        case E_g_item_type::hero_piece: return E_g_trace_type::hero_piece;
        case E_g_item_type::hero_equip_piece: return E_g_trace_type::hero_equip_special;
        case E_g_item_type::hero_magic_weapon_piece: return E_g_trace_type::hero_treasure;
        default: return std::nullopt;
    }
}

bool robListsWithoutAFragment(const TreasureOfAPiece& treasure) {
    return treasure.rarity <= kHighestCommonRarity && treasure.type != E_g_hero_magic_weapon_type::exp;
}

// The test of the optional must stand before the dereference; a piece of no treasure gives false
// even for rob.
bool showsAPieceNotHeld(E_g_trace_target target, const std::optional<TreasureOfAPiece>& treasure) {
    return target == E_g_trace_target::rob && treasure && robListsWithoutAFragment(*treasure);
}

}  // namespace legions
