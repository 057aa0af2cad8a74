/*
 * Turns the server's records of the player's battles into entries that can work out their score.
 * The list numbers the records from 1, and each entry uses its number as the key into the score
 * table, so the order of the records decides what each is worth. Scores and multipliers are read
 * from the tables at each call; only the rival camp's name key is looked up beforehand, whenever
 * the camp is set.
 */
#include "wars/decisive/model/juezhan_battle_reward.h"

#include "tables/rows/decisive_war.h"
#include "tables/rows/global_var.h"
#include "tables/table_util.h"
#include "wars/decisive/model/juezhan_player_state.h"

namespace legions {
namespace {

/// The row's score against a rival of that kind, as `pick` chooses among the row's fields.
template <class Pick>
uint32_t scoreOf(uint8_t id, cs_juezhan_rival_type rival, Pick pick) {
    const g_jueZhan_score* row = g_jueZhan_score_k.find(id);
    return row ? pick(*row, rival) : 0;
}

uint32_t multiple(E_g_global_var variable) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(variable));
}

}  // namespace

JueZhanBattleReward::JueZhanBattleReward(uint8_t id, const cs_jueZhan_reward& record)
    : id_(id),
      battleResult_(record.result),
      isDoubleTime_(record.is_doubleTime),
      replayId_(record.replay_id),
      rivalType_(record.rival_type),
      rivalId_(record.rival_id),
      rivalName_(record.rival_name) {
    // Goes through the setter so that the camp's id and its name key always change together.
    rivalCampId(record.rival_camp);
}

void JueZhanBattleReward::rivalCampId(uint8_t campId) {
    rivalCampId_ = campId;
    const g_jueZhan_camp* camp = g_jueZhan_camp_k.find(campId);
    rivalCampName_ = camp ? camp->name : std::string();
}

uint32_t JueZhanBattleReward::normalScore() const {
    return scoreOf(id_, rivalType_, [](const g_jueZhan_score& row, cs_juezhan_rival_type rival) -> uint32_t {
        switch (rival) {
            case cs_juezhan_rival_type::npc: return row.npc_score;
            case cs_juezhan_rival_type::player: return row.player_score;
            case cs_juezhan_rival_type::mirror: return row.mirror_score;
        }
        // Reached by a kind outside the three above, which scores nothing.
        return 0;
    });
}

uint32_t JueZhanBattleReward::addScore() const {
    return scoreOf(id_, rivalType_, [](const g_jueZhan_score& row, cs_juezhan_rival_type rival) -> uint32_t {
        switch (rival) {
            case cs_juezhan_rival_type::npc: return row.npc_add_score;
            case cs_juezhan_rival_type::player: return row.player_add_score;
            case cs_juezhan_rival_type::mirror: return row.mirror_add_score;
        }
        return 0;
    });
}

// Provocation pays only against a real player; a computer's army or a mirror gives 1, which leaves
// the product unchanged.
uint32_t JueZhanBattleReward::GetProvokedMultiple(const JuezhanPlayerState& player) const {
    const bool provokedPlayer = player.isProvoked() && rivalType_ == cs_juezhan_rival_type::player;
    return provokedPlayer ? multiple(E_g_global_var::jueZhan_provoked_rwd_multiple) : 1;
}

uint32_t JueZhanBattleReward::GetFullyMultiple(const JuezhanPlayerState& player) {
    return player.isFully() ? multiple(E_g_global_var::jueZhan_fully_battle_multiple) : 1;
}

// The multipliers apply to both scores together. With a normal score of 10, an added 5, a provoked
// multiple of 2, no full part and double time, it gives 2 * 1 * 2 * 15 = 60.
uint32_t JueZhanBattleReward::GetTotalScore(const JuezhanPlayerState& player) const {
    return GetProvokedMultiple(player) * GetFullyMultiple(player) * GetDoubleMultiple() * (normalScore() + addScore());
}

juezhanBattleRewards::juezhanBattleRewards(const cs_jueZhan_rwds& record) {
    rwds_.reserve(record.rwds.size());
    // Raised before use, so the first battle gets 1. Its type can number up to 255 battles.
    uint8_t id = 0;
    for (const cs_jueZhan_reward& reward : record.rwds) rwds_.emplace_back(++id, reward);
}

}  // namespace legions
