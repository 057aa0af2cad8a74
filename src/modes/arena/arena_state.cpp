/*
 * Keeps the player's arena rank, rivals and battle reports, starting from the snapshot and
 * following the server's pushes and answers. Challenges and revenges are first tested against the
 * rules here, and a refusal goes to the caller's callback without a request. Attack and defence
 * reports share one list, newest first. The rank beside each report is not read from its record:
 * the constructor works it out backwards from the present rank, and addReport takes the rank of
 * the moment.
 */
#include "modes/arena/arena_state.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "battle/formation/arrays/battle_arrays.h"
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
using E_CanBattle = ArenaState::E_CanBattle;

constexpr RefusalWords arenaWords{"ui_failTips_arena_"};

const PlayerFeature<ArenaState> arenaState;
const FeaturePush<cs_s_push_type::arena_rank_update> handle_rank_update(&ArenaState::rankUpdate);
const FeaturePush<cs_s_push_type::arena_atk_report_add> handle_atk_report_add(&ArenaState::addReport);
const FeaturePush<cs_s_push_type::arena_dfn_report_add> handle_dfn_report_add(&ArenaState::addReport);
const FeaturePush<cs_s_push_type::arena_report_update> handle_report_update(&ArenaState::updateReport);

int globalOf(Var variable) {
    // A negative value in the table counts as 0.
    return std::max(0, TableUtil::GetGlobalVarInt(variable));
}

/// Newest first; reports of the same time keep their order.
void sortNewestFirst(std::vector<ArenaReportPtr>& reports) {
    stableSort(reports,
               [](const ArenaReportPtr& a, const ArenaReportPtr& b) { return a->ts().startTs() > b->ts().startTs(); });
}

}  // namespace

void ArenaRival::updateDesc(const cs_arena_desc& desc) {
    desc_ = desc;
    rivalId = PlayerInfo(desc.rivalPlayerId);
    heros_.clear();
    // A guid of 0 leaves a null in its place instead of being skipped, so the heroes after it keep
    // their places. Readers of heros_ must expect nulls.
    for (const cs_hero& hero : desc.heros)
        heros_.push_back(hero.guid != 0 ? std::make_shared<HeroState>(nullptr, hero) : nullptr);
}

// Undoes the battle's move. A smaller number is the better rank, so a win by 5 places that ended
// at 10 began at 15, and a loss by 5 that ended at 10 began at 5.
uint32_t ArenaReport::rankBefore() const {
    if (changeRank() == 0) return atThatTimeRank_;
    return win() ? atThatTimeRank_ + changeRank() : atThatTimeRank_ - changeRank();
}

void ArenaReport::update(const cs_arena_report& record) {
    // Only the record changes; the rank set by setAtThatTimeRank stays. The event comes after, so
    // that listeners read the new record.
    state = record;
    eventUpdate.raise(*this);
}

ArenaState::ArenaState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), rankInfo_(snapshot.arena_rank) {
    for (const auto* list : {&snapshot.arena_atk_reports, &snapshot.arena_dfn_reports}) {
        for (const cs_arena_report& record : *list) reports_.push_back(std::make_shared<ArenaReport>(*this, record));
    }
    // The walk below needs this order, as each rank is worked out from the next newer report, be
    // it an attack or a defence.
    sortReports();
    // Each report holds the rank right after its battle: walking back in time, the newer report's move is undone.
    uint32_t rank = rankInfo_.rank;
    // With a present rank of 8, the newest report gets 8. If that was a win by 4, the next older
    // one gets 8 + 4 = 12; if that one was a loss by 2, the one before it gets 12 - 2 = 10.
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
    // With 10 top places and 5 drawn rivals, rank 15 still passes and 16 does not. The std::cmp
    // functions compare the unsigned rank with the int by value, without a sign conversion.
    return std::cmp_less_equal(rank(), topRivalNum() + atkRivalNum());
}

bool ArenaState::topRuleAllows(uint32_t rivalRank) const {
    // With 10 top places, a rival at rank 11 passes for everyone, while one at rank 10 depends on
    // the player's own rank.
    return std::cmp_greater(rivalRank, topRivalNum()) || canChallengeTopRival();
}

void ArenaState::queryRival(uint32_t rivalId, uint32_t rivalRank, std::function<void(const Verdict&)> answered) {
    // This refusal reaches the callback before queryRival returns, so a caller must be ready for
    // it at once.
    if (!topRuleAllows(rivalRank)) return answered(Refusal(arenaWords, E_CanBattle::rivalLocked));
    // The answer may come after a new login, so it reaches the rivals of that one.
    request<cs_request_type::arena_query_rival>(
        {.value1 = rivalId, .value2 = rivalRank},
        [answered = std::move(answered), rivalId](const Verdict& verdict, const cs_arena_desc& desc) {
            if (verdict.done()) {
                // The rival is looked up again by id, since the list may have been drawn anew
                // meanwhile; if he is gone, nothing is updated and the callback still runs.
                for (ArenaRival& rival : PlayerState::current().feature<ArenaState>().rivals()) {
                    if (rival.rivalPlayerId().id() == rivalId) rival.updateDesc(desc);
                }
            }
            answered(verdict);
        },
        arenaWords);
}

void ArenaState::refreshRivals(Answer cb) {
    // A player without a rank has no rivals to draw; the window asks only once he has one.
    if (rank() == 0) return cb(Refusal(commonWords, std::string("invalid_request")));
    request<cs_request_type::arena_rivals_refresh>(
        {},
        [cb = std::move(cb)](const Verdict& verdict, const cs_arena_rank_list& list) {
            // A refused refresh keeps the old rivals and the old time. A successful one destroys
            // the ArenaRival objects, so no reference to them may be held across it.
            if (verdict.done()) {
                ArenaState& state = PlayerState::current().feature<ArenaState>();
                state.rivals_.clear();
                for (const cs_arena_rank& entry : list.rank_list) state.rivals_.emplace_back(entry);
                state.lastRefTS_ = ServerClock::current().curServerTS();
            }
            cb(verdict);
        },
        arenaWords);
}

// Covers only what a challenge and a revenge have in common; start and revenge test the rest
// themselves. A bad line-up is reported ahead of missing energy, and energy equal to the need is
// enough. Nothing is spent here.
ArenaState::E_CanBattle ArenaState::canBattle(const cs_ba& ba) const {
    if (!ps_.feature<BattleArrays>().ValidBA(ba)) return E_CanBattle::invalidBattleArray;
    if (ps_.feature<EnergyManager>().pvpEnergy().energy() < needEnergy()) return E_CanBattle::notEnoughTimes;
    return E_CanBattle::none;
}

void ArenaState::start(const cs_ba& ba, uint32_t rivalId, uint32_t rivalRank,
                       VerdictWith<cs_battle_field_info> answered) const {
    // The first test that fails decides the refusal. It comes with an empty field record, so the
    // callback must look at the verdict before it uses the record.
    if (!FuncIsOpen(ps_, E_g_function::arena)) return answered(Refusal(arenaWords, E_CanBattle::notOpen), {});
    if (!topRuleAllows(rivalRank)) return answered(Refusal(arenaWords, E_CanBattle::rivalLocked), {});
    if (const E_CanBattle check = canBattle(ba); check != E_CanBattle::none)
        return answered(Refusal(arenaWords, check), {});
    request<cs_request_type::arena_battle_start>({.rival = rivalId, .rank = rivalRank, .battleArray = ba},
                                                 std::move(answered), arenaWords);
}

Verdict ArenaState::mayRevenge(uint64_t guid) const {
    // The report must be in the list, be a defence and not be marked as a revenge; an unknown guid
    // is refused in the same words. The empty Verdict is the leave to go on.
    const bool avengeable = std::ranges::any_of(reports_, [guid](const ArenaReportPtr& report) {
        return report->guid() == guid && !report->isAtk() && !report->isRevenge();
    });
    if (avengeable) return {};
    return Refusal(arenaWords, E_CanBattle::notAvengeable);
}

void ArenaState::queryRevengeRival(uint64_t guid, VerdictWith<cs_arena_desc> answered) const {
    requestIf<cs_request_type::arena_query_revenge_rival>(mayRevenge(guid), {.ul = guid}, std::move(answered),
                                                          arenaWords);
}

void ArenaState::revenge(const cs_ba& ba, uint64_t guid, VerdictWith<cs_battle_field_info> answered) const {
    if (!FuncIsOpen(ps_, E_g_function::arena)) return answered(Refusal(arenaWords, E_CanBattle::notOpen), {});
    // Tested here too, although queryRevengeRival does so: updateReport may have changed the
    // report since. The rule for top places is not applied to a revenge.
    if (const Verdict verdict = mayRevenge(guid); verdict.refused()) return answered(verdict, {});
    if (const E_CanBattle check = canBattle(ba); check != E_CanBattle::none)
        return answered(Refusal(arenaWords, check), {});
    request<cs_request_type::arena_revenge>({.guid = guid, .battleArray = ba}, std::move(answered), arenaWords);
}

void ArenaState::rankUpdate(const cs_arena_rank_info& record) {
    // Stored before the event, so listeners already read the new rank. Ranks set on earlier
    // reports stay as they are.
    rankInfo_ = record;
    eventRankUpdate.raise();
}

void ArenaState::addReport(const cs_arena_report& record) {
    auto report = std::make_shared<ArenaReport>(*this, record);
    // The rank held when the push comes, whichever of the battle's pushes comes first.
    report->setAtThatTimeRank(rank());
    reports_.push_back(report);
    sortReports();
    // Raised after the sort, so listeners find the report in its final place.
    eventReportAdd.raise(*report);
}

void ArenaState::updateReport(const cs_arena_report& record) {
    // A guid that is not in the list is ignored. The list is not sorted again, and the news goes
    // out through the report's own event.
    for (const ArenaReportPtr& report : reports_) {
        if (report->guid() == record.guid) report->update(record);
    }
}

void ArenaState::sortReports() {
    sortNewestFirst(reports_);
}

}  // namespace legions
