// The monster challenge: a battle of the run's set is fought for its price in items, and a win pays its rewards.
#include "localserver/features/activities/activities.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/goods.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// The battle that was started and not yet reported.
struct MonsterFight {
    std::optional<uint32_t> rewardsId;
    Random random{53};
};

cs_battle_field_info startBattle(Player& player, const cs_activity_battle& start) {
    const cs_activity* run = runOf(player.world(), E_g_activity_type::battle);
    require(run != nullptr, cs_error::activity_already_end);
    const g_activity_battle* battle = g_activity_battle_k.find(start.set_id, start.index);
    require(battle != nullptr && battle->set_id == run->set_id);
    cs_battle_player_info army = armyOf(player, start.ba);
    if (battle->need_item_cnt != 0) spend(player, {Goods::item(battle->need_item_id, battle->need_item_cnt)});
    keepLineUp(player, start.ba);
    MonsterFight& fight = player.data<MonsterFight>();
    fight.rewardsId = battle->rewards_id;
    return makeBattleRecord(E_g_battle_type::monster_challenge, battle->battle_id, std::move(army), fight.random);
}

cs_rewards finishBattle(Player& player, const cs_battle_result& result) {
    const auto rewardsId = std::exchange(player.data<MonsterFight>().rewardsId, std::nullopt);
    require(rewardsId.has_value());
    if (result.type != cs_battle_result_type::off_win) return {};
    return grantRewardSet(player, *rewardsId);
}

const Feature monsterChallenge("monster challenge", [](Feature& feature) {
    // A veteran has tokens for a few tries.
    feature.seedVeteran([](Player& player) { player.state.items.push_back({160, 6}); });
    feature.serve<cs_request_type::activity_battle_start>(startBattle);
    feature.serve<cs_request_type::activity_battle_result>(finishBattle);
});

}  // namespace
}  // namespace legions::localserver
