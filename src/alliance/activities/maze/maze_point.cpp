/*
 * Models the points of the maze map, ordinary cells and bosses of four cells, and decides which
 * can be fought and whose reward can be taken. A derived constructor sets the cells a point
 * covers, then findNeighbours stores the indices next to it; reachable later asks those neighbours
 * whether they are finished. Pushes set the progress through update_point, which raises the events
 * for listeners. Points hold their maze weakly and read its timer, bosses and battle records
 * through state().
 */
#include "alliance/activities/maze/maze_point.h"

#include <algorithm>
#include <stdexcept>

#include "alliance/activities/maze/alliance_maze_state.h"
#include "alliance/activities/maze/maze_entries.h"
#include "alliance/activities/maze/maze_words.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/runtime/battle_mgr.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "protocol/messages/login.h"

namespace legions {
namespace {

bool isObstacle(const g_alliance_maze_map& cell) {
    return cell.point_type == E_g_alliance_maze_pint_type::obstacles;
}

/// One step back along an axis stops at the edge: a cell of the first row or column looks at itself.
uint32_t before(uint32_t c) {
    // Coordinates are unsigned, so 0 minus 1 would wrap to a huge number. Here 5 gives 4, and both
    // 1 and 0 give 0.
    return c < 2 ? 0 : c - 1;
}

}  // namespace

// The derived constructors need the maze to be owned by a shared pointer already, because
// findNeighbours goes through the weak one.
MazePoint::MazePoint(const g_alliance_maze_map& cell, PlayerState& player,
                     const std::shared_ptr<AllianceMazeState>& state)
    : ps_(player), state_(state), g_map_(&cell), is_boss_(state->is_boss(cell)) {}

AllianceMazeState& MazePoint::state() const {
    const auto state = state_.lock();
    if (!state) throw std::logic_error("A maze point outlived its maze");
    return *state;
}

bool MazePoint::PointIsEnd() const {
    // Despite its name, current_hp_ counts upwards: with a maximum of 1000, a point at 999 is
    // still open and one at 1000 is finished. An obstacle is never finished, so it opens no way to
    // its neighbours.
    return !isObstacle(*g_map_) && current_hp_ >= MaxHp();
}

bool MazePoint::reachable() const {
    // Starting points need no finished neighbour, and once wints is not 0 every point is open.
    if (g_map_->is_stat_point == 1 || state().wints() != 0) return true;
    return std::ranges::any_of(checkIndexL_, [&](uint32_t index) {
        const MazePointPtr neighbour = state().getPoint(index);
        return neighbour && neighbour->PointIsEnd();
    });
}

MazePoint::point_state MazePoint::get_point_state() const {
    if (isObstacle(*g_map_)) return point_state::not_battle;
    if (PointIsEnd()) return point_state::tongguan;
    if (!reachable()) return point_state::not_point;
    // The timer is asked last, so a finished point stays tongguan and an unreachable one not_point
    // after the time is up.
    return state().EndTimer().isTimeout() ? point_state::timeout : point_state::ok;
}

MazePoint::can_battle MazePoint::Can_battle(const cs_ba& lineUp) const {
    if (isObstacle(*g_map_)) return can_battle::not_normal;
    if (PointIsEnd()) return can_battle::pointIsEnd;
    if (state().EndTimer().isTimeout()) return can_battle::timeout;
    // Used entries can outrun the day's allowance, which leaves fewer than none.
    if (ps_.feature<MazeEntries>().CanTImes() <= 0) return can_battle::not_times;
    if (!reachable()) return can_battle::not_need;
    if (!ps_.feature<BattleArrays>().ValidBA(lineUp)) return can_battle::ba_error;
    // A battle record blocks the point only while its timer runs; one that has run out is treated
    // as if it were absent.
    const auto record = state().BattleRecord().find(index());
    if (record != state().BattleRecord().end() && !record->second.timer.isTimeout()) return can_battle::dont_battle;
    return can_battle::ok;
}

const g_alliance_maze_features* MazePoint::featureOf(uint8_t nd) const {
    // A row is found by the point's features and nd together. It may be missing, so the callers
    // below fall back to a score of 0, a battle id of 0 or no rewards.
    return g_alliance_maze_features_k.find(features(), nd);
}

uint32_t MazePoint::get_score(uint8_t nd) const {
    const g_alliance_maze_features* feature = featureOf(nd);
    return feature ? feature->score : 0;
}

uint16_t MazePoint::getBattleId(uint8_t nd) const {
    const g_alliance_maze_features* feature = featureOf(nd);
    return feature ? feature->battle_id : 0;
}

cs_rewards MazePoint::get_cs_rewards(uint8_t nd) const {
    const g_alliance_maze_features* feature = featureOf(nd);
    if (!feature) return {};
    return RwdUtil::Combine(RwdUtil::GetAllGroupRandomRwds(feature->system_id),
                            RwdUtil::RwdId2CSRwds(feature->reward_id));
}

void MazePoint::findNeighbours() {
    if (is_boss_) {
        // Starting from the largest value, the minimum finds the corner with the smallest
        // coordinates, whatever order the four cells are listed in.
        uint32_t c = UINT32_MAX;
        uint32_t r = UINT32_MAX;
        for (const point& cell : location_) {
            c = std::min(c, cell.x);
            r = std::min(r, cell.y);
        }
        // The eight cells along the sides of a two by two block, without the diagonal ones. For a
        // corner at (4, 6) they are (3, 6), (3, 7), (4, 8), (5, 8), (6, 7), (6, 6), (4, 5) and (5,
        // 5).
        const point around[] = {{before(c), r}, {before(c), r + 1}, {c, r + 2},     {c + 1, r + 2},
                                {c + 2, r + 1}, {c + 2, r},         {c, before(r)}, {c + 1, before(r)}};
        for (const point& cell : around) addNeighbour(cell.x, cell.y);
        return;
    }
    const point at = location_.front();
    // At the edge a point may enter itself as a neighbour. That opens nothing, since it counts as
    // finished only when it is finished itself.
    addNeighbour(before(at.x), at.y);
    addNeighbour(at.x, at.y + 1);
    addNeighbour(at.x + 1, at.y);
    addNeighbour(at.x, before(at.y));
}

void MazePoint::addNeighbour(uint32_t x, uint32_t y) {
    const AllianceMazeState& maze = state();
    const g_alliance_maze_map* cell = maze.cellAt(x, y);
    // Cells beyond the far edges are not on the map and are passed over here.
    if (!cell) return;
    if (!maze.is_boss(*cell)) return checkIndexL_.push_back(cell->index);
    // A boss counts once however many of its cells touch this point, by the index its point stands under.
    const g_alliance_maze_boss_id* boss = maze.bossAt(x, y);
    if (boss && std::ranges::find(checkIndexL_, boss->index1) == checkIndexL_.end())
        checkIndexL_.push_back(boss->index1);
}

void MazePoint::setProgress(uint32_t progress) {
    // Stored before the event, so that listeners read the new progress.
    current_hp_ = progress;
    UpdateEvent.raise();
}

void MazePoint::requestPlayerList(uint16_t page, VerdictWith<cs_alliance_player_battle_history_list> answered) const {
    request<cs_request_type::request_get_maze_normal_point_player>(
        {.index = index(), .page = page, .is_boss = static_cast<uint8_t>(is_boss_ ? 1 : 0)}, std::move(answered),
        mazeWords);
}

void MazePoint::request_lookup_player(VerdictWith<cs_player_id> answered) const {
    request<cs_request_type::request_get_maze_look_index_player>({index()}, std::move(answered), mazeWords);
}

// The line-up and the state of the point are not checked here; asking Can_battle first is the
// caller's part.
void MazePoint::request_start_battle(const cs_ba& lineUp, uint8_t nd,
                                     VerdictWith<cs_battle_field_info> answered) const {
    request<cs_request_type::request_get_maze_start_battle>(
        {.index = index(), .nd = nd, .ba = lineUp, .is_boss = static_cast<uint8_t>(is_boss_ ? 1 : 0)},
        std::move(answered), mazeWords);
}

void MazePoint::request_retreat_battle(Answer answered) {
    request<cs_request_type::request_maze_battle_retreat>({}, std::move(answered), mazeWords);
}

NormalPoint::NormalPoint(const g_alliance_maze_map& cell, PlayerState& player,
                         const std::shared_ptr<AllianceMazeState>& state)
    : MazePoint(cell, player, state) {
    // The location must be set before findNeighbours, which reads its first cell.
    location_ = {{cell.point_x, cell.point_y}};
    findNeighbours();
}

void NormalPoint::update_point(const cs_alliance_maze_point_state& record) {
    setProgress(record.current_hp);
}

MazeBoss::MazeBoss(const g_alliance_maze_map& cell, const g_alliance_maze_boss_id& boss, PlayerState& player,
                   const std::shared_ptr<AllianceMazeState>& state)
    : MazePoint(cell, player, state), gboss_(&boss) {
    for (const uint32_t index : {boss.index1, boss.index2, boss.index3, boss.index4}) {
        const g_alliance_maze_map& part = g_alliance_maze_map_k.at(boss.map_id, index);
        location_.push_back({part.point_x, part.point_y});
    }
    findNeighbours();
}

cs_rewards MazeBoss::get_reward() const {
    return RwdUtil::RwdId2CSRwds(gboss_->reward_id);
}

float MazeBoss::correction() const {
    if (gboss_->is_end_boss != 1) return 1.0f;
    float factor = 1.0f;
    for (const auto& [id, boss] : state().bossL()) {
        const MazePointPtr point = state().getPoint(boss->index1);
        if (!point || !point->PointIsEnd() || boss->is_end_boss != 0) continue;
        // Each finished boss that is not an end boss lowers the factor, but only while it stays
        // above zero. With reductions of 0.3, 0.3 and 0.5 it goes from 1 to 0.7 to 0.4, and the
        // last is skipped because 0.4 is not greater than 0.5.
        if (factor > boss->reduce_hp) factor -= boss->reduce_hp;
    }
    return factor;
}

MazeBoss::can_get_boss_reward MazeBoss::canGetBossReward() const {
    if (!PointIsEnd()) return can_get_boss_reward::not_get;
    const auto& claims = state().player().feature<MazeEntries>().alliancce_reward_state();
    // Claims are kept by group, so bosses that share a group share one claim.
    const auto claim = claims.find(gboss_->group);
    if (claim == claims.end()) return can_get_boss_reward::ok;
    // A claim of this group during the current round.
    if (claim->second.ts > state().EndTimer().startTS()) return can_get_boss_reward::already_get;
    return can_get_boss_reward::ok;
}

void MazeBoss::request_get_reward(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::request_get_maze_boss_rewards>(
        Verdict::of(canGetBossReward(), can_get_boss_reward::ok, mazeBossWords), {static_cast<uint16_t>(index())},
        std::move(answered), mazeWords);
}

void MazeBoss::update_point(const cs_alliance_maze_boss& record) {
    // The point's own event is raised first, then the maze's, so those who listen to the whole
    // maze also find the new progress. Ordinary points raise only their own.
    setProgress(record.current_hp);
    state().UpdateEvent.raise();
}

}  // namespace legions
