/*
 * Keeps the player's copy of the hegemony war and answers what he may do in it. The constructor
 * builds sides, open cities and teams from the tables, so that later pushes have objects to
 * update; Init then brings the full state, and single pushes change it piece by piece. Handlers
 * store a record or pass it to the object it names, and many then raise an event. Line-ups count
 * by seasonId_, which Init and the season pushes set. The requests at the end send the player's
 * actions to the server, some of them behind a check of this state.
 */
#include "hegemony/model/hegemony_state.h"

#include <algorithm>

#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "core/session/svr_push_msg.h"
#include "hegemony/hegemony_refusals.h"
#include "player/energy/energy_state.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "social/social_hooks.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<HegemonyState> hegemonyState;

// These constants tie a push type to the member function that takes its record. Constructing them
// does the work, so the names are not used again.
const FeaturePush<Push::hegemony_init> handle_init(&HegemonyState::Init);
const FeaturePush<Push::hegemony_city_init> handle_city_init(&HegemonyState::CityInit);
const FeaturePush<Push::hegemony_faction_update> handle_faction_update(&HegemonyState::FactionUpdate);
const FeaturePush<Push::hegemony_city_update> handle_city_update(&HegemonyState::CityUpdate);
const FeaturePush<Push::hegemony_city_cell_update> handle_city_cell_update(&HegemonyState::CityCellUpdate);
const FeaturePush<Push::hegemony_team_update> handle_team_update(&HegemonyState::TeamUpdate);
const FeaturePush<Push::hegemony_ba_update> handle_ba_update(&HegemonyState::BAUpdate);
const FeaturePush<Push::hegemony_capture_add> handle_capture_add(&HegemonyState::CaptureHeroAdd);
const FeaturePush<Push::hegemony_capture_delete> handle_capture_delete(&HegemonyState::CaptureHeroDelete);
const FeaturePush<Push::hegemony_captured_add> handle_captured_add(&HegemonyState::CapturedHeroAdd);
const FeaturePush<Push::hegemony_captured_delete> handle_captured_delete(&HegemonyState::CapturedHeroDelete);
const FeaturePush<Push::hegemony_info_update> handle_info_update(&HegemonyState::InfoUpdate);
const FeaturePush<Push::hegemony_report_add> handle_report_add(&HegemonyState::ReportAdd);
const FeaturePush<Push::hegemony_mine_report_add> handle_mine_report_add(&HegemonyState::MineReportAdd);
const FeaturePush<Push::hegemony_buff_update> handle_buff_update(&HegemonyState::UpdateBuff);
const FeaturePush<Push::hegemony_hero_update> handle_hero_update(&HegemonyState::UpdateHeroRemain);
const FeaturePush<Push::hegemony_faction_die_out> handle_faction_die_out(&HegemonyState::FactionDieOut);
const FeaturePush<Push::hegemony_boss_timer_update> handle_boss_timer_update(&HegemonyState::UpdateBossTimer);
// This push brings no record: the lambda finds the state through current() and calls SeasonOver
// without arguments.
const SvrPushMsg<Push::hegemony_season_over> handle_season_over([] { HegemonyState::current().SeasonOver(); });
const FeaturePush<Push::hegemony_season_open> handle_season_open(&HegemonyState::NewSeasonOpen);
const FeaturePush<Push::hegemony_update_enemy_buff> handle_update_enemy_buff(&HegemonyState::UpdateEnemyBuff);
const FeaturePush<Push::hegemony_pin_update> handle_pin_update(&HegemonyState::PinUpdate);

/// The war's own supplies are counted as resources wherever a price or a reward names them.
const ResourceSource textile(E_g_res_type::hegemony_textile,
                             [](const PlayerState& player) { return player.feature<HegemonyState>().Textile(); });
const ResourceSource cereal(E_g_res_type::hegemony_cereal,
                            [](const PlayerState& player) { return player.feature<HegemonyState>().Cereal(); });

const auto inHegemonyBA = FormationHooks::InHegemonyBA.fill([](const PlayerState& player, uint64_t heroGuid) {
    return player.feature<HegemonyState>().InBattleArray(heroGuid);
});

/// The hegemony's chat channel is there for a side's members while its season runs.
const auto inHegemony = SocialHooks::inHegemony.fill([] {
    const HegemonyState& state = HegemonyState::current();
    return state.IsFactionJoined() && state.SeasonIsOpen();
});

}  // namespace

HegemonyState::HegemonyState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), info_(snapshot.hegemony_info), pinInfo_(snapshot.hegemony_pin) {
    // A team has one line-up: where the snapshot names a team twice, its later line-up stands.
    for (const cs_hegemony_ba& record : snapshot.hegemony_bas) keepBa(record);
    for (const g_hegemony_faction& row : g_hegemony_faction_k)
        factions_.Add(row.id, std::make_shared<HegemonyFaction>(player, row));
    // A closed city gets no object, so City returns null for its id and pushes that name it change
    // no city.
    for (const g_hegemony_city& row : g_hegemony_city_k) {
        if (row.is_open != 0) cities_.emplace(row.id, std::make_shared<HegemonyCity>(player, row));
    }
    InitTeam();
    // InBattleArray compares line-ups with this copy, not with info_; a later InfoUpdate leaves it
    // as it is.
    seasonId_ = info_.current_season_id;
}

// Replaces the team objects instead of resetting them. A team pointer taken earlier then points to
// an object that TeamUpdate no longer reaches.
void HegemonyState::InitTeam() {
    teams_.Clear();
    for (const g_hegemony_team& row : g_hegemony_team_k)
        teams_.Add(static_cast<uint8_t>(row.id), std::make_shared<HegemonyTeam>(ps_, row));
}

void HegemonyState::Init(const cs_hegemony_init& record) {
    // These are emptied first because the loops below can only add or overwrite: an entry absent
    // from the record would otherwise stay.
    captureHeros_.Clear();
    capturedHeros_.Clear();
    heroRemain_.clear();
    // With no teams in the record the loop below has nothing to apply, and the teams would keep
    // what earlier pushes left in them.
    if (record.teams.empty()) InitTeam();
    for (const cs_hegemony_faction& faction : record.factions) FactionUpdate(faction);
    for (const cs_hegemony_city& city : record.cities) CityUpdate(city);
    for (const cs_hegemony_team& team : record.teams) TeamUpdate(team);
    for (const cs_hegemony_capture& capture : record.capture_heros) CaptureHeroAdd(capture);
    for (const cs_hegemony_capture& capture : record.captured_heros) CapturedHeroAdd(capture);
    for (const cs_hegemony_buff& buff : record.buffs) UpdateBuff(buff);
    for (const cs_hegemony_hero_remain& hero : record.heros) UpdateHeroRemain(hero);
    seasonId_ = record.season_id;
    bossOpenTimer_ = ServerTimer(record.boss_open_timer);
    bossEndTimer_ = ServerTimer(record.boss_end_timer);
    enemyBuff_.emplace(record.enemy_buff);
}

void HegemonyState::FactionUpdate(const cs_hegemony_faction& record) {
    if (const auto faction = factions_.Item(record.id)) faction->update(record);
    EventFactionUpdate.raise();
}

HegemonyCityPtr HegemonyState::City(uint8_t id) const {
    const auto found = cities_.find(id);
    return found == cities_.end() ? nullptr : found->second;
}

void HegemonyState::CityUpdate(const cs_hegemony_city& record) {
    if (const HegemonyCityPtr city = City(record.id)) city->update(record);
    EventCitysUpdate.raise();
}

void HegemonyState::CityInit(const cs_hegemony_city_init& record) {
    if (const HegemonyCityPtr city = City(record.city_id)) city->Init(record);
}

void HegemonyState::CityCellUpdate(const cs_hegemony_city_cell& record) {
    if (const HegemonyCityPtr city = City(record.city_id)) city->UpdateCell(record);
}

void HegemonyState::TeamUpdate(const cs_hegemony_team& record) {
    if (const HegemonyTeamPtr team = teams_.Item(record.id)) team->update(record);
    EventTeamsUpdate.raise();
}

// Erasing before appending keeps one line-up per team whatever its season: a season 5 record for
// team 2 replaces team 2's season 4 line-up.
void HegemonyState::keepBa(const cs_hegemony_ba& record) {
    std::erase_if(bas_, [&record](const cs_hegemony_ba& ba) { return ba.team_id == record.team_id; });
    bas_.push_back(record);
}

void HegemonyState::BAUpdate(const cs_hegemony_ba& record) {
    keepBa(record);
    // Comes after keepBa, so that whatever the refresh asks through InBattleArray is answered from
    // the new line-up.
    ps_.feature<BattleArrays>().RefreshInBattleArray();
}

// Line-ups of other seasons stay in bas_ but do not count. With seasonId_ at 5, a hero listed just
// in a season 4 line-up is not found.
bool HegemonyState::InBattleArray(uint64_t heroGuid) const {
    return std::ranges::any_of(bas_, [&](const cs_hegemony_ba& ba) {
        return ba.season_id == seasonId_ && std::ranges::count(ba.heros, heroGuid) > 0;
    });
}

void HegemonyState::addCapture(CollectionLAK<uint64_t, std::shared_ptr<HegemonyCaptureHero>>& into,
                               const cs_hegemony_capture& record, bool captured) {
    // HegemonyCaptureHero has no way to take a new record, so a repeated guid gets a new object
    // with a timer made from the new ts. The key is the capture's guid, not hero_guid, and the
    // delete handlers remove by the same key.
    into.Remove(record.guid);
    into.Add(record.guid, std::make_shared<HegemonyCaptureHero>(ps_, record, captured));
    EventPrisonUpdate.raise();
}

// The flag is false for another player's hero held by this player, and true in CapturedHeroAdd for
// his own held by another. CanPunish and CanRansom decide by it, so list and flag must match.
void HegemonyState::CaptureHeroAdd(const cs_hegemony_capture& record) {
    addCapture(captureHeros_, record, false);
}

void HegemonyState::CapturedHeroAdd(const cs_hegemony_capture& record) {
    addCapture(capturedHeros_, record, true);
}

void HegemonyState::CaptureHeroDelete(uint64_t guid) {
    captureHeros_.Remove(guid);
    EventPrisonUpdate.raise();
}

void HegemonyState::CapturedHeroDelete(uint64_t guid) {
    capturedHeros_.Remove(guid);
    EventPrisonUpdate.raise();
}

void HegemonyState::InfoUpdate(const cs_hegemony_info& record) {
    info_ = record;
    EventInfoUpdate.raise();
}

void HegemonyState::ReportAdd(const cs_hegemony_report& record) {
    if (const HegemonyCityPtr city = City(record.city_id)) city->ReportAdd(record);
}

void HegemonyState::MineReportAdd(const cs_hegemony_report_mine& record) {
    if (const HegemonyCityPtr city = City(record.report.city_id)) city->MineReportAdd(record);
}

void HegemonyState::UpdateBuff(const cs_hegemony_buff& record) {
    // A buff is told by its punishment's row; one of a punishment that the tables lack has nothing to show.
    if (!g_hegemony_punish_type_k.find(record.type))
        return logWarning("A hegemony buff of the punishment {} that the tables lack is dropped", record.type);
    // An existing buff is updated in place, which keeps the subscribers of its EventUpdate; a
    // replacement object would lose them.
    if (const auto buff = buffs_.GetValueOrDefault(record.type)) {
        buff->UpdateState(record);
    } else {
        buffs_.Add(record.type, std::make_shared<HegemonyBuff>(ps_, record));
    }
    EventBuffUpdate.raise();
}

void HegemonyState::UpdateHeroRemain(const cs_hegemony_hero_remain& record) {
    heroRemain_[record.guid] = record;
}

void HegemonyState::FactionDieOut(const cs_uint8_double& record) {
    // value1 is the side that died, value2 the one that wiped it out.
    if (const auto faction = factions_.Item(record.value1)) faction->dieOut(record.value2);
}

void HegemonyState::UpdateBossTimer(const cs_hegemony_city_boss_timer_update& record) {
    bossOpenTimer_.update(record.open_timer);
    bossEndTimer_.update(record.end_timer);
}

void HegemonyState::UpdateEnemyBuff(const cs_hegemony_enemy_buff& record) {
    // Empty until Init or the first of these pushes, since HegemonyEnemyBuff cannot be made
    // without a record.
    if (enemyBuff_) {
        enemyBuff_->update(record);
    } else {
        enemyBuff_.emplace(record);
    }
    EnemyBuffUpdateEvent.raise();
}

void HegemonyState::SeasonOver() {
    // The id is cleared before the event, so a listener that asks InBattleArray no longer gets
    // matches from the ended season's line-ups.
    seasonId_ = 0;
    SeasonOverEvent.raise();
}

void HegemonyState::NewSeasonOpen(uint8_t seasonId) {
    seasonId_ = seasonId;
    NewSeasonOpenEvent.raise();
}

void HegemonyState::PinUpdate(const cs_hegemony_pin_info& record) {
    pinInfo_ = record;
    EventPinUpdate.raise();
}

uint32_t HegemonyState::GetResValue(E_g_hegemony_res_type type) const {
    switch (type) {
        case E_g_hegemony_res_type::cereal: return Cereal();
        case E_g_hegemony_res_type::textile: return Textile();
    }
    return 0;
}

// Not the same as comparing GetResValue: for a type outside the two cases that gives 0, which
// would cover a value of 0, while this answers false.
bool HegemonyState::IsEnoughResource(E_g_hegemony_res_type type, uint32_t value) const {
    switch (type) {
        case E_g_hegemony_res_type::cereal: return Cereal() >= value;
        case E_g_hegemony_res_type::textile: return Textile() >= value;
    }
    return false;
}

int HegemonyState::Energy() const {
    return ps_.feature<EnergyManager>().hegemonyEnergy().energy();
}

bool HegemonyState::IsBorder(uint8_t cityId) const {
    const HegemonyCityPtr city = City(cityId);
    if (!city) return false;
    const uint8_t joined = JoinFactionId();
    return std::ranges::any_of(city->Neighbors(), [&](uint8_t id) {
        const HegemonyCityPtr neighbor = City(id);
        // City gives null for a closed neighbour. One without a record reports side 0, which would
        // equal a joined id of 0; the record() test keeps it from counting as the player's ground.
        return neighbor && neighbor->record() && neighbor->Faction() == joined;
    });
}

const g_hegemony_ransom* HegemonyState::RansomStat() const {
    const uint8_t level = ps_.level();
    for (const g_hegemony_ransom& row : g_hegemony_ransom_k) {
        // Both ends are inclusive and the first fitting row wins: a row for 10 to 19 covers levels
        // 10 and 19. When no row fits, the null result makes CanRansom skip its price test.
        if (row.player_level_min <= level && level <= row.player_level_max) return &row;
    }
    return nullptr;
}

E_g_res_type HegemonyState::HRes2GRes(E_g_hegemony_res_type type) {
    return HRes2GRes(idOf(type));
}

E_g_res_type HegemonyState::HRes2GRes(uint8_t type) {
    const g_hegemony_res_type* row = g_hegemony_res_type_k.find(type);
    return row ? E_g_res_type{row->res_type} : E_g_res_type{};
}

// Made on demand while the season is open, and made again once it has run out. With end_ts 5000 at
// server time 4400 it gets 600; an end already past, or a season without a row, gives 0. While no
// season is open the last timer is returned as it stands, empty if there was none.
const std::optional<ServerTimer>& HegemonyState::SeasonEndTimer() {
    if ((!seasonEndTimer_ || seasonEndTimer_->isTimeout()) && SeasonIsOpen()) {
        const g_hegemony_season* season = g_hegemony_season_k.find(seasonId_);
        const uint32_t now = ps_.curServerTS();
        const uint32_t end = season ? season->end_ts : now;
        seasonEndTimer_.emplace(now, end > now ? end - now : 0);
    }
    return seasonEndTimer_;
}

// Picks the weakest living side, and the lower id on a tie, so the result does not depend on the
// collection's order. With powers 900, 700 and 700 for sides 1, 2 and 3 it is 2; with all dead it
// is 0.
uint8_t HegemonyState::RecommendFactionId() const {
    std::shared_ptr<HegemonyFaction> best;
    for (const auto& faction : factions_.Values()) {
        if (faction->IsDeath()) continue;
        const bool better = !best || faction->Power() < best->Power() ||
                            (faction->Power() == best->Power() && faction->Id() < best->Id());
        if (better) best = faction;
    }
    return best ? best->Id() : 0;
}

HegemonyState::E_CanGetWage HegemonyState::CanGetWage() const {
    if (ps_.daily().HegemonyWageTimes() != 0) return E_CanGetWage::NotEnoughTimes;
    if (!SeasonIsOpen()) return E_CanGetWage::SeasonNotOpen;
    return E_CanGetWage::OK;
}

// Prices all the player's captured heroes together, leaving out those whose timer has run out. The
// price goes by the player's level, so it is the same for each: two of three still running at 500
// money or 20 diamonds need 1000 money or 40 diamonds, one currency covering the whole sum. `any`
// is kept apart from the sums because they stay 0 when no row prices the level, which must not
// read as having no captives.
HegemonyState::E_CanRansomGhost HegemonyState::CanRansomGhost() const {
    uint32_t money = 0;
    uint32_t diamonds = 0;
    bool any = false;
    const g_hegemony_ransom* price = RansomStat();
    for (const auto& captive : capturedHeros_.Values()) {
        if (captive->Timer().isTimeout()) continue;
        any = true;
        if (price) {
            money += price->need_money;
            diamonds += price->need_diamond;
        }
    }
    if (!any) return E_CanRansomGhost::Zero;
    if (ps_.isEnoughResource(E_g_res_type::money, money)) return E_CanRansomGhost::OK;
    if (ps_.isEnoughResource(E_g_res_type::diamond, diamonds, true)) return E_CanRansomGhost::OK;
    return E_CanRansomGhost::NotEnoughRes;
}

void HegemonyState::Enter(Answer answered) const {
    request<cs_request_type::hegemony_enter>({}, std::move(answered));
}

void HegemonyState::Exit(Answer answered) const {
    request<cs_request_type::hegemony_exit>({}, std::move(answered));
}

void HegemonyState::GetWage(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::hegemony_wage>(Verdict::of(CanGetWage(), E_CanGetWage::OK, hegemonyWageWords), {},
                                              std::move(answered));
}

void HegemonyState::GetPlayerRank(uint32_t page, uint32_t factionId,
                                  VerdictWith<cs_hegemony_player_rank_list> answered) const {
    // The message carries the side first and the page second, the reverse of the parameters; both
    // are uint32_t, so a swap would compile unnoticed.
    request<cs_request_type::hegemony_player_rank>({.value1 = factionId, .value2 = page}, std::move(answered));
}

void HegemonyState::GetFactionRank(uint32_t page, uint32_t factionId,
                                   VerdictWith<cs_hegemony_faction_rank_list> answered) const {
    request<cs_request_type::hegemony_faction_rank>({.value1 = factionId, .value2 = page}, std::move(answered));
}

// The message names no captive, as the check covers them together; a single one is ransomed
// through HegemonyCaptureHero::Ransom.
void HegemonyState::RansomGhost(Answer answered) const {
    requestIf<cs_request_type::hegemony_capture_ransom_ghost>(
        Verdict::of(CanRansomGhost(), E_CanRansomGhost::OK, ransomWords), {}, std::move(answered));
}

}  // namespace legions
