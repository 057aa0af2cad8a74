#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "battle/runtime/battle_launch.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance_maze.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"

namespace legions {

class AllianceMazeState;
class PlayerState;

/// A position on the maze's grid.
struct point {
    uint32_t x = 0;
    uint32_t y = 0;
    bool operator==(const point&) const = default;
};

/// One fightable place of the maze: an ordinary cell or a boss over four cells. Members' wins raise its progress
/// until it is cleared, which makes its neighbours reachable. Made by the maze state for one round; its progress
/// changes only by the server's pushes.
class MazePoint {
public:
    LEGIONS_MEMBER_ENUM(point_state, int, not_battle, not_point, tongguan, timeout, ok);
    /// Whether the player may fight here now. OK comes last.
    LEGIONS_MEMBER_ENUM(can_battle, int, timeout, not_need, pointIsEnd, dont_battle, not_normal, ba_error, not_times,
                        ok);

    MazePoint(const g_alliance_maze_map& cell, PlayerState& player, const std::shared_ptr<AllianceMazeState>& state);
    virtual ~MazePoint() = default;
    MazePoint(const MazePoint&) = delete;

    Event<> UpdateEvent;

    uint8_t map_id() const { return g_map_->id; }
    const g_alliance_maze_map& g_map() const { return *g_map_; }
    uint32_t index() const { return g_map_->index; }
    const std::vector<point>& location() const { return location_; }
    /// The indexes under which the points stand that make this one reachable once cleared.
    const std::vector<uint32_t>& checkIndexL() const { return checkIndexL_; }

    uint32_t CurrentHp() const { return current_hp_; }
    virtual uint32_t MaxHp() const = 0;
    bool PointIsEnd() const;
    bool Is_boss() const { return is_boss_; }
    point_state get_point_state() const;
    can_battle Can_battle(const cs_ba& lineUp) const;

    /// Of the feature row for that difficulty; 0 without one.
    uint32_t get_score(uint8_t nd) const;
    uint16_t getBattleId(uint8_t nd) const;
    /// All that a win at that difficulty can give.
    cs_rewards get_cs_rewards(uint8_t nd) const;
    /// The feature's row for that difficulty, or null.
    const g_alliance_maze_features* featureOf(uint8_t nd) const;
    virtual uint16_t features() const = 0;

    /// A page of the point's battle log, from 1.
    void requestPlayerList(uint16_t page, VerdictWith<cs_alliance_player_battle_history_list> answered) const;
    /// Who fights here now; nobody (id 0) unless the answer is done.
    void request_lookup_player(VerdictWith<cs_player_id> answered) const;
    /// The battle's field, which the caller plays; a refusal is told in the maze's words.
    void request_start_battle(const cs_ba& lineUp, uint8_t nd, VerdictWith<cs_battle_field_info> answered) const;
    static void request_retreat_battle(Answer answered);

    /// Throws once the maze state has been replaced.
    AllianceMazeState& state() const;

protected:
    /// Finds the neighbours around the positions of `location`.
    void findNeighbours();
    void setProgress(uint32_t progress);

    std::vector<point> location_;

private:
    bool reachable() const;
    void addNeighbour(uint32_t x, uint32_t y);

    PlayerState& ps_;
    std::weak_ptr<AllianceMazeState> state_;
    const g_alliance_maze_map* g_map_;
    uint32_t current_hp_ = 0;
    std::vector<uint32_t> checkIndexL_;
    bool is_boss_ = false;
};

/// An ordinary cell, an obstacle or the cell of a decoy boss.
class NormalPoint final : public MazePoint {
public:
    NormalPoint(const g_alliance_maze_map& cell, PlayerState& player, const std::shared_ptr<AllianceMazeState>& state);

    uint32_t MaxHp() const override { return g_map().score; }
    uint16_t features() const override { return g_map().features; }
    /// The pushes `maze_point_update` and the maze's own record.
    void update_point(const cs_alliance_maze_point_state& record);
};

/// A real boss over a block of two by two cells, stored under its first cell.
class MazeBoss final : public MazePoint {
public:
    LEGIONS_MEMBER_ENUM(can_get_boss_reward, int, already_get, not_get, ok);

    MazeBoss(const g_alliance_maze_map& cell, const g_alliance_maze_boss_id& boss, PlayerState& player,
             const std::shared_ptr<AllianceMazeState>& state);

    const g_alliance_maze_boss_id& Gboss() const { return *gboss_; }
    uint32_t MaxHp() const override { return gboss_->normal_hp; }
    uint16_t features() const override { return gboss_->features; }
    const std::string& hero() const { return gboss_->hero_icon; }
    /// The kill reward.
    cs_rewards get_reward() const;
    /// The final boss is weaker by each other boss already cleared; 1 for every other boss.
    float correction() const;

    can_get_boss_reward canGetBossReward() const;
    bool isGetReward() const { return canGetBossReward() == can_get_boss_reward::already_get; }
    /// Refused before the boss is beaten and once its group's reward is taken this round.
    void request_get_reward(VerdictWith<cs_rewards> answered) const;

    /// The push `maze_boss_point_update`: raises the point's event, then the state's.
    void update_point(const cs_alliance_maze_boss& record);

private:
    const g_alliance_maze_boss_id* gboss_;
};

using MazePointPtr = std::shared_ptr<MazePoint>;

}  // namespace legions
