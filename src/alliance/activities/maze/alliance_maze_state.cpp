/*
 * Holds one round of the alliance maze and applies the server's pushes to it. A full record is
 * loaded by build and a new round by rest_map; both set the map and the list of real bosses before
 * calling initPoint, which sorts the table's bosses into real ones and decoys and then creates the
 * points. A real boss spans four cells but has a single point, filed under its first index. Later
 * pushes look up the point, member or round concerned, and the drawing queries derive a cell's
 * type from the state of its point.
 */
#include "alliance/activities/maze/alliance_maze_state.h"

#include <algorithm>

#include "alliance/activities/maze/maze_entries.h"
#include "base/log.h"
#include "player/state/operation.h"
#include "tables/table_util.h"

namespace legions {
namespace {

bool covers(const g_alliance_maze_boss_id& boss, uint32_t index) {
    return boss.index1 == index || boss.index2 == index || boss.index3 == index || boss.index4 == index;
}

/// Counts the records of each round.
OrderedMap<uint64_t, uint32_t> recordsPerRound(const std::vector<cs_maze_history>& records) {
    OrderedMap<uint64_t, uint32_t> counts;
    for (const cs_maze_history& record : records) ++counts[record.times];
    return counts;
}

}  // namespace

AllianceMazeState::AllianceMazeState(PlayerState& player, const cs_alliance_maze_state&)
    : ps_(player), freetTimes_(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_times)) {}

// Two steps, because initPoint calls shared_from_this and the histories take weak_from_this:
// neither works until a shared_ptr owns the object, so the constructor cannot do the loading.
std::shared_ptr<AllianceMazeState> AllianceMazeState::make(PlayerState& player, const cs_alliance_maze_state& record) {
    auto state = std::make_shared<AllianceMazeState>(player, record);
    state->build(record);
    return state;
}

void AllianceMazeState::build(const cs_alliance_maze_state& record) {
    current_times_ = record.currentTimes;
    for (const cs_uint32& boss : record.rbossL) rboss_.push_back(boss.value);
    mvp_score_ = record.mvp_score;
    mvp_ = record.mvp;
    wints_ = record.score;
    for (const cs_alliance_maze_player_battle& battle : record.player_battle_record)
        update_player_battle_record(battle);
    for (const cs_alliance_maze_player& member : record.playerL)
        all_playerL_.push_back(std::make_shared<MazePlayerState>(member, ps_));

    // Each rewardHistory is given its number of records when created, so they are counted
    // beforehand. Records of rounds 3, 3 and 4 give 2 for round 3 and 1 for round 4.
    const OrderedMap<uint64_t, uint32_t> counts = recordsPerRound(record.historyL);
    for (const cs_maze_history& entry : record.historyL) {
        auto& history = historyDic_[entry.times];
        if (!history)
            history = std::make_shared<rewardHistory>(counts.at(entry.times), ps_.playerId(), weak_from_this());
        history->add_history(entry);
    }
    for (const auto& [round, history] : historyDic_) history->init();

    // initPoint reads map_ and rboss_, so both must be set by now; progress can be applied only
    // after it has created the points.
    map_ = record.map_id;
    endTimer_ = ServerTimer(record.endTimer);
    initPoint();
    for (const cs_alliance_maze_point_state& point : record.pointL) {
        if (!maze_map_.contains(point.index)) continue;
        updatePoint(point);
    }
    for (const cs_alliance_maze_boss& boss : record.bossL) updateBoss(boss);
}

// Adds to the containers without emptying them, so they must be empty on entry. The bosses are
// sorted first, because is_boss and the choice of point for each cell depend on bossL_.
void AllianceMazeState::initPoint() {
    const std::shared_ptr<AllianceMazeState> self = shared_from_this();
    for (const g_alliance_maze_boss_id& boss : g_alliance_maze_boss_id_k) {
        if (boss.map_id != map_) continue;
        // A boss is real if its first index is in the server's list. With rboss_ holding only 5, a
        // boss on 5, 6, 9, 10 goes to bossL_ and one on 20, 21, 24, 25 to falsebossL_.
        auto& into = std::ranges::find(rboss_, boss.index1) != rboss_.end() ? bossL_ : falsebossL_;
        into[boss.id] = &boss;
    }
    const std::vector<const g_alliance_maze_map*> cells =
        g_alliance_maze_map_k.filter([&](const g_alliance_maze_map& cell) { return cell.id == map_; });
    for (const g_alliance_maze_map* cell : cells) {
        if (!is_boss(*cell)) continue;
        for (const auto& [id, boss] : bossL_) {
            if (!covers(*boss, cell->index)) continue;
            // The first boss over a position keeps it.
            all_boss_point_[cell->point_x].try_emplace(cell->point_y, boss);
        }
    }
    for (const g_alliance_maze_map* cell : cells) {
        auto& column = all_g_point_[cell->point_x];
        if (!column.try_emplace(cell->point_y, cell).second)
            logError("The maze map {} has two cells at ({}, {})", map_, cell->point_x, cell->point_y);
    }
    for (const g_alliance_maze_map* cell : cells) {
        bool covered = false;
        for (const auto& [id, boss] : bossL_) {
            if (!covers(*boss, cell->index)) continue;
            covered = true;
            // The point is made at whichever of the boss's cells the table lists first, yet filed
            // under index1. For a boss on 5, 6, 9, 10 with cell 5 listed first, cell 5 creates the
            // point and the others find it there, so allbossL_ holds the boss once.
            if (maze_map_.contains(boss->index1)) continue;
            auto point = std::make_shared<MazeBoss>(*cell, *boss, ps_, self);
            maze_map_[boss->index1] = point;
            allbossL_.push_back(std::move(point));
            break;
        }
        if (!covered) maze_map_[cell->index] = std::make_shared<NormalPoint>(*cell, ps_, self);
    }
}

bool AllianceMazeState::is_boss(const g_alliance_maze_map& cell) const {
    return std::ranges::any_of(bossL_, [&](const auto& entry) { return covers(*entry.second, cell.index); });
}

MazePointPtr AllianceMazeState::getPoint(uint32_t index) const {
    const auto found = maze_map_.find(index);
    return found == maze_map_.end() ? nullptr : found->second;
}

template <class Row>
static const Row* at(const AllianceMazeState::Grid<Row>& grid, uint32_t x, uint32_t y) {
    const auto column = grid.find(x);
    if (column == grid.end()) return nullptr;
    const auto cell = column->second.find(y);
    return cell == column->second.end() ? nullptr : cell->second;
}

const g_alliance_maze_map* AllianceMazeState::cellAt(uint32_t x, uint32_t y) const {
    return at(all_g_point_, x, y);
}

const g_alliance_maze_boss_id* AllianceMazeState::bossAt(uint32_t x, uint32_t y) const {
    return at(all_boss_point_, x, y);
}

AllianceMazeState::PointType AllianceMazeState::getPointType(const g_alliance_maze_map& cell) const {
    using State = MazePoint::point_state;
    if (cell.point_type == E_g_alliance_maze_pint_type::pathways) return typeOfPathway(cell);
    // A boss may cover obstacle cells, so those are checked for a boss point too; any kind besides
    // pathways and obstacles is drawn as an obstacle.
    if (cell.point_type != E_g_alliance_maze_pint_type::obstacles) return PointType::obstacles;
    const MazePointPtr point = getPoint(cell.index);
    if (!point || !point->Is_boss()) return PointType::obstacles;
    switch (point->get_point_state()) {
        case State::not_battle:
        case State::not_point: return PointType::unknown_boss;
        case State::tongguan: return PointType::finish_real_boss;
        case State::timeout: return PointType::obstacles;
        case State::ok: return PointType::visible_real_boss;
    }
    return PointType::obstacles;
}

AllianceMazeState::PointType AllianceMazeState::typeOfPathway(const g_alliance_maze_map& cell) const {
    using State = MazePoint::point_state;
    const MazePointPtr point = getPoint(cell.index);
    // The second to fourth cells of a real boss have no point of their own, so they come out as
    // obstacles and the boss is drawn once, at its first cell.
    if (!point) return PointType::obstacles;
    const bool boss = point->Is_boss();
    switch (point->get_point_state()) {
        case State::not_battle:
        case State::not_point: return boss ? PointType::unknown_boss : typeOfDecoyCell(cell);
        case State::timeout:
        case State::ok: return boss ? PointType::visible_real_boss : PointType::visible_normal;
        case State::tongguan: return boss ? PointType::finish_real_boss : PointType::finish_normal;
    }
    return PointType::obstacles;
}

/// A decoy shows as an unknown boss on its first cell, the others blank, until one of its cells is reached.
AllianceMazeState::PointType AllianceMazeState::typeOfDecoyCell(const g_alliance_maze_map& cell) const {
    using State = MazePoint::point_state;
    const auto decoy =
        std::ranges::find_if(falsebossL_, [&](const auto& entry) { return covers(*entry.second, cell.index); });
    if (decoy == falsebossL_.end()) return PointType::unknown_normal;
    const g_alliance_maze_boss_id& boss = *decoy->second;
    // The cell being drawn, and cells without a point, count as timeout, which does not reveal the
    // decoy. For a decoy on 5, 6, 9, 10 with nothing reached, 5 gives unknown_boss and the others
    // obstacles. Once 6 is ok or tongguan, 5, 9 and 10 give unknown_normal, while 6 itself is
    // answered by typeOfPathway and no longer comes here.
    for (const uint32_t index : {boss.index1, boss.index2, boss.index3, boss.index4}) {
        const MazePointPtr part = index == cell.index ? nullptr : getPoint(index);
        const State state = part ? part->get_point_state() : State::timeout;
        if (state == State::tongguan || state == State::ok) return PointType::unknown_normal;
    }
    return cell.index == boss.index1 ? PointType::unknown_boss : PointType::obstacles;
}

uint32_t AllianceMazeState::dur() const {
    if (wints_ != 0) return wints_;
    const uint32_t now = ps_.curServerTS();
    // The times are unsigned, so a clock behind the start must give 0: 95 - 100 would wrap to a
    // huge number. With a start of 100 and now at 130 the result is 30.
    return now <= endTimer_.startTS() ? 0 : now - endTimer_.startTS();
}

const g_alliance_maze_map_reward* AllianceMazeState::get_score() {
    // The tier found is kept until rest_map drops it. A null result is not remembered, so a
    // duration that no tier spans is looked up again at each call.
    if (map_type_ || wints_ == 0) return map_type_;
    map_type_ = rewardHistory::get_maze_map_reward(map_, wints_);
    return map_type_;
}

std::shared_ptr<rewardHistory> AllianceMazeState::get_rewardHistory(uint64_t round) const {
    const auto found = historyDic_.find(round);
    return found == historyDic_.end() ? nullptr : found->second;
}

int32_t AllianceMazeState::CanTImes() const {
    return ps_.feature<MazeEntries>().CanTImes();
}

void AllianceMazeState::request_buy_time(uint8_t count, Answer answered) const {
    ps_.feature<MazeEntries>().request_buy_time(count, std::move(answered));
}

void AllianceMazeState::update_player_battle_record(const cs_alliance_maze_player_battle& record) {
    auto found = battleRecord_.find(record.index);
    if (found != battleRecord_.end()) return found.value().update(record.reset_timer);
    battleRecord_.emplace(record.index, PlayerBattleRecord(record));
}

void AllianceMazeState::request_start_result(const cs_battle_result& result, VerdictWith<cs_rewards> answered) {
    // The reply may come after the maze has been dropped, so the callback holds it weakly and then
    // skips the cool-down. The caller is answered either way, and a battle index of 0 records no
    // cool-down.
    request<cs_request_type::request_get_maze_start_battle_result>(
        result, [self = weak_from_this(), answered = std::move(answered)](const Verdict& verdict,
                                                                          const cs_alliance_maze_battle_result& reply) {
            if (const auto state = self.lock(); state && verdict.done() && reply.battle.index != 0)
                state->update_player_battle_record(reply.battle);
            answered(verdict, reply.rewards);
        });
}

std::shared_ptr<MazePlayerState> AllianceMazeState::findPlayer(const cs_player_id& id) const {
    const auto found =
        std::ranges::find_if(all_playerL_, [&](const auto& member) { return member->player_id().id == id.id; });
    return found == all_playerL_.end() ? nullptr : *found;
}

void AllianceMazeState::updatetimes(const cs_alliance_maze_player& record) {
    if (const auto member = findPlayer(record.player_id)) member->update_times_player(record);
}

void AllianceMazeState::updatascore(const cs_alliance_maze_player& record) {
    if (const auto member = findPlayer(record.player_id)) member->update_score_player(record);
}

void AllianceMazeState::add_player(const cs_alliance_maze_player& record) {
    // A member pushed twice keeps the existing state, scores included; the second record is
    // dropped.
    if (!findPlayer(record.player_id)) all_playerL_.push_back(std::make_shared<MazePlayerState>(record, ps_));
}

void AllianceMazeState::delete_player(const cs_alliance_maze_player& record) {
    const auto found = std::ranges::find_if(
        all_playerL_, [&](const auto& member) { return member->player_id().id == record.player_id.id; });
    if (found != all_playerL_.end()) all_playerL_.erase(found);
}

void AllianceMazeState::update_history(const cs_maze_history& record) {
    if (const auto history = get_rewardHistory(record.times)) history->update(record);
}

void AllianceMazeState::update_all_history(const cs_maze_history_list& record) {
    auto history = std::make_shared<rewardHistory>(static_cast<uint32_t>(record.historyL.size()), ps_.playerId(),
                                                   weak_from_this());
    for (const cs_maze_history& entry : record.historyL) history->add_history(entry);
    history->init();
    const auto cap = static_cast<int64_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_max_reward));
    const int64_t oldest = static_cast<int64_t>(record.times) - cap;
    // Makes room before the new round is added. With a cap of 10 and rounds 2 to 11 held, the
    // arrival of round 12 erases round 2. The signed type matters: round 3 gives -7, which the
    // check rejects, where unsigned arithmetic would wrap.
    if (static_cast<int64_t>(historyDic_.size()) >= cap && oldest >= 0)
        historyDic_.erase(static_cast<uint64_t>(oldest));
    // A round sent again replaces the one held.
    historyDic_[record.times] = std::move(history);
}

void AllianceMazeState::update_mvp(const cs_mvp_update& record) {
    mvp_ = record.mvp_player_id;
    mvp_score_ = record.mvp_score;
    // A non-zero value marks the maze as cleared: dur stops counting and get_score starts looking
    // for a tier.
    wints_ = record.ts;
    UpdateEvent.raise();
}

// Reuses the same object for the next round. Members stay with their scores reset and past
// histories are kept, but the old map's points must go first, since initPoint skips a boss whose
// index is already in maze_map_.
void AllianceMazeState::rest_map(uint8_t mapId, const cs_timer& endTimer, const std::vector<cs_uint32>& realBosses) {
    bossL_.clear();
    falsebossL_.clear();
    all_g_point_.clear();
    maze_map_.clear();
    all_boss_point_.clear();
    battleRecord_.clear();
    allbossL_.clear();
    rboss_.clear();
    ++current_times_;
    for (const auto& member : all_playerL_) member->resetScore();
    map_type_ = nullptr;
    wints_ = 0;
    map_ = mapId;
    for (const cs_uint32& boss : realBosses) rboss_.push_back(boss.value);
    initPoint();
    endTimer_ = ServerTimer(endTimer);
    resetEvent.raise();
}

void AllianceMazeState::updatePoint(const cs_alliance_maze_point_state& record) {
    // A missing point and a point of the other kind both give null, since dynamic_cast passes null
    // through, so one check covers both.
    auto* point = dynamic_cast<NormalPoint*>(getPoint(record.index).get());
    if (!point) return logWarning("The maze has no ordinary point {}", record.index);
    point->update_point(record);
}

void AllianceMazeState::updateBoss(const cs_alliance_maze_boss& record) {
    auto* boss = dynamic_cast<MazeBoss*>(getPoint(record.index).get());
    if (!boss) return logWarning("The maze has no boss at {}", record.index);
    boss->update_point(record);
}

}  // namespace legions
