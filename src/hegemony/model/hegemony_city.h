#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "hegemony/model/hegemony_parts.h"
#include "hegemony/model/hegemony_team.h"
#include "player/rewards/listing_rwd.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_setup.h"
#include "protocol/messages/hegemony.h"
#include "protocol/messages/hegemony_battle.h"
#include "tables/rows.h"

namespace legions {

class HegemonyCity;

/// One slot of a city that a team can hold. Every action on the map is a check here and a request that the server
/// decides; the state changes only by the pushes that follow.
class HegemonyCityCell {
public:
    LEGIONS_MEMBER_ENUM(E_CanPin, int, OK, None, NotEnoughRes, Max, SeasonNotOpen, PinMax);
    LEGIONS_MEMBER_ENUM(E_CanGarrison, int, OK, NotSameFaction, IsBoss, NotNone, NotEnoughRes, SeasonNotOpen, TeamNone,
                        AllDead);
    LEGIONS_MEMBER_ENUM(E_CanOccupy, int, OK, SameFaction, IsBoss, NotNone, NotBorder, SeasonNotOpen, TeamNone, AllDead,
                        NotEnoughRes);
    LEGIONS_MEMBER_ENUM(E_CanAttack, int, OK, Protected, NotEnoughCells, StatusError, SameFaction, NotEnoughEnergy,
                        NotBorder, SeasonNotOpen, NotOnlyOne, BossNotOpen, Main);

    HegemonyCityCell(PlayerState& player, uint8_t cityId, uint8_t index);

    void update(const cs_hegemony_city_cell& record);

    uint8_t Index() const { return index_; }
    const g_hegemony_city& Stat() const { return cityStat_; }
    const std::optional<cs_hegemony_city_cell>& record() const { return s_; }
    bool IsBoss() const { return cityStat_.boss_index == index_; }
    std::shared_ptr<HegemonyCity> CityState() const;
    uint8_t City() const { return cityId_; }
    E_g_hegemony_city_cell_status Status() const;
    uint8_t Def() const { return s_ ? s_->durability : 0; }
    uint8_t DefMax() const;
    bool IsProtect() const { return s_ && s_->is_protect; }
    uint8_t Faction() const;
    cs_player_id Player() const;
    cs_player_id OldPlayrInfo() const;
    cs_player_id BossPlayerInfo() const;
    const g_battle& BossBattleStat() const;
    /// The team that holds the cell: the player's own when it is his.
    HegemonyTeamPtr CurTeam() const;
    cs_rewards GotRewards() const;
    cs_rewards StationRwd() const;

    uint32_t CurPinValue() const;
    static uint32_t PinMaxValue();
    E_g_res_type PinConsumeResType() const;
    uint32_t PinConsumeResValue() const;
    bool IsCanPin() const { return PinMaxValue() != CurPinValue(); }

    static const g_hegemony_garrison& garrisonStat(E_g_hegemony_garrison kind);
    static uint32_t NormalGarrisonTime() { return garrisonStat(E_g_hegemony_garrison::shorttime).dur_seconds / 3600; }
    static uint32_t NBGarrisonTime() { return garrisonStat(E_g_hegemony_garrison::longtime).dur_seconds / 3600; }
    /// What a short garrison and a long one cost.
    static uint8_t GarrisonConsumeResType() { return garrisonStat(E_g_hegemony_garrison::shorttime).need_res_type; }
    static uint32_t GarrisonConsumeResValue() { return garrisonStat(E_g_hegemony_garrison::shorttime).need_res_value; }
    static uint8_t NBGarrisonConsumeResType() { return garrisonStat(E_g_hegemony_garrison::longtime).need_res_type; }
    static uint32_t NBGarrisonConsumeResValue() { return garrisonStat(E_g_hegemony_garrison::longtime).need_res_value; }
    static uint32_t NeedCerealNumber();
    static uint32_t NeedDiamondNumber();
    static const g_hegemony_attack& NormalAttackStat();
    static const g_hegemony_attack& FastAttackStat();

    E_CanPin CanPin() const;
    E_CanGarrison CanGarrison(uint8_t teamId, E_g_hegemony_garrison kind) const;
    E_CanOccupy CanOccupy(uint8_t teamId) const;
    E_CanAttack CanAttack(bool isQuick) const;
    /// Whether the team may attack the cell now: not while it is fought over, nor without a team.
    Verdict mayAttack(uint8_t teamId, bool isQuick) const;

    // Each request runs its check first, and answers a refusal at once without sending.
    void Pin(VerdictWith<cs_rewards> answered) const;
    void Garrison(uint8_t teamId, E_g_hegemony_garrison kind, Answer answered) const;
    void Occupy(uint8_t teamId, Answer answered) const;
    void AttackNormalPrepare(uint8_t teamId, VerdictWith<cs_battle_player_info> answered) const;
    /// Remembers the cell for the result, then asks for the battle that the server fought.
    void AttackNormalStart(uint8_t teamId, const cs_ba& lineUp, VerdictWith<cs_battle_field_info> answered) const;
    /// Leaves the attack on this cell, which is the one being left even when no battle was asked for.
    void AttackNormalExit(Answer answered) const;
    void AttackQuick(uint8_t teamId, VerdictWith<cs_hegemony_quick_battle_resp> answered) const;

    Event<> EventUpdate;

private:
    HegemonyTeamPtr ownTeam(uint8_t teamId) const;
    cs_hegemony_city_cell_team placeOf(uint8_t teamId) const;
    const g_hegemony_pin_consume* nextPinPrice() const;

    PlayerState& ps_;
    uint8_t cityId_;
    uint8_t index_;
    const g_hegemony_city& cityStat_;
    std::optional<cs_hegemony_city_cell> s_;
    HegemonyTeamPtr otherTeam_;
    cs_player_id oldPlayerInfo_{};
};

using HegemonyCityCellPtr = std::shared_ptr<HegemonyCityCell>;

/// One place of the hegemony map: its owner, the sides that hold cells in it, a conquest under way, its reports and
/// its cells.
class HegemonyCity {
public:
    HegemonyCity(PlayerState& player, const g_hegemony_city& row);

    void Init(const cs_hegemony_city_init& record);
    void UpdateCell(const cs_hegemony_city_cell& record);
    void ReportAdd(const cs_hegemony_report& record);
    void MineReportAdd(const cs_hegemony_report_mine& record);
    void update(const cs_hegemony_city& record);

    const g_hegemony_city& Stat() const { return stat_; }
    const g_hegemony_city_type& TypeStat() const { return typeStat_; }
    const std::optional<cs_hegemony_city>& record() const { return s_; }
    const std::vector<HegemonyCityCellPtr>& Cells() const { return cells_; }
    /// None for an index outside the city.
    HegemonyCityCellPtr Cell(uint8_t index) const;
    const ServerTimer& ConquerTimer() const { return conquerTimer_; }
    const std::vector<std::shared_ptr<HegemonyReport>>& Reports() const { return reports_; }
    const std::vector<std::shared_ptr<HegemonyReport>>& MineReports() const { return mineReports_; }

    uint8_t Id() const { return stat_.id; }
    uint8_t Faction() const { return s_ ? s_->faction_id : 0; }
    std::vector<cs_hegemony_city_faction_brief> FactionsBrief() const;
    uint8_t ConquerFactionId() const { return s_ ? s_->conquer_faction_id : 0; }
    uint32_t ConquerEndTS() const { return s_ ? s_->conquer_end_ts : 0; }
    uint16_t ConquerValue() const { return s_ ? s_->conquer_value : 0; }
    static uint16_t ConquerValueMax();
    bool IsOurFaction() const;
    bool IsConquer() const { return ConquerFactionId() != 0 && ConquerEndTS() != 0; }
    bool IsMainCity() const { return stat_.type == E_g_hegemony_city_type::main; }
    bool IsFighting() const;
    uint8_t FactionCellsCnt(uint8_t factionId) const;
    std::vector<uint8_t> Neighbors() const;

    void Enter(Answer answered) const;
    void Exit(Answer answered) const;

    /// The cells held in the city by all sides together.
    int CurTeamsCount = 0;
    /// What a station here yields.
    cs_rewards Rwd;
    std::vector<ListingRwd> ListingRwds;

    Event<> EventUpdate;

private:
    PlayerState& ps_;
    const g_hegemony_city& stat_;
    const g_hegemony_city_type& typeStat_;
    std::optional<cs_hegemony_city> s_;
    std::vector<HegemonyCityCellPtr> cells_;
    ServerTimer conquerTimer_;
    std::vector<std::shared_ptr<HegemonyReport>> reports_;
    std::vector<std::shared_ptr<HegemonyReport>> mineReports_;
};

using HegemonyCityPtr = std::shared_ptr<HegemonyCity>;

}  // namespace legions
