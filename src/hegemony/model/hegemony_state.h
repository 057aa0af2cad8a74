#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/containers/collection_lak.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "hegemony/model/hegemony_city.h"
#include "hegemony/model/hegemony_parts.h"
#include "hegemony/model/hegemony_team.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/hegemony.h"
#include "protocol/messages/hegemony_battle.h"
#include "protocol/messages/rewards.h"

namespace legions {

/// The player's copy of the hegemony map war: the sides, the cities and their cells, his teams, the captives both
/// ways, the buffs, what health his heroes have left, and the season. The server decides everything; this only mirrors
/// its pushes and checks a request before it is sent.
class HegemonyState {
public:
    static constexpr StatePlace place = readsNoState;
    LEGIONS_MEMBER_ENUM(E_CanGetWage, int, OK, NotEnoughTimes, SeasonNotOpen);
    LEGIONS_MEMBER_ENUM(E_CanRansomGhost, int, OK, NotEnoughRes, Zero);

    HegemonyState(PlayerState& player, const cs_player_state& snapshot);
    static HegemonyState& current() { return PlayerState::current().feature<HegemonyState>(); }

    // What the pushes apply.
    void Init(const cs_hegemony_init& record);
    void FactionUpdate(const cs_hegemony_faction& record);
    void CityUpdate(const cs_hegemony_city& record);
    void CityInit(const cs_hegemony_city_init& record);
    void CityCellUpdate(const cs_hegemony_city_cell& record);
    void TeamUpdate(const cs_hegemony_team& record);
    void BAUpdate(const cs_hegemony_ba& record);
    void CaptureHeroAdd(const cs_hegemony_capture& record);
    void CapturedHeroAdd(const cs_hegemony_capture& record);
    void CaptureHeroDelete(uint64_t guid);
    void CapturedHeroDelete(uint64_t guid);
    void InfoUpdate(const cs_hegemony_info& record);
    void ReportAdd(const cs_hegemony_report& record);
    void MineReportAdd(const cs_hegemony_report_mine& record);
    void UpdateBuff(const cs_hegemony_buff& record);
    void UpdateHeroRemain(const cs_hegemony_hero_remain& record);
    void FactionDieOut(const cs_uint8_double& record);
    void UpdateBossTimer(const cs_hegemony_city_boss_timer_update& record);
    void UpdateEnemyBuff(const cs_hegemony_enemy_buff& record);
    void SeasonOver();
    void NewSeasonOpen(uint8_t seasonId);
    void PinUpdate(const cs_hegemony_pin_info& record);

    const CollectionLAK<uint8_t, std::shared_ptr<HegemonyFaction>>& Factions() const { return factions_; }
    const std::map<uint8_t, HegemonyCityPtr>& Cities() const { return cities_; }
    HegemonyCityPtr City(uint8_t id) const;
    const CollectionLAK<uint8_t, HegemonyTeamPtr>& Teams() const { return teams_; }
    const CollectionLAK<uint64_t, std::shared_ptr<HegemonyCaptureHero>>& CaptureHeros() const { return captureHeros_; }
    const CollectionLAK<uint64_t, std::shared_ptr<HegemonyCaptureHero>>& CapturedHeros() const {
        return capturedHeros_;
    }
    const CollectionLAK<uint8_t, std::shared_ptr<HegemonyBuff>>& Buffs() const { return buffs_; }
    const std::map<uint64_t, cs_hegemony_hero_remain>& HeroRemain() const { return heroRemain_; }
    const std::optional<HegemonyEnemyBuff>& EnemyBuff() const { return enemyBuff_; }
    const ServerTimer& BossOpenTimer() const { return bossOpenTimer_; }
    const ServerTimer& BossEndTimer() const { return bossEndTimer_; }
    const cs_hegemony_pin_info& PinInfo() const { return pinInfo_; }
    /// The stored line-ups of every season.
    const std::vector<cs_hegemony_ba>& Bas() const { return bas_; }
    /// Whether the hero stands in a team's line-up of the open season.
    bool InBattleArray(uint64_t heroGuid) const;

    bool SeasonIsOpen() const { return seasonId_ != 0; }
    uint8_t CurrentSeasonId() const { return seasonId_; }
    uint8_t JoinFactionId() const { return infoIsCurrent() ? info_.faction_id : 0; }
    bool IsFactionJoined() const { return JoinFactionId() != 0; }
    std::shared_ptr<HegemonyFaction> JoinFactionState() const { return factions_.GetValueOrDefault(JoinFactionId()); }
    uint8_t PreviousFactionId() const { return infoIsCurrent() ? info_.previous_faction_id : 0; }
    uint32_t Textile() const { return infoIsCurrent() ? info_.textile : 0; }
    uint32_t Cereal() const { return infoIsCurrent() ? info_.cereal : 0; }
    uint32_t GetResValue(E_g_hegemony_res_type type) const;
    bool IsEnoughResource(E_g_hegemony_res_type type, uint32_t value) const;
    bool BossCanAttack() const { return bossOpenTimer_.isTimeout() && !bossEndTimer_.isTimeout(); }
    /// The hegemony's energy now.
    int Energy() const;

    bool IsBorder(uint8_t cityId) const;
    /// The ransom row of the player's level; none when no row covers it.
    const g_hegemony_ransom* RansomStat() const;
    static E_g_res_type HRes2GRes(E_g_hegemony_res_type type);
    static E_g_res_type HRes2GRes(uint8_t type);
    /// Counts down to the end of the open season; none before a season was open.
    const std::optional<ServerTimer>& SeasonEndTimer();
    /// The living side of the lowest power, the lower id at one power; 0 when all are dead.
    uint8_t RecommendFactionId() const;

    E_CanGetWage CanGetWage() const;
    E_CanRansomGhost CanRansomGhost() const;

    void Enter(Answer answered) const;
    void Exit(Answer answered) const;
    void GetWage(VerdictWith<cs_rewards> answered) const;
    void GetPlayerRank(uint32_t page, uint32_t factionId, VerdictWith<cs_hegemony_player_rank_list> answered) const;
    void GetFactionRank(uint32_t page, uint32_t factionId, VerdictWith<cs_hegemony_faction_rank_list> answered) const;
    void RansomGhost(Answer answered) const;

    /// The city and cell of the normal attack under way, for its result.
    uint8_t BattleResultCityId = 0;
    uint8_t BattleResultCellId = 0;

    Event<> EnemyBuffUpdateEvent;
    Event<> SeasonOverEvent;
    Event<> NewSeasonOpenEvent;
    Event<> EventInfoUpdate;
    Event<> EventPrisonUpdate;
    Event<> EventBuffUpdate;
    Event<> EventTeamsUpdate;
    Event<> EventCitysUpdate;
    Event<> EventFactionUpdate;
    /// The pin record changed.
    Event<> EventPinUpdate;

private:
    bool infoIsCurrent() const { return info_.season_id == seasonId_; }
    void InitTeam();
    /// Replaces the line-up of the record's team.
    void keepBa(const cs_hegemony_ba& record);
    /// An add of a guid that is held replaces it.
    void addCapture(CollectionLAK<uint64_t, std::shared_ptr<HegemonyCaptureHero>>& into,
                    const cs_hegemony_capture& record, bool captured);

    PlayerState& ps_;
    CollectionLAK<uint8_t, std::shared_ptr<HegemonyFaction>> factions_;
    std::map<uint8_t, HegemonyCityPtr> cities_;
    CollectionLAK<uint8_t, HegemonyTeamPtr> teams_;
    CollectionLAK<uint64_t, std::shared_ptr<HegemonyCaptureHero>> captureHeros_;
    CollectionLAK<uint64_t, std::shared_ptr<HegemonyCaptureHero>> capturedHeros_;
    CollectionLAK<uint8_t, std::shared_ptr<HegemonyBuff>> buffs_;
    std::map<uint64_t, cs_hegemony_hero_remain> heroRemain_;
    cs_hegemony_info info_;
    std::optional<ServerTimer> seasonEndTimer_;
    ServerTimer bossOpenTimer_;
    ServerTimer bossEndTimer_;
    uint8_t seasonId_ = 0;
    std::optional<HegemonyEnemyBuff> enemyBuff_;
    std::vector<cs_hegemony_ba> bas_;
    cs_hegemony_pin_info pinInfo_;
};

}  // namespace legions
