// Treasure rob: a player takes the pieces of a treasure from rivals, players or the computer's, and the chance of
// the treasure's row decides each attempt. A protection bought for some hours keeps other players away.

#include <algorithm>

#include "base/containers/sort.h"
#include "base/math/random.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;

/// Players among the rivals offered; the computer's rivals come after them.
constexpr size_t kPlayerRivals = 2;
constexpr size_t kNpcRivals = 2;
constexpr uint8_t kHighestCommonRarity = 3;
constexpr uint32_t kBoxes = 3;

struct RobData {
    Random random{2330};
};

uint32_t globalOf(Var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

uint32_t held(const Player& player, uint32_t item) {
    const auto entry = std::ranges::find(player.state.items, item, &cs_item::id);
    return entry == player.state.items.end() ? 0 : entry->count;
}

const g_hero_magic_weapon_piece& pieceOf(const cs_rob_piece& piece) {
    const g_hero_magic_weapon_piece* row = g_hero_magic_weapon_piece_k.find(piece.magicWeaponId, piece.pieceIndex);
    require(row != nullptr, cs_error::rob_target_invalid);
    return *row;
}

/// A piece of a rare treasure can only be sought once another of its pieces is held.
void requireRobbable(const Player& player, const cs_rob_piece& piece) {
    const g_hero_magic_weapon_piece& row = pieceOf(piece);
    require(held(player, row.piece_item_id) == 0);
    if (g_item_k.at(row.piece_item_id).rarity <= kHighestCommonRarity) return;
    const auto others = g_hero_magic_weapon_piece_k.rowsOf(piece.magicWeaponId);
    require(std::ranges::any_of(others, [&](const auto* other) { return held(player, other->piece_item_id) != 0; }),
            cs_error::rob_no_piece);
}

bool isProtected(const Player& player) {
    return player.now() < player.state.rob.ts_antiEnd;
}

/// Bots near the player's level, then the computer's rivals of the player's level.
cs_rob_targetsList rivals(Player& player, const cs_rob_piece& piece) {
    requireRobbable(player, piece);
    std::vector<Player*> bots = player.world().bots();
    std::erase_if(bots, [](const Player* bot) { return isProtected(*bot); });
    const int level = player.state.player_info.level;
    stableSort(bots, [level](const Player* one, const Player* other) {
        return std::abs(one->state.player_info.level - level) < std::abs(other->state.player_info.level - level);
    });
    cs_rob_targetsList list;
    for (size_t index = 0; index < bots.size() && index < kPlayerRivals; ++index) {
        list.targets.push_back({.playerInfo = bots[index]->state.player_info});
    }
    for (uint8_t index = 1; index <= kNpcRivals; ++index) {
        list.targets.push_back(
            {.playerInfo = {.level = player.state.player_info.level}, .npc_hero_num = 1, .npc_hero_index = index});
    }
    return list;
}

bool isNpc(const cs_rob_targetIndex& target) {
    return target.npc_hero_num != 0 || target.npc_hero_index != 0;
}

/// A rival of the kinds that the rivals' list offers, though not only one that it offered: any bot not protected, or
/// one of the computer's rivals. A player, whom the list never offers, is not robbed on a client's word, nor told of a
/// rob that took nothing from him.
void requireUnprotectedRival(const Player& player, const cs_rob_targetIndex& target) {
    if (isNpc(target)) {
        require(target.npc_hero_num == 1 && target.npc_hero_index >= 1 && target.npc_hero_index <= kNpcRivals,
                cs_error::rob_target_invalid);
        return;
    }
    const Player* victim = player.world().findPlayerById(target.player_id);
    require(victim != nullptr && victim->isBot(), cs_error::rob_target_invalid);
    require(!isProtected(*victim), cs_error::rob_is_anti);
}

/// Robbing takes away the robber's own protection.
void dropProtection(Player& player) {
    if (player.state.rob.ts_antiEnd == 0) return;
    player.state.rob.ts_antiEnd = 0;
    player.push<Push::rob_update>(player.state.rob);
}

void report(Player& player, const cs_player_id& other, bool isRobber, bool isWin, uint16_t piece) {
    const cs_rob_report entry{
        .target_player_id = other, .is_robber = isRobber, .is_win = isWin, .piece_item_id = piece, .ts = player.now()};
    // A report lasts the table's time, for which the client tells its age.
    const uint32_t lasts = globalOf(Var::rob_report_dur);
    std::erase_if(player.state.rob_reports,
                  [&](const cs_rob_report& one) { return uint64_t{one.ts} + lasts <= player.now(); });
    player.state.rob_reports.push_back(entry);
    if (player.online()) player.push<Push::rob_battle_report>(entry);
}

bool wins(Player& player, const g_hero_magic_weapon& treasure, bool againstNpc) {
    return player.data<RobData>().random.value() < (againstNpc ? treasure.prob_npc : treasure.prob_player);
}

/// One attempt: the energy, the draw, the piece on a win and a report to both sides.
cs_rewards attempt(Player& player, const cs_rob_targetIndex& target, cs_player_id& rival) {
    const g_hero_magic_weapon_piece& row = pieceOf(target.piece);
    changeEnergy(player, E_g_energy_type::pvp, -static_cast<int>(globalOf(Var::rob_need_energy_num)));
    countRoutine(player, E_g_routine_type::battle_rob);
    Player* victim = isNpc(target) ? nullptr : player.world().findPlayerById(target.player_id);
    if (victim) rival = victim->state.player_info;
    const bool won = wins(player, g_hero_magic_weapon_k.at(row.weapon_id), victim == nullptr);
    cs_rewards rewards;
    if (won) rewards = grant(player, {Goods::item(row.piece_item_id, 1)});
    if (won) countAmassAims(player, E_g_amass_aim_type::rob_win);
    report(player, rival, true, won, won ? row.piece_item_id : 0);
    if (victim) report(*victim, player.state.player_info, false, !won, won ? row.piece_item_id : 0);
    return rewards;
}

cs_rob_rewards rob(Player& player, const cs_rob_targetIndex& target) {
    requireRobbable(player, target.piece);
    requireUnprotectedRival(player, target);
    dropProtection(player);
    cs_player_id rival{.level = player.state.player_info.level};
    cs_rob_rewards result{.rewards = attempt(player, target, rival)};
    if (result.rewards.items.empty()) return result;
    for (uint32_t box = 0; box < kBoxes; ++box) {
        result.rewards_box.push_back(grantRewardSet(player, globalOf(Var::rob_reward_id)));
    }
    return result;
}

/// A round takes the energy of a rob, as the first must find it.
bool hasEnergyForARound(const Player& player) {
    return energyOf(player, E_g_energy_type::pvp) >= static_cast<float>(globalOf(Var::rob_need_energy_num));
}

/// Sweeps of a computer rival, each with its box reward, until the piece is won or the energy runs out: the client
/// asks for the energy of one round, and a sweep ends where its energy does.
cs_rewards_sweep sweep(Player& player, const cs_rob_sweep& order) {
    require(isNpc(order.target) && order.count >= 1);
    requireUnprotectedRival(player, order.target);
    requireFunction(player, order.count == 1 ? E_g_function::rob_sweep : E_g_function::rob_sweep_multi);
    requireRobbable(player, order.target.piece);
    dropProtection(player);
    cs_rewards_sweep sweeps;
    for (uint8_t round = 0; round < order.count && (round == 0 || hasEnergyForARound(player)); ++round) {
        cs_player_id rival{.level = player.state.player_info.level};
        cs_rewards rewards = attempt(player, order.target, rival);
        const bool won = !rewards.items.empty();
        const cs_rewards box = grantRewardSet(player, globalOf(Var::rob_reward_id));
        // A lost round granted nothing before the box: its levels are the box's, as a granted bundle tells them.
        if (!won) rewards.player_level_from = box.player_level_from;
        rewards.player_level_to = box.player_level_to;
        rewards.resources.insert(rewards.resources.end(), box.resources.begin(), box.resources.end());
        rewards.items.insert(rewards.items.end(), box.items.begin(), box.items.end());
        sweeps.rewards_l.push_back(std::move(rewards));
        if (won) break;
    }
    return sweeps;
}

/// The item of the protection when there is one, else its price; the hours add to what is left of the last one.
void protect(Player& player, const cs_rob_anti& order) {
    const g_rob_anti* row = g_rob_anti_k.find(order.type);
    require(row != nullptr);
    const uint32_t from = std::max(player.now(), player.state.rob.ts_antiEnd);
    require(from + row->time * 3600u <= player.now() + globalOf(Var::rob_anti_hour_max) * 3600u);
    if (held(player, row->item_id) != 0) {
        spend(player, {Goods::item(row->item_id, 1)});
    } else {
        // Real diamonds stand in for diamonds that the player lacks, as the client lets them.
        const auto type = E_g_res_type(row->price_type);
        spend(player, {type == E_g_res_type::diamond ? diamonds(player, row->price_value)
                                                     : Goods::resource(type, row->price_value)});
    }
    player.state.rob.ts_antiEnd = from + row->time * 3600u;
    player.push<Push::rob_update>(player.state.rob);
}

const Feature robbing("treasure rob", [](Feature& feature) {
    feature.serve<Request::rob_requestPlayersList>(rivals, E_g_function::rob);
    feature.serve<Request::rob_battle>(rob, E_g_function::rob);
    feature.serve<Request::rob_battle_sweep>(sweep, E_g_function::rob);
    feature.serve<Request::rob_anti>(protect, E_g_function::rob);
});

}  // namespace
}  // namespace legions::localserver
