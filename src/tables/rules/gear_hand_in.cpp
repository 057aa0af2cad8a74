#include "tables/rules/gear_hand_in.h"

namespace legions {

std::optional<E_g_trace_type> gearTraceOf(E_g_item_type kind) {
    switch (kind) {
        case E_g_item_type::hero_piece: return E_g_trace_type::hero_piece;
        case E_g_item_type::hero_equip_piece: return E_g_trace_type::hero_equip_special;
        case E_g_item_type::hero_magic_weapon_piece: return E_g_trace_type::hero_treasure;
        default: return std::nullopt;
    }
}

bool showsAPieceNotHeld(E_g_trace_target target) {
    switch (target) {
        using enum E_g_trace_target;
        case storyBattle_top:
        case storyBattle_search:
        case eliteBattle_top:
        case eliteBattle_search:
        case hardBattle_top:
        case hardBattle_search:
        case drawCard_diamond_search:
        case drawCard_diamondReal_search:
        case generals_piece: return false;
        default: return true;
    }
}

}  // namespace legions
