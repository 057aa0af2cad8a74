#include "modes/arena/arena_state.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/runtime/battle_mgr.h"
#include "heroes/model/hero_state.h"
#include "player/energy/energy_state.h"
#include "player/functions/function_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Var = E_g_global_var;
using ServerError = ArenaState::ServerError;

const PlayerFeature<ArenaState> arenaState;
const FeaturePush<cs_s_push_type::arena_rank_update> handle_rank_update(&ArenaState::rankUpdate);
const FeaturePush<cs_s_push_type::arena_atk_report_add> handle_atk_report_add(&ArenaState::addReport);
const FeaturePush<cs_s_push_type::arena_dfn_report_add> handle_dfn_report_add(&ArenaState::addReport);
const FeaturePush<cs_s_push_type::arena_report_update> handle_report_update(&ArenaState::updateReport);

int globalOf(Var variable) {
    return std::max(0, TableUtil::GetGlobalVarInt(variable));
}

/// The refusals of a rival's description, a challenge and a revenge that the arena tells apart.
ServerError serverErrorOf(cs_error error) {
    switch (error) {
        case cs_error::ok: return ServerError::OK;
        case cs_error::rival_under_attack: return ServerError::rival_under_attack;
        case cs_error::arena_rank_changed: return ServerError::arena_rank_changed;
        default: return ServerError::ERROR;
    }
}

/// Newest first; reports of the same time keep their order.
void sortNewestFirst(std::vector<ArenaReportPtr>& reports) {
    stableSort(reports,
               [](const ArenaReportPtr& a, const ArenaReportPtr& b) { return a->ts().startTs() > b->ts().startTs(); });
}

/// Starts the battle of an accepted challenge or revenge, or tells the refusal to the callback that takes it.
auto battleAnswer(Outcome commonError, ArenaState::ServerErrorCallback serverError, BattleResultCallback result) {
    return [commonError = std::move(commonError), serverError = std::move(serverError), result = std::move(result)](
               cs_error error, const cs_battle_field_info& record) {
        if (GameMgr::isCommonTips(error)) return commonError(error);
        if (error != cs_error::ok) return serverError(serverErrorOf(error));
        if (BattleMgr::inst()) BattleMgr::inst()->InitializeRunTimeBattle(record, result);
    };
}

}  // namespace

void ArenaRival::updateDesc(const cs_arena_desc& desc) {
    desc_ = desc;
    rivalId = PlayerInfo(desc.rivalPlayerId);
    heros_.clear();
    for (const cs_hero& hero : desc.heros)
        heros_.push_back(hero.guid != 0 ? std::make_shared<HeroState>(nullptr, hero) : nullptr);
}

uint32_t ArenaReport::rankBefore() const {
    if (changeRank() == 0) return atThatTimeRank_;
    return win() ? atThatTimeRank_ + changeRank() : atThatTimeRank_ - changeRank();
}

void ArenaReport::update(const cs_arena_report& record) {
    state = record;
    eventUpdate.raise(*this);
}

ArenaState::ArenaState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), rankInfo_(snapshot.arena_rank) {
    for (const auto* list : {&snapshot.arena_atk_reports, &snapshot.arena_dfn_reports}) {
        for (const cs_arena_report& record : *list) reports_.push_back(std::make_shared<ArenaReport>(*this, record));
    }
    sortReports();
    // Each report holds the rank right after its battle: walking back in time, the newer report's move is undone.
    uint32_t rank = rankInfo_.rank;
    for (size_t index = 0; index < reports_.size(); ++index) {
        if (index > 0) {
            const ArenaReport& newer = *reports_[index - 1];
            rank = newer.win() ? rank + newer.changeRank() : rank - newer.changeRank();
        }
        reports_[index]->setAtThatTimeRank(rank);
    }
}

int ArenaState::topRivalNum() {
    return globalOf(Var::arena_rivals_top_num);
}

int ArenaState::atkRivalNum() {
    return globalOf(Var::arena_rivals_count);
}

int ArenaState::needEnergy() {
    return globalOf(Var::arena_need_energy_num);
}

bool ArenaState::canChallengeTopRival() const {
    return std::cmp_less_equal(rank(), topRivalNum() + atkRivalNum());
}

bool ArenaState::topRuleAllows(uint32_t rivalRank) const {
    return std::cmp_greater(rivalRank, topRivalNum()) || canChallengeTopRival();
}

void ArenaState::queryRival(ServerErrorCallback cb, uint32_t rivalId, uint32_t rivalRank) {
    if (!topRuleAllows(rivalRank)) return cb(ServerError::rival_not_attack);
    // The answer may come after a new login, so it reaches the rivals of that one.
    request<cs_request_type::arena_query_rival>(
        {.value1 = rivalId, .value2 = rivalRank},
        [cb = std::move(cb), rivalId](cs_error error, const cs_arena_desc& desc) {
            if (error == cs_error::ok) {
                for (ArenaRival& rival : PlayerState::current().feature<ArenaState>().rivals()) {
                    if (rival.rivalPlayerId().id() == rivalId) rival.updateDesc(desc);
                }
            }
            cb(serverErrorOf(error));
        });
}

void ArenaState::refreshRivals(std::function<void(bool)> cb) {
    if (rank() == 0) return cb(false);
    request<cs_request_type::arena_rivals_refresh>({}, [cb = std::move(cb)](bool ok, const cs_arena_rank_list& list) {
        if (ok) {
            ArenaState& state = PlayerState::current().feature<ArenaState>();
            state.rivals_.clear();
            for (const cs_arena_rank& entry : list.rank_list) state.rivals_.emplace_back(entry);
            state.lastRefTS_ = ServerClock::current().curServerTS();
        }
        cb(ok);
    });
}

ArenaState::E_CanBattle ArenaState::canBattle(const cs_ba& ba) const {
    if (!ps_.feature<BattleArrays>().ValidBA(ba)) return E_CanBattle::invalidBattleArray;
    if (ps_.feature<EnergyManager>().pvpEnergy().energy() < needEnergy()) return E_CanBattle::notEnoughTimes;
    return E_CanBattle::none;
}

void ArenaState::start(Outcome commonError, ServerErrorCallback serverError, const cs_ba& ba, uint32_t rivalId,
                       uint32_t rivalRank, BattleResultCallback result, const CheckCallback& check) const {
    if (!FuncIsOpen(ps_, E_g_function::arena)) return check(E_CanBattle::notOpen);
    if (!topRuleAllows(rivalRank)) return serverError(ServerError::rival_not_attack);
    if (const E_CanBattle verdict = canBattle(ba); verdict != E_CanBattle::none) return check(verdict);
    request<cs_request_type::arena_battle_start>(
        {.rival = rivalId, .rank = rivalRank, .battleArray = ba},
        battleAnswer(std::move(commonError), std::move(serverError), std::move(result)));
}

ArenaState::ServerError ArenaState::CanRevenge(uint64_t guid) const {
    const bool avengeable = std::ranges::any_of(reports_, [guid](const ArenaReportPtr& report) {
        return report->guid() == guid && !report->isAtk() && !report->isRevenge();
    });
    return avengeable ? ServerError::OK : ServerError::rival_not_attack;
}

void ArenaState::queryRevengeRival(std::function<void(ServerError, const cs_arena_desc*)> cb, uint64_t guid) const {
    if (const ServerError verdict = CanRevenge(guid); verdict != ServerError::OK) return cb(verdict, nullptr);
    request<cs_request_type::arena_query_revenge_rival>(
        {.ul = guid}, [cb = std::move(cb)](cs_error error, const cs_arena_desc& desc) {
            if (error == cs_error::ok) return cb(ServerError::OK, &desc);
            cb(ServerError::ERROR, nullptr);
        });
}

void ArenaState::Revenge(Outcome commonError, ServerErrorCallback serverError, const cs_ba& ba, uint64_t guid,
                         BattleResultCallback result, const CheckCallback& check) const {
    if (!FuncIsOpen(ps_, E_g_function::arena)) return check(E_CanBattle::notOpen);
    if (const ServerError verdict = CanRevenge(guid); verdict != ServerError::OK) return serverError(verdict);
    request<cs_request_type::arena_revenge>(
        {.guid = guid, .battleArray = ba},
        battleAnswer(std::move(commonError), std::move(serverError), std::move(result)));
}

void ArenaState::rankUpdate(const cs_arena_rank_info& record) {
    rankInfo_ = record;
    eventRankUpdate.raise();
}

void ArenaState::addReport(const cs_arena_report& record) {
    auto report = std::make_shared<ArenaReport>(*this, record);
    // The rank held when the push comes, whichever of the battle's pushes comes first.
    report->setAtThatTimeRank(rank());
    reports_.push_back(report);
    sortReports();
    eventReportAdd.raise(*report);
}

void ArenaState::updateReport(const cs_arena_report& record) {
    for (const ArenaReportPtr& report : reports_) {
        if (report->guid() == record.guid) report->update(record);
    }
}

void ArenaState::sortReports() {
    sortNewestFirst(reports_);
}

}  // namespace legions
