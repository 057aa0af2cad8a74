#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance_maze.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"

namespace legions {

class AllianceMazeState;
class rewardHistory;

/// One reward box of a past round: closed until a member opens it, then with its opener and its rewards.
class HistoryItem {
public:
    /// Whether the player may open the box. OK comes last.
    LEGIONS_MEMBER_ENUM(can_get, int, not_permissions, already_get, not_score, ok);

    HistoryItem(uint32_t sortIndex, const std::shared_ptr<rewardHistory>& round);

    Event<HistoryItem&> updateAction;

    std::shared_ptr<rewardHistory> s() const { return s_.lock(); }
    const std::vector<uint32_t>& maze_reward() const { return maze_reward_; }
    uint32_t ts() const { return ts_; }
    uint32_t sort_index() const { return sort_index_; }
    const std::optional<cs_player_id>& Player_id() const { return player_id_; }
    const cs_rewards& maxrarereward() const { return maxrarereward_; }
    const std::vector<uint32_t>& rarerewardsindexL() const { return rarerewardsindexL_; }
    const OrderedMap<uint32_t, cs_rewards>& rewards() const { return rewards_; }
    bool isOpen() const { return !maze_reward_.empty(); }

    /// Fills the box from the record that opened it.
    void update(const cs_maze_history& record, const std::shared_ptr<rewardHistory>& round);
    cs_rewards getmaxrewards() const;
    can_get can_get_reward() const;
    /// Refused without the score, or once taken; the box opens by the push that follows the answer.
    void request_get_reward(VerdictWith<cs_rewards> answered) const;

private:
    /// Whether the player took a clear reward during the box's round.
    bool is_have() const;

    std::weak_ptr<rewardHistory> s_;
    std::vector<uint32_t> maze_reward_;
    uint32_t ts_ = 0;
    uint32_t sort_index_ = 0;
    std::optional<cs_player_id> player_id_;
    cs_rewards maxrarereward_;
    std::vector<uint32_t> rarerewardsindexL_;
    OrderedMap<uint32_t, cs_rewards> rewards_;
};

/// A past round of the maze: every member's score, whether it was cleared and in how long, and its reward boxes, one
/// for each member who took part.
class rewardHistory final : public std::enable_shared_from_this<rewardHistory> {
public:
    rewardHistory(uint32_t boxCount, uint32_t playerId, std::weak_ptr<const AllianceMazeState> maze);

    const OrderedMap<uint32_t, std::shared_ptr<HistoryItem>>& historyL() const { return historyL_; }
    const std::vector<uint64_t>& PlayerL() const { return playerL_; }
    uint32_t times() const { return times_; }
    uint32_t boxCount() const { return boxCount_; }
    uint32_t dur_ts() const { return dur_ts_; }
    uint32_t myScore() const { return myScore_; }
    /// Null when the map has no tier for the round.
    const g_alliance_maze_map_reward* rew() const { return rew_; }
    bool isWin() const { return isWin_; }
    /// The map of the round's first record.
    uint8_t mapId() const { return mapId_; }
    /// The maze the round belongs to; null once it has been replaced.
    std::shared_ptr<const AllianceMazeState> maze() const { return maze_.lock(); }

    void add_history(const cs_maze_history& record);
    /// Makes the boxes that no record has opened, closed.
    void init();
    /// One box opened; a box the round does not have is passed over.
    void update(const cs_maze_history& record);
    /// The round had a record of the player.
    bool havePlayer() const;
    /// The player has opened one of the round's boxes.
    bool already_get() const;

    /// The tier that a round of that map and clear duration earns: a duration of 0, not cleared, earns the 0-0 row.
    static const g_alliance_maze_map_reward* get_maze_map_reward(uint8_t mapId, uint32_t duration);

private:
    std::shared_ptr<HistoryItem> boxAt(uint32_t sortIndex);

    OrderedMap<uint32_t, std::shared_ptr<HistoryItem>> historyL_;
    std::vector<uint64_t> playerL_;
    uint32_t times_ = 0;
    uint32_t boxCount_ = 0;
    uint32_t dur_ts_ = 0;
    uint32_t myScore_ = 0;
    const g_alliance_maze_map_reward* rew_ = nullptr;
    bool isWin_ = false;
    uint8_t mapId_ = 0;
    uint32_t playerId_ = 0;
    std::weak_ptr<const AllianceMazeState> maze_;
};

}  // namespace legions
