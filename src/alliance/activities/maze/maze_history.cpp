/*
 * Gathers the records of past maze rounds and decides whether the player may open a box of one.
 * Each record goes through rewardHistory::add_history, which settles the facts of the round and
 * fills the box that the record opened; init adds the boxes still closed, and update later opens
 * one of them. The answer in can_get_reward joins the round's score and tier with the claim stamps
 * kept by MazeEntries. A round must already be owned by a shared pointer when these three are
 * called, since they hand it on to its boxes.
 */
#include "alliance/activities/maze/maze_history.h"

#include <algorithm>

#include "alliance/activities/maze/alliance_maze_state.h"
#include "alliance/activities/maze/maze_entries.h"
#include "alliance/activities/maze/maze_words.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "tables/table_util.h"

namespace legions {

// The round owns its boxes, so a box points back weakly; a strong pointer would keep both alive
// for good.
HistoryItem::HistoryItem(uint32_t sortIndex, const std::shared_ptr<rewardHistory>& round)
    : s_(round), sort_index_(sortIndex) {}

void HistoryItem::update(const cs_maze_history& record, const std::shared_ptr<rewardHistory>& round) {
    s_ = round;
    player_id_ = record.player_id;
    maze_reward_ = record.maze_reward;
    ts_ = record.ts;
    // A second opening of the same box starts its lists afresh rather than repeating ids.
    rarerewardsindexL_.clear();
    rewards_.clear();
    for (const uint32_t id : maze_reward_) {
        const g_alliance_maze_random_rewards* row = g_alliance_maze_random_rewards_k.find(id);
        // An id without a row gives no reward, yet it stays in maze_reward_, so the box still
        // counts as open.
        if (!row) continue;
        if (row->is_rare == 1) rarerewardsindexL_.push_back(id);
        cs_rewards bundle;
        RwdUtil::AddReward(bundle, row->reward_type, row->reward_id, row->reward_num, row->reward_set_lock != 0);
        rewards_[id] = std::move(bundle);
    }
    // Must follow the loop, as it reads both lists filled there. The event comes last so that
    // listeners see the finished box.
    maxrarereward_ = getmaxrewards();
    updateAction.raise(*this);
}

cs_rewards HistoryItem::getmaxrewards() const {
    if (rarerewardsindexL_.empty()) return {};
    // The best rare reward is the one with the highest id, whatever its amount: of ids 12 and 40,
    // the bundle of 40 is shown.
    const uint32_t highest = std::ranges::max(rarerewardsindexL_);
    const auto found = rewards_.find(highest);
    return found == rewards_.end() ? cs_rewards{} : found->second;
}

bool HistoryItem::is_have() const {
    const auto round = s();
    const auto maze = round ? round->maze() : nullptr;
    if (!maze) return false;
    // One period is the running time of a round plus the pause after it.
    const auto period =
        static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_start_to_end_dur) +
                              TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_end_to_start_dur));
    // Rounds are taken to follow each other at a fixed period back from the current one.
    const uint32_t start = maze->EndTimer().startTS() - period * (maze->Current_times() - round->times());
    const auto& claims = maze->player().feature<MazeEntries>().alliance_maze_tongguan_history();
    // If the current round is 7, its timer started at 1000 and the period is 100, round 5 started
    // at 800 and stamps from 801 to 900 count. A stamp of exactly 800 falls to the round before,
    // so no claim counts for two rounds.
    return std::ranges::any_of(claims, [&](uint32_t stamp) { return start < stamp && stamp <= start + period; });
}

HistoryItem::can_get HistoryItem::can_get_reward() const {
    const auto round = s();
    if (!round || !round->havePlayer()) return can_get::not_permissions;
    // Three ways to be too late: the player has a claim stamp within the round, somebody has
    // opened this box, or the player has opened another box of the round.
    if (is_have() || isOpen() || round->already_get()) return can_get::already_get;
    // A round without a tier of its own is held to the map's tier of an uncleared round; without that, unscored.
    const g_alliance_maze_map_reward* tier = round->rew();
    if (!tier) tier = rewardHistory::get_maze_map_reward(round->mapId(), 0);
    if (!tier) return can_get::not_score;
    return round->myScore() >= tier->need_score ? can_get::ok : can_get::not_score;
}

void HistoryItem::request_get_reward(VerdictWith<cs_rewards> answered) const {
    const auto round = s();
    // The round number falls back to 0 only when the round is gone, and can_get_reward has then
    // already answered not_permissions.
    requestIf<cs_request_type::request_get_maze_tongguan_rewards>(
        Verdict::of(can_get_reward(), can_get::ok, mazeBoxWords),
        {.value1 = round ? round->times() : 0, .value2 = sort_index_}, std::move(answered), mazeWords);
}

rewardHistory::rewardHistory(uint32_t boxCount, uint32_t playerId, std::weak_ptr<const AllianceMazeState> maze)
    : boxCount_(boxCount), playerId_(playerId), maze_(std::move(maze)) {}

void rewardHistory::add_history(const cs_maze_history& record) {
    // The duration follows the latest record, while the round number, map and tier below keep the
    // first value found.
    dur_ts_ = record.dur_ts;
    if (record.dur_ts != 0) isWin_ = true;
    if (record.player_id.id == playerId_) myScore_ = record.score;
    playerL_.push_back(record.player_id.id);
    // A sort index of 0 means that the member has opened no box; his record still adds to the
    // players and the score.
    if (record.sort_index != 0) boxAt(record.sort_index)->update(record, shared_from_this());
    if (times_ == 0) times_ = record.times;
    if (mapId_ == 0) mapId_ = record.map_id;
    // Tried again with each record until a tier matches. It uses the duration stored above, so
    // that assignment must come first.
    if (!rew_) rew_ = get_maze_map_reward(record.map_id, dur_ts_);
}

std::shared_ptr<HistoryItem> rewardHistory::boxAt(uint32_t sortIndex) {
    // The lookup leaves an empty pointer for a new index, which is filled at once. An existing box
    // is returned untouched, so init cannot close one that a record has opened.
    auto& box = historyL_[sortIndex];
    if (!box) box = std::make_shared<HistoryItem>(sortIndex, shared_from_this());
    return box;
}

void rewardHistory::init() {
    for (uint32_t box = 1; box <= boxCount_; ++box) boxAt(box);
}

void rewardHistory::update(const cs_maze_history& record) {
    const auto box = historyL_.find(record.sort_index);
    if (box != historyL_.end()) box->second->update(record, shared_from_this());
}

bool rewardHistory::havePlayer() const {
    return std::ranges::find(playerL_, uint64_t{playerId_}) != playerL_.end();
}

bool rewardHistory::already_get() const {
    return std::ranges::any_of(historyL_, [&](const auto& entry) {
        const HistoryItem& box = *entry.second;
        // A box that nobody has opened has no player id, so its presence is tested before it is
        // read.
        return box.Player_id() && box.Player_id()->id == playerId_ && box.isOpen();
    });
}

const g_alliance_maze_map_reward* rewardHistory::get_maze_map_reward(uint8_t mapId, uint32_t duration) {
    return g_alliance_maze_map_reward_k.findIf([&](const g_alliance_maze_map_reward& row) {
        if (row.map_id != mapId) return false;
        if (duration == 0) return row.need_time_start == 0 && row.need_time_end == 0;
        // Both ends belong to the tier: a row from 300 to 600 takes a duration of 300 as well as
        // 600.
        return row.need_time_start <= duration && duration <= row.need_time_end;
    });
}

}  // namespace legions
