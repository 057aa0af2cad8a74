/*
 * Answers two separate questions about a seven-day task: which game function it is tied to, and
 * whether a value meets its need. The first is a lookup in a fixed map, the second a comparison
 * whose direction depends on the type. Neither looks at the player, so callers bring the value and
 * check the function themselves.
 */
#include "tables/rules/seven_day_rules.h"

#include <map>

namespace legions {

std::optional<E_g_function> sevenDayGate(E_g_sevenDay_activity_type type) {
    // Keyed by the number of the activity type and built once, at the first call. Several types
    // may share a function, as 33 to 38 share trial. A type that is left out, such as 1 or 4, has
    // no gate.
    static const std::map<int, E_g_function> gates = {
        {2, E_g_function::worldMap},
        {3, E_g_function::stronger},
        {5, E_g_function::worldMap},
        {6, E_g_function::worldMap},
        {7, E_g_function::elite_battle},
        {8, E_g_function::battle_array},
        {9, E_g_function::battle_array},
        {10, E_g_function::draw_diamondReal},
        {11, E_g_function::arena},
        {12, E_g_function::hero_equip_inlay},
        {13, E_g_function::hero_equip_inlay},
        {14, E_g_function::hero_break},
        {15, E_g_function::hero_break},
        {16, E_g_function::overlord},
        {17, E_g_function::rob},
        {18, E_g_function::rob},
        {19, E_g_function::rob},
        {20, E_g_function::hero_treasure_promote},
        {21, E_g_function::hero_treasure_promote},
        {22, E_g_function::hero_treasure_break},
        {23, E_g_function::hero_treasure_break},
        {24, E_g_function::climb},
        {25, E_g_function::climb},
        {26, E_g_function::hero_equip_cultivate},
        {27, E_g_function::hero_skill_passively_replace},
        {28, E_g_function::mall},
        {29, E_g_function::store_recruit},
        {30, E_g_function::expedition},
        {31, E_g_function::expedition},
        {32, E_g_function::expedition},
        {33, E_g_function::trial},
        {34, E_g_function::trial},
        {35, E_g_function::trial},
        {36, E_g_function::trial},
        {37, E_g_function::trial},
        {38, E_g_function::trial},
        {39, E_g_function::hero_destiny},
        {40, E_g_function::store_recruit},
        {41, E_g_function::battle_array},
        {42, E_g_function::worldMap},
        {43, E_g_function::hero_skill_passively_levelup},
        {44, E_g_function::arena},
        {45, E_g_function::normal_shop_buy},
        {46, E_g_function::worldBoss},
        {47, E_g_function::worldBoss},
        {48, E_g_function::trial},
        {49, E_g_function::trial},
        {50, E_g_function::trial},
    };
    const auto found = gates.find(static_cast<int>(type));
    // An absent type is a normal answer, not an error: nothing has to be unlocked for it.
    if (found == gates.end()) return std::nullopt;
    return found->second;
}

bool sevenDayReaches(E_g_sevenDay_activity_type type, uint32_t value, uint32_t need) {
    using Type = E_g_sevenDay_activity_type;
    // For ranks smaller is better, so the comparison turns round. With a need of 100, ranks 1 and
    // 100 pass and 101 does not; 0 has to be excluded expressly, since it would satisfy the upper
    // bound.
    if (type == Type::arena_ranking || type == Type::worldBoss_Rank) return value != 0 && value <= need;
    return value >= need;
}

}  // namespace legions
