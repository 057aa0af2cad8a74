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

}  // namespace legions
