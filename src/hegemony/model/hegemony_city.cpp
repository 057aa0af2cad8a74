/*
 * Keeps the client's picture of the war's cities and their cells, and sends the player's actions
 * on them to the server. A city creates its cells once from the tables; server records then
 * overwrite the state in place and raise EventUpdate. The Can... checks read that state, the
 * season and the player's resources, and return the first reason that forbids an action. The
 * action methods turn this reason into a Verdict and pass it along with the request. A normal
 * attack runs in steps: prepare, start, then exit or the battle's result.
 */
#include "hegemony/model/hegemony_city.h"

#include <algorithm>

#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "player/rewards/rwd_util.h"
#include "player/state/operation.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"

namespace legions {
namespace {

using CellStatus = E_g_hegemony_city_cell_status;

// A negative table value counts as 0; cast directly, -1 would become 4294967295 and make a price
// or limit unreachable.
uint32_t globalOf(E_g_global_var variable) {
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

const HegemonyState& hegemonyOf(const PlayerState& player) {
    return player.feature<HegemonyState>();
}

}  // namespace

HegemonyCityCell::HegemonyCityCell(PlayerState& player, uint8_t cityId, uint8_t index)
    : ps_(player), cityId_(cityId), index_(index), cityStat_(g_hegemony_city_k.at(cityId)) {}

// The holder before this record is saved first, since the next line overwrites it. The first
// record has no predecessor, so its own holder serves as the old one and no change of hands
// appears.
void HegemonyCityCell::update(const cs_hegemony_city_cell& record) {
    oldPlayerInfo_ = s_ ? s_->player : record.player;
    s_ = record;
    // A record of the player's own cell leaves otherTeam_ as it was: CurTeam finds the player's
    // team among his own teams instead.
    if (record.player.id != ps_.playerId())
        otherTeam_ = std::make_shared<HegemonyTeam>(record.team_brief, IsBoss() ? BossBattleStat().power : 0);
    // Raised last, so that listeners already read the new record and team.
    EventUpdate.raise();
}

// Looked up by id at each call, so the cell keeps no pointer back to the city that owns it. The
// result can be null, and callers test for that.
HegemonyCityPtr HegemonyCityCell::CityState() const {
    return hegemonyOf(ps_).City(cityId_);
}

// A cell that has had no record yet reads as none, the same status that CanGarrison and CanOccupy
// require.
E_g_hegemony_city_cell_status HegemonyCityCell::Status() const {
    return s_ ? CellStatus{s_->status} : CellStatus::none;
}

uint8_t HegemonyCityCell::DefMax() const {
    return IsBoss() ? cityStat_.boss_def : static_cast<uint8_t>(globalOf(E_g_global_var::hegemony_level_max));
}

// The boss's cell belongs to whoever holds the city, whatever its own record says. 0 is returned
// while the city or the record is missing.
uint8_t HegemonyCityCell::Faction() const {
    if (IsBoss()) {
        const HegemonyCityPtr city = CityState();
        return city ? city->Faction() : 0;
    }
    return s_ ? s_->faction_id : 0;
}

cs_player_id HegemonyCityCell::Player() const {
    if (IsBoss()) return BossPlayerInfo();
    return s_ ? s_->player : cs_player_id{};
}

// The boss's cell gives the same boss as old and current holder, so no change of hands shows
// there.
cs_player_id HegemonyCityCell::OldPlayrInfo() const {
    return IsBoss() ? BossPlayerInfo() : oldPlayerInfo_;
}

// Makes up a holder for display. The player id is left at its default; only the power comes from
// the tables, from the boss's battle row.
cs_player_id HegemonyCityCell::BossPlayerInfo() const {
    return {.name = Localization::findLocText("ui_hegemony_block_bossname"),
            .role_id = 5,
            .level = 30,
            .power = BossBattleStat().power};
}

const g_battle& HegemonyCityCell::BossBattleStat() const {
    return g_battle_k.at(cityStat_.boss_battle_id);
}

// For the player's own cell, the team is the one whose stored city and cell match this place. If
// none matches, the last team known from another holder's record is returned, which may be null.
HegemonyTeamPtr HegemonyCityCell::CurTeam() const {
    if (!s_ || s_->player.id != ps_.playerId()) return otherTeam_;
    for (const HegemonyTeamPtr& team : hegemonyOf(ps_).Teams().Values()) {
        if (team->City() == s_->city_id && team->CityCell() == index_) return team;
    }
    return otherTeam_;
}

// Each entry of the record adds two rewards: the city's first reward kind with the amount the
// server gave, and the coins of its score. Without a record the result is empty.
cs_rewards HegemonyCityCell::GotRewards() const {
    cs_rewards rewards;
    if (!s_) return rewards;
    for (const cs_hegemony_rewards& got : s_->rewards) {
        RwdUtil::AddReward(rewards, cityStat_.reward0_type, cityStat_.reward0_id, got.rewards0_num);
        RwdUtil::AddReward(rewards, E_g_reward_type::resource, idOf(E_g_res_type::jueZhan_coin), got.rewards_score);
    }
    return RwdUtil::CleanupEmpty(RwdUtil::Combine(rewards));
}

cs_rewards HegemonyCityCell::StationRwd() const {
    const HegemonyCityPtr city = CityState();
    return city ? city->Rwd : cs_rewards{};
}

// The stored count holds only for the current season and from zeroTS on. An older one reads as 0,
// so nothing has to reset it when a day or season changes.
uint32_t HegemonyCityCell::CurPinValue() const {
    const cs_hegemony_pin_info& pin = hegemonyOf(ps_).PinInfo();
    const bool today = pin.season_id == hegemonyOf(ps_).CurrentSeasonId() && pin.ts >= ps_.zeroTS();
    return today ? pin.num : 0;
}

// The price table has one row per pin, so its row count is also the limit.
uint32_t HegemonyCityCell::PinMaxValue() {
    return static_cast<uint32_t>(g_hegemony_pin_consume_k.all().size());
}

// Rows are keyed by the number of the pin, from 1. With five rows, after 2 pins row 3 is the
// price; after 5 there is no row 6, so row 5 still gives a price to show. Null only if neither row
// exists.
const g_hegemony_pin_consume* HegemonyCityCell::nextPinPrice() const {
    const uint32_t done = CurPinValue();
    if (const g_hegemony_pin_consume* next = g_hegemony_pin_consume_k.find(done + 1)) return next;
    return g_hegemony_pin_consume_k.find(done);
}

E_g_res_type HegemonyCityCell::PinConsumeResType() const {
    const g_hegemony_pin_consume* price = nextPinPrice();
    return price ? E_g_res_type{price->res_type} : E_g_res_type{};
}

uint32_t HegemonyCityCell::PinConsumeResValue() const {
    const g_hegemony_pin_consume* price = nextPinPrice();
    return price ? price->res_num : 0;
}

const g_hegemony_garrison& HegemonyCityCell::garrisonStat(E_g_hegemony_garrison kind) {
    return g_hegemony_garrison_k.at(kind);
}

uint32_t HegemonyCityCell::NeedCerealNumber() {
    return globalOf(E_g_global_var::hegemony_occupy_need_cereal);
}

uint32_t HegemonyCityCell::NeedDiamondNumber() {
    return globalOf(E_g_global_var::hegemony_occupy_need_diamond);
}

const g_hegemony_attack& HegemonyCityCell::NormalAttackStat() {
    return g_hegemony_attack_k.at(E_g_hegemony_attack::normal);
}

const g_hegemony_attack& HegemonyCityCell::FastAttackStat() {
    return g_hegemony_attack_k.at(E_g_hegemony_attack::quick);
}

HegemonyTeamPtr HegemonyCityCell::ownTeam(uint8_t teamId) const {
    return hegemonyOf(ps_).Teams().GetValueOrDefault(teamId);
}

// The order decides which reason the player is told. The price is tested before the limit, so at
// the limit a player who cannot pay the last row's price gets NotEnoughRes, not PinMax.
HegemonyCityCell::E_CanPin HegemonyCityCell::CanPin() const {
    if (!hegemonyOf(ps_).SeasonIsOpen()) return E_CanPin::SeasonNotOpen;
    if (Def() >= DefMax()) return E_CanPin::Max;
    if (Status() == CellStatus::none) return E_CanPin::None;
    if (!ps_.isEnoughResource(PinConsumeResType(), PinConsumeResValue())) return E_CanPin::NotEnoughRes;
    if (PinMaxValue() == CurPinValue()) return E_CanPin::PinMax;
    return E_CanPin::OK;
}

HegemonyCityCell::E_CanGarrison HegemonyCityCell::CanGarrison(uint8_t teamId, E_g_hegemony_garrison kind) const {
    const HegemonyState& state = hegemonyOf(ps_);
    if (!state.SeasonIsOpen()) return E_CanGarrison::SeasonNotOpen;
    const HegemonyCityPtr city = CityState();
    if (Faction() == 0 && (!city || state.JoinFactionId() != city->Faction())) return E_CanGarrison::NotSameFaction;
    const HegemonyTeamPtr team = ownTeam(teamId);
    if (!team || team->Heros().empty()) return E_CanGarrison::TeamNone;
    if (team->Dead()) return E_CanGarrison::AllDead;
    if (IsBoss()) return E_CanGarrison::IsBoss;
    if (Status() != CellStatus::none) return E_CanGarrison::NotNone;
    const g_hegemony_garrison& price = garrisonStat(kind);
    // Must stay the last check: Garrison lets NotEnoughRes through to the server, so a check
    // placed after this one would be skipped whenever the price is short.
    if (!ps_.isEnoughResource(E_g_res_type{price.need_res_type}, price.need_res_value))
        return E_CanGarrison::NotEnoughRes;
    return E_CanGarrison::OK;
}

HegemonyCityCell::E_CanOccupy HegemonyCityCell::CanOccupy(uint8_t teamId) const {
    const HegemonyState& state = hegemonyOf(ps_);
    if (!state.SeasonIsOpen()) return E_CanOccupy::SeasonNotOpen;
    if (state.JoinFactionId() == Faction()) return E_CanOccupy::SameFaction;
    if (IsBoss()) return E_CanOccupy::IsBoss;
    if (Status() != CellStatus::none) return E_CanOccupy::NotNone;
    if (!state.IsBorder(cityId_)) return E_CanOccupy::NotBorder;
    const HegemonyTeamPtr team = ownTeam(teamId);
    if (!team || team->Heros().empty()) return E_CanOccupy::TeamNone;
    if (team->Dead()) return E_CanOccupy::AllDead;
    // Either payment is enough by itself: cereal is tried first, and diamonds only when the cereal
    // falls short.
    if (ps_.isEnoughResource(E_g_res_type::hegemony_cereal, NeedCerealNumber())) return E_CanOccupy::OK;
    if (ps_.isEnoughResource(E_g_res_type::diamond, NeedDiamondNumber(), true)) return E_CanOccupy::OK;
    return E_CanOccupy::NotEnoughRes;
}

HegemonyCityCell::E_CanAttack HegemonyCityCell::CanAttack(bool isQuick) const {
    const HegemonyState& state = hegemonyOf(ps_);
    if (!state.SeasonIsOpen()) return E_CanAttack::SeasonNotOpen;
    if (IsProtect()) return E_CanAttack::Protected;
    // A cell with status none has nobody to fight and is taken through Occupy, which asks for just
    // that status.
    if (Status() == CellStatus::battle || Status() == CellStatus::none) return E_CanAttack::StatusError;
    if (Faction() == state.JoinFactionId()) return E_CanAttack::SameFaction;
    if (!state.IsBorder(cityId_)) return E_CanAttack::NotBorder;
    if (IsBoss()) {
        const HegemonyCityPtr city = CityState();
        const uint32_t ours = city ? city->FactionCellsCnt(state.JoinFactionId()) : 0;
        const uint32_t theirs = city ? city->FactionCellsCnt(Faction()) : 0;
        // The attacker's faction needs at least three times the cells of the holder's: against 4
        // cells, 12 will do and 11 will not. If the holder has none, the test passes.
        if (ours < 3 * theirs) return E_CanAttack::NotEnoughCells;
        // These further rules apply only while a main city is still held by the faction its table
        // row names; once another faction holds it, they are skipped.
        if (city && city->IsMainCity() && city->Faction() == cityStat_.faction) {
            const auto held = std::ranges::count_if(
                state.Cities(), [&city](const auto& entry) { return entry.second->Faction() == city->Faction(); });
            // The count includes this city itself, so more than 1 means that the faction holds
            // another city, which has to fall first.
            if (held > 1) return E_CanAttack::NotOnlyOne;
            // The boss can be attacked only between the two timers: the opening one has run out
            // and the closing one has not.
            if (!state.BossOpenTimer().isTimeout() || state.BossEndTimer().isTimeout()) return E_CanAttack::BossNotOpen;
        }
    }
    const uint32_t price =
        globalOf(isQuick ? E_g_global_var::hegemony_attack_quick_energy : E_g_global_var::hegemony_attack_energy);
    // Compares by value whatever the signs of the types, so a negative energy would count as too
    // little instead of turning into a huge unsigned number.
    if (std::cmp_less(state.Energy(), price)) return E_CanAttack::NotEnoughEnergy;
    return E_CanAttack::OK;
}

cs_hegemony_city_cell_team HegemonyCityCell::placeOf(uint8_t teamId) const {
    return {.city_id = cityId_, .cell_id = index_, .team_id = teamId};
}

void HegemonyCityCell::Pin(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::hegemony_city_pin>(Verdict::of(CanPin(), E_CanPin::OK, repairWords), {cityId_, index_},
                                                  std::move(answered));
}

void HegemonyCityCell::Garrison(uint8_t teamId, E_g_hegemony_garrison kind, Answer answered) const {
    // A shortfall of the price may be paid in real diamonds, which the window offers before it asks.
    const E_CanGarrison check = CanGarrison(teamId, kind);
    requestIf<cs_request_type::hegemony_city_garrison>(
        check == E_CanGarrison::NotEnoughRes ? Verdict() : Verdict::of(check, E_CanGarrison::OK, garrisonWords),
        {.type = idOf(kind), .info = placeOf(teamId)}, std::move(answered));
}

void HegemonyCityCell::Occupy(uint8_t teamId, Answer answered) const {
    requestIf<cs_request_type::hegemony_city_occupy>(Verdict::of(CanOccupy(teamId), E_CanOccupy::OK, occupyWords),
                                                     placeOf(teamId), std::move(answered));
}

// A running battle is tested before CanAttack, which would report it only as StatusError, in less
// exact words. Team 0 stands for no team chosen; CanAttack takes no team, so that is tested here.
Verdict HegemonyCityCell::mayAttack(uint8_t teamId, bool isQuick) const {
    if (Status() == CellStatus::battle) return Refusal(attackWords, std::string("battleing"));
    if (teamId == 0) return Refusal(attackWords, std::string("noteam"));
    return Verdict::of(CanAttack(isQuick), E_CanAttack::OK, attackWords);
}

// The check is made at this step; start and exit send their requests without repeating it.
void HegemonyCityCell::AttackNormalPrepare(uint8_t teamId, VerdictWith<cs_battle_player_info> answered) const {
    requestIf<cs_request_type::hegemony_city_attack_normal_prepare>(mayAttack(teamId, false), {cityId_, index_},
                                                                    std::move(answered));
}

void HegemonyCityCell::AttackNormalStart(uint8_t teamId, const cs_ba& lineUp,
                                         VerdictWith<cs_battle_field_info> answered) const {
    HegemonyState& state = ps_.feature<HegemonyState>();
    // Kept in the shared state because the battle's result is sent later, from the battle mode,
    // which reads the city and cell from here. The next start overwrites them.
    state.BattleResultCityId = cityId_;
    state.BattleResultCellId = index_;
    // Worked out before the request and captured by value, so the answer does not depend on this
    // cell still existing when it arrives.
    const bool boss = IsBoss();
    const std::string bossName = boss ? Localization::findLocText(BossBattleStat().boss_name) : std::string();
    request<cs_request_type::hegemony_city_attack_normal_start>(
        {.info = placeOf(teamId), .ba = lineUp},
        [answered = std::move(answered), boss, bossName](const Verdict& verdict, cs_battle_field_info& battle) {
            // The record is changed in place before it is passed on, so the battle starts with the
            // boss's localized name. A refused answer is passed on untouched.
            if (verdict.done() && boss) battle.def_player.name = bossName;
            if (answered) answered(verdict, battle);
        });
}

void HegemonyCityCell::AttackNormalExit(Answer answered) const {
    request<cs_request_type::hegemony_city_attack_normal_exit>({.city_id = cityId_, .cell_id = index_},
                                                               std::move(answered));
}

void HegemonyCityCell::AttackQuick(uint8_t teamId, VerdictWith<cs_hegemony_quick_battle_resp> answered) const {
    requestIf<cs_request_type::hegemony_city_attack_quick>(mayAttack(teamId, true), placeOf(teamId),
                                                           std::move(answered));
}

HegemonyCity::HegemonyCity(PlayerState& player, const g_hegemony_city& row)
    : ps_(player), stat_(row), typeStat_(g_hegemony_city_type_k.at(row.type)) {
    // Cells are numbered from 1, as in the server's records; Cell() subtracts the 1 again.
    for (uint8_t index = 1; index <= typeStat_.cell_cnt; ++index)
        cells_.push_back(std::make_shared<HegemonyCityCell>(player, row.id, index));
    // The row's four reward slots are gathered so that one loop can treat them alike; type 0 marks
    // an empty slot.
    const std::pair<uint8_t, std::pair<uint32_t, uint32_t>> rewards[] = {
        {row.reward0_type, {row.reward0_id, row.reward0_num}},
        {row.reward1_type, {row.reward1_id, row.reward1_num}},
        {row.reward2_type, {row.reward2_id, row.reward2_num}},
        {row.reward3_type, {row.reward3_id, row.reward3_num}}};
    for (const auto& [type, reward] : rewards) {
        if (type != 0) RwdUtil::AddReward(Rwd, type, reward.first, reward.second, true);
    }
    Rwd = RwdUtil::CleanupEmpty(RwdUtil::Combine(Rwd));
    // Derived from Rwd, so it must come after Rwd has been combined and cleaned.
    ListingRwds = RwdUtil::ToListingRwd(Rwd, true, true);
}

// Cells are updated in place, so pointers to them stay valid, and a cell absent from the record
// keeps its state. The report lists are cleared first, or entering again would list the reports
// twice.
void HegemonyCity::Init(const cs_hegemony_city_init& record) {
    for (const cs_hegemony_city_cell& cell : record.cells) UpdateCell(cell);
    reports_.clear();
    mineReports_.clear();
    for (const cs_hegemony_report& report : record.reports) ReportAdd(report);
    for (const cs_hegemony_report_mine& report : record.reports_mine) MineReportAdd(report);
}

// A record for a cell number that this city does not have is dropped silently.
void HegemonyCity::UpdateCell(const cs_hegemony_city_cell& record) {
    if (const HegemonyCityCellPtr cell = Cell(record.cell_id)) cell->update(record);
}

HegemonyCityCellPtr HegemonyCity::Cell(uint8_t index) const {
    return index >= 1 && index <= cells_.size() ? cells_[index - 1] : nullptr;
}

void HegemonyCity::ReportAdd(const cs_hegemony_report& record) {
    reports_.push_back(std::make_shared<HegemonyReport>(ps_, record));
}

void HegemonyCity::MineReportAdd(const cs_hegemony_report_mine& record) {
    mineReports_.push_back(std::make_shared<HegemonyReport>(ps_, record));
}

void HegemonyCity::update(const cs_hegemony_city& record) {
    s_ = record;
    const uint32_t now = ps_.curServerTS();
    // The end may have passed already. The times are unsigned, so with an end of 100 and a present
    // of 160 the plain difference would be 4294967236 seconds; the test gives 0.
    conquerTimer_ = ServerTimer(now, record.conquer_end_ts > now ? record.conquer_end_ts - now : 0);
    // Counted afresh from each record, since adding to the old sum would count the same teams
    // again.
    CurTeamsCount = 0;
    for (const cs_hegemony_city_faction_brief& brief : record.factions_brief) CurTeamsCount += brief.cell_cnt;
    EventUpdate.raise();
}

// Returns a copy, empty before the first record, so the loops over it need no test of their own.
std::vector<cs_hegemony_city_faction_brief> HegemonyCity::FactionsBrief() const {
    return s_ ? s_->factions_brief : std::vector<cs_hegemony_city_faction_brief>{};
}

uint16_t HegemonyCity::ConquerValueMax() {
    return static_cast<uint16_t>(globalOf(E_g_global_var::hegemony_conquer_value_max));
}

bool HegemonyCity::IsOurFaction() const {
    return s_ && s_->faction_id == hegemonyOf(ps_).JoinFactionId();
}

// Sums the cells of the factions that do not hold the city. With a threshold of 10, rivals with 6
// and 5 cells make 11, and the city counts as fighting however many cells its holder has.
bool HegemonyCity::IsFighting() const {
    uint32_t others = 0;
    for (const cs_hegemony_city_faction_brief& brief : FactionsBrief()) {
        if (brief.faction_id != Faction()) others += brief.cell_cnt;
    }
    return others >= globalOf(E_g_global_var::hegemony_cruel_cnt);
}

// 0 means either that the faction has no cells here or that no record has come yet.
uint8_t HegemonyCity::FactionCellsCnt(uint8_t factionId) const {
    for (const cs_hegemony_city_faction_brief& brief : FactionsBrief()) {
        if (brief.faction_id == factionId) return brief.cell_cnt;
    }
    return 0;
}

// Reads only the rows listed under this city, so two cities name each other only if the table has
// a row for both directions.
std::vector<uint8_t> HegemonyCity::Neighbors() const {
    std::vector<uint8_t> neighbors;
    for (const g_hegemony_city_border* border : g_hegemony_city_border_k.rowsOf(stat_.id))
        neighbors.push_back(border->neighbor);
    return neighbors;
}

// Changes nothing in the city itself: the answer goes to the caller, and the cells and reports are
// filled when Init is given a record.
void HegemonyCity::Enter(Answer answered) const {
    request<cs_request_type::hegemony_city_enter>({Id()}, std::move(answered));
}

void HegemonyCity::Exit(Answer answered) const {
    request<cs_request_type::hegemony_city_exit>({Id()}, std::move(answered));
}

}  // namespace legions
