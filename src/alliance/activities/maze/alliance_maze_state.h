#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "alliance/activities/maze/maze_history.h"
#include "alliance/activities/maze/maze_player_state.h"
#include "alliance/activities/maze/maze_point.h"
#include "alliance/activities/maze/player_battle_record.h"
#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "protocol/messages/alliance_maze.h"
#include "protocol/messages/battle_result.h"
#include "tables/rows.h"

namespace legions {

class PlayerState;

/// The client's copy of the alliance's maze for one round: its points, the members taking part with their scores and
/// attempts, the player's cool-down per point, the histories of past rounds and the clear's MVP. Built by the push
/// `maze_init_state`, replaced whole by the next one, and dropped with the alliance (`MazeHome`). Rounds are opened by
/// `rest_map`; everything else changes by the pushes applied below.
class AllianceMazeState final : public std::enable_shared_from_this<AllianceMazeState> {
public:
    /// How a cell is drawn on the map.
    LEGIONS_MEMBER_ENUM(PointType, int, obstacles, visible_normal, finish_normal, unknown_normal, unknown_boss,
                        visible_real_boss, finish_real_boss);

    template <class Row>
    using Grid = OrderedMap<uint32_t, OrderedMap<uint32_t, const Row*>>;

    AllianceMazeState(PlayerState& player, const cs_alliance_maze_state& record);
    AllianceMazeState(const AllianceMazeState&) = delete;
    static std::shared_ptr<AllianceMazeState> make(PlayerState& player, const cs_alliance_maze_state& record);

    /// Raised after the MVP's push and after every boss's progress.
    Event<> UpdateEvent;
    /// Raised once a new round has been set up.
    Event<> resetEvent;

    PlayerState& player() const { return ps_; }
    uint8_t Map() const { return map_; }
    const ServerTimer& EndTimer() const { return endTimer_; }
    uint32_t Current_times() const { return current_times_; }
    const OrderedMap<uint32_t, MazePointPtr>& MazeMap() const { return maze_map_; }
    const OrderedMap<uint16_t, const g_alliance_maze_boss_id*>& bossL() const { return bossL_; }
    const OrderedMap<uint16_t, const g_alliance_maze_boss_id*>& falsebossL() const { return falsebossL_; }
    const Grid<g_alliance_maze_boss_id>& All_boss_point() const { return all_boss_point_; }
    const Grid<g_alliance_maze_map>& All_g_point() const { return all_g_point_; }
    const std::vector<std::shared_ptr<MazePlayerState>>& all_playerL() const { return all_playerL_; }
    const OrderedMap<uint32_t, PlayerBattleRecord>& BattleRecord() const { return battleRecord_; }
    const std::vector<uint32_t>& RBoss() const { return rboss_; }
    const std::vector<std::shared_ptr<MazeBoss>>& AllbossL() const { return allbossL_; }
    const OrderedMap<uint64_t, std::shared_ptr<rewardHistory>>& historyDic() const { return historyDic_; }
    int32_t FreetTimes() const { return freetTimes_; }
    uint32_t MvpScore() const { return mvp_score_; }
    const cs_player_id& get_mvp() const { return mvp_; }
    /// The clear's duration in seconds; 0 until the maze is cleared.
    uint32_t wints() const { return wints_; }

    /// The cell is one of the four of a real boss.
    bool is_boss(const g_alliance_maze_map& cell) const;
    /// The point under that index, or null.
    MazePointPtr getPoint(uint32_t index) const;
    /// The cell of the current map at that position, or null.
    const g_alliance_maze_map* cellAt(uint32_t x, uint32_t y) const;
    /// The real boss over that position, or null.
    const g_alliance_maze_boss_id* bossAt(uint32_t x, uint32_t y) const;
    PointType getPointType(const g_alliance_maze_map& cell) const;

    /// Seconds of the round so far, or the clear's duration once cleared.
    uint32_t dur() const;
    /// The reward tier of the clear; null before it, or when no tier spans its duration.
    const g_alliance_maze_map_reward* get_score();
    std::shared_ptr<rewardHistory> get_rewardHistory(uint64_t round) const;

    /// Entries left today, as the battle checks count them.
    int32_t CanTImes() const;
    void request_buy_time(uint8_t count, Answer answered) const;

    /// After each maze battle's result: starts or renews the cool-down on its point.
    void update_player_battle_record(const cs_alliance_maze_player_battle& record);
    void request_start_result(const cs_battle_result& result, VerdictWith<cs_rewards> answered);

    // The pushes.

    void updatetimes(const cs_alliance_maze_player& record);
    void updatascore(const cs_alliance_maze_player& record);
    void add_player(const cs_alliance_maze_player& record);
    void delete_player(const cs_alliance_maze_player& record);
    void update_history(const cs_maze_history& record);
    void update_all_history(const cs_maze_history_list& record);
    void update_mvp(const cs_mvp_update& record);
    void rest_map(uint8_t mapId, const cs_timer& endTimer, const std::vector<cs_uint32>& realBosses);
    /// The pushes of a point's progress; an index without its kind of point is logged and passed over.
    void updatePoint(const cs_alliance_maze_point_state& record);
    void updateBoss(const cs_alliance_maze_boss& record);

private:
    void build(const cs_alliance_maze_state& record);
    void initPoint();
    void addHistory(uint64_t round, std::shared_ptr<rewardHistory> history);
    std::shared_ptr<MazePlayerState> findPlayer(const cs_player_id& id) const;
    PointType typeOfPathway(const g_alliance_maze_map& cell) const;
    PointType typeOfDecoyCell(const g_alliance_maze_map& cell) const;

    PlayerState& ps_;
    uint8_t map_ = 0;
    ServerTimer endTimer_;
    OrderedMap<uint32_t, MazePointPtr> maze_map_;
    OrderedMap<uint16_t, const g_alliance_maze_boss_id*> bossL_;
    uint32_t current_times_ = 0;
    OrderedMap<uint16_t, const g_alliance_maze_boss_id*> falsebossL_;
    Grid<g_alliance_maze_boss_id> all_boss_point_;
    Grid<g_alliance_maze_map> all_g_point_;
    std::vector<std::shared_ptr<MazePlayerState>> all_playerL_;
    OrderedMap<uint32_t, PlayerBattleRecord> battleRecord_;
    std::vector<uint32_t> rboss_;
    std::vector<std::shared_ptr<MazeBoss>> allbossL_;
    OrderedMap<uint64_t, std::shared_ptr<rewardHistory>> historyDic_;
    int32_t freetTimes_ = 0;
    uint32_t mvp_score_ = 0;
    cs_player_id mvp_;
    uint32_t wints_ = 0;
    const g_alliance_maze_map_reward* map_type_ = nullptr;
};

}  // namespace legions
