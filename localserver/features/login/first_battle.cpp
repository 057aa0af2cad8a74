// The battle that a new player watches before creating a role.

#include "base/math/random.h"
#include "localserver/feature.h"
#include "simulation/records/battle_records.h"

namespace legions::localserver {
namespace {

cs_battle_player_info armyOf(std::initializer_list<uint16_t> heroIds, uint8_t level, const char* icon) {
    std::vector<BattleEDHero> lineUp;
    for (const uint16_t id : heroIds) lineUp.push_back({.id = id, .level = level});
    cs_battle_player_info army = makeArmy(lineUp);
    army.icon = icon;
    return army;
}

cs_battle_replay_info firstBattle(Player&) {
    Random random(1);
    // None of the usurper's heroes calls up a copy of himself, which would bear his name twice in the first minute
    // of the game.
    cs_battle_field_info record =
        makeBattleRecord(E_g_battle_type::first_battle, "chibizhizhan",
                         armyOf({14005, 15001, 15005, 14002, 15002, 0, 14001, 0, 15003}, 40, "portrait_allied_lord"),
                         armyOf({13048, 13052, 12055, 13045, 14007}, 25, "portrait_usurper"), random);
    // The only rule under which the player can cut the battle short; otherwise the script ends it.
    record.win_condition.type = idOf(E_g_battle_win_condition_type::ultra);
    record.script = "first_battle.lua";
    return {.bf_info = std::move(record)};
}

const Feature opening("first battle",
                      [](Feature& feature) { feature.serve<cs_request_type::firstBattle_replayInfo>(firstBattle); });

}  // namespace
}  // namespace legions::localserver
