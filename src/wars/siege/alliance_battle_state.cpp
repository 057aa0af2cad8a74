/*
 * Routes the server's siege messages to the city they name and answers the questions that span all
 * cities, such as how many are held or bid for. The cities are created once from the table; after
 * that, pushes change single parts of them, while the info answer refreshes timers, records and
 * bids together. Counts are worked out from the cities on each call rather than stored, so they
 * follow every change without upkeep.
 */
#include "wars/siege/alliance_battle_state.h"

#include <algorithm>

#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"
#include "tables/rules/day_times.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<AllianceBattleState> allianceBattleState;
// Each of these objects ties one push type to the method that takes its record; the template
// argument and the method's parameter must belong together.
const FeaturePush<Push::alliance_battle_city_update> handle_alliance_battle_city_update(
    &AllianceBattleState::UpdateCity);
const FeaturePush<Push::alliance_battle_member_add> handle_alliance_battle_member_add(&AllianceBattleState::MemberAdd);
const FeaturePush<Push::alliance_battle_member_delete> handle_allilance_battle_member_delete(
    &AllianceBattleState::MemberDelete);
const FeaturePush<Push::alliance_battle_member_update> handle_alliance_battle_member_update(
    &AllianceBattleState::MemberUpdate);
const FeaturePush<Push::alliance_battle_bf_update> handle_alliance_battle_bf_update(&AllianceBattleState::UpdateBF);
const FeaturePush<Push::alliance_battle_buff_update> handle_alliance_battle_buffs_update(
    &AllianceBattleState::UpdateBuff);
const FeaturePush<Push::alliance_battle_init> handle_alliance_battle_init(&AllianceBattleState::Init);

}  // namespace

AllianceBattleState::AllianceBattleState(PlayerState& player, const cs_player_state&) : ps_(player) {
    // Each city is held by pointer, so its address stays the same while the map grows. That
    // matters because its battle field keeps a reference to it.
    for (const g_alliance_battle_city& row : g_alliance_battle_city_k)
        allianceBattleCities_.emplace(row.id, std::make_unique<AllianceBattleCity>(player, row));
    // Pushes tell of a change, not of where the war stands: without this the main screen's shortcut to the war would
    // wait for the first opening of the map of the cities. The alliance comes after the login.
    player.feature<AllianceHome>().eventAllianceInit.subscribe(this, [this](const std::shared_ptr<AllianceState>&) {
        // The empty answer is allowed because `GetInfo` tests it before calling. On a closed day
        // nothing is asked.
        if (IsOpen()) GetInfo({});
    });
}

// The shared lookup for ids that come from the server: callers test for null and so drop a record
// for an unknown city, leaving only the warning.
AllianceBattleCity* AllianceBattleState::city(uint8_t id) const {
    const auto found = allianceBattleCities_.find(id);
    if (found != allianceBattleCities_.end()) return found->second.get();
    logWarning("No siege city has the id {}", id);
    return nullptr;
}

uint32_t AllianceBattleState::BuffTimesMax() const {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_battle_buff_times_max));
}

std::vector<uint8_t> AllianceBattleState::OpenWeek() const {
    const DaysOfWeek read = readWeekDays(TableUtil::GetGlobalVarString(E_g_global_var::alliance_battle_open));
    // A problem in the text is logged but does not stop the call: the days that were read are
    // returned, and if there are none, `IsOpen` is false.
    if (read.problem) logWarning("The siege war's open days are none: {}", *read.problem);
    return {read.days.begin(), read.days.end()};
}

bool AllianceBattleState::IsOpen() const {
    const std::vector<uint8_t> days = OpenWeek();
    // The day is read anew on each call, so the result can change from one call to the next
    // without an event.
    return std::ranges::find(days, getWeek()) != days.end();
}

uint32_t AllianceBattleState::CanBidNum() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (!alliance) return 0;
    // The hall's rows hold the count, keyed by the alliance's own level, not by the hall's.
    const g_alliance_building_level* row =
        g_alliance_building_level_k.find(E_g_alliance_building_type::juyitang, alliance->info().level);
    // A level without a row gives 0, so no new city can be bid for.
    return row ? row->change_value2 : 0;
}

uint8_t AllianceBattleState::BidCitiesNum() const {
    return static_cast<uint8_t>(
        std::ranges::count_if(allianceBattleCities_, [](const auto& entry) { return entry.second->Bidded(); }));
}

int AllianceBattleState::OccupyCityNum() const {
    const std::shared_ptr<AllianceState> alliance = allianceOf(ps_);
    if (!alliance) return 0;
    // Counts by the holder in each city's latest record, so a city changes hands here as soon as
    // `UpdateInfo` has run.
    return static_cast<int>(std::ranges::count_if(
        allianceBattleCities_, [&](const auto& entry) { return entry.second->Def().id == alliance->guid(); }));
}

uint8_t AllianceBattleState::CityId() const {
    // Joining is not stored as such but read from the cities' member lists, so it follows the add
    // and delete pushes. Should two lists hold the player, the first in the map's order is taken.
    for (const auto& [id, city] : allianceBattleCities_)
        if (city->IsJoined()) return id;
    return 0;
}

// The session drops the answers it waits for when it closes, before a new login replaces the player's state.
void AllianceBattleState::GetInfo(Answer answered) {
    request<cs_request_type::alliance_battle_info>(
        {}, [this, answered = std::move(answered)](const Verdict& verdict, const cs_alliance_battle_info& record) {
            // A failed request leaves the timers and cities as they were; the caller still gets
            // the verdict.
            if (verdict.done()) ApplyInfo(record);
            if (answered) answered(verdict);
        });
}

void AllianceBattleState::ApplyInfo(const cs_alliance_battle_info& record) {
    // The timers are set before the cities are updated, because each city raises an event and a
    // listener that asks for `Status` must find the new phase times.
    bidTimer_ = ServerTimer(record.bid_timer);
    prepareTimer_ = ServerTimer(record.prepare_timer);
    for (const cs_alliance_battle_city& update : record.city_l)
        if (AllianceBattleCity* found = city(update.city_id)) found->UpdateInfo(update);
    // The info lists every city that the alliance has bid for, so a city that it no longer lists is bid for no more.
    for (const auto& [id, city] : allianceBattleCities_)
        if (std::ranges::find(record.mine_bid_l, id) == record.mine_bid_l.end()) city->ClearBid();
    // Listed cities were skipped by the clearing loop, so a standing bid never drops out in
    // between. If 2 and 5 were bid for and the info lists 5 and 7, then 2 is cleared, 5 stays set
    // and 7 is added.
    for (uint8_t id : record.mine_bid_l)
        if (AllianceBattleCity* found = city(id)) found->UpdateBid();
}

void AllianceBattleState::Init(const cs_alliance_battle_init& record) {
    // The lists are emptied in all cities first, since members of the war before may stand in a
    // city that the new record does not mention.
    for (const auto& entry : allianceBattleCities_) entry.second->ClearMembers();
    for (const cs_alliance_battle_team_mb& member : record.mbs) MemberAdd(member);
    // A city id of 0 means that the record carries no battle field; looking it up would only log a
    // warning.
    if (record.bf_info.city_id != 0) UpdateBF(record.bf_info);
}

void AllianceBattleState::MemberAdd(const cs_alliance_battle_team_mb& record) {
    if (AllianceBattleCity* found = city(record.city_id)) found->MemberAdd(record);
}

void AllianceBattleState::MemberDelete(const cs_uint32_double& record) {
    // The range is tested before the cast, because narrowing would pick a wrong city: 258 would
    // become 2, and the player would vanish from that city's list.
    if (record.value1 > UINT8_MAX) return logWarning("No siege city has the id {}", record.value1);
    if (AllianceBattleCity* found = city(static_cast<uint8_t>(record.value1))) found->MemberDelete(record.value2);
}

void AllianceBattleState::MemberUpdate(const cs_alliance_battle_team_mb& record) {
    // This goes to the fighters on the battle field; the objects in the city's list of joined
    // members are separate and stay as they are.
    if (AllianceBattleCity* found = city(record.city_id)) found->BF().MemberUpdate(record);
}

void AllianceBattleState::UpdateBF(const cs_alliance_battle_bf_info& record) {
    if (AllianceBattleCity* found = city(record.city_id)) found->UpdateBF(record);
}

void AllianceBattleState::UpdateCity(const cs_alliance_battle_city& record) {
    if (AllianceBattleCity* found = city(record.city_id)) found->UpdateInfo(record);
}

void AllianceBattleState::UpdateBuff(const cs_alliance_battle_buff& record) {
    // The circle and its count are replaced together and before the event, since `BuffTimes` only
    // trusts the count when the circle matches.
    buff_ = record;
    OnCheerStateUpdate.raise();
}

}  // namespace legions
