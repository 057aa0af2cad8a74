#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_array.h"
#include "protocol/messages/hegemony.h"
#include "protocol/messages/hegemony_battle.h"
#include "tables/rows.h"

namespace legions {

/// One hero of a team, as the server reports its health and fury in this war.
class HegemonyHero {
public:
    /// Raw fixed-point 100: the fury that fills the bar.
    static constexpr int64_t FuryMax = 100 * 4096;

    HegemonyHero(PlayerState* player, const cs_hegemony_hero& record) : ps_(player), s_(record) {}

    const cs_hegemony_hero& record() const { return s_; }
    uint64_t Guid() const { return s_.guid; }
    uint16_t Id() const { return s_.id; }
    uint8_t Level() const { return s_.level; }
    uint8_t Stage() const { return s_.stage; }
    int64_t HPMax() const { return s_.fp_hp_max; }
    int64_t HPCurrent() const { return s_.fp_hp_current; }
    int64_t FuryCur() const { return s_.fp_fury_current; }
    bool Dead() const { return s_.fp_hp_current == 0; }
    uint32_t Power() const { return s_.power; }
    /// Held by another player now; never for the hero of another player's team.
    bool IsCaptive() const;

private:
    PlayerState* ps_;
    cs_hegemony_hero s_;
};

using HegemonyHeroPtr = std::shared_ptr<HegemonyHero>;

/// A team of heroes that the war moves about the map: one of the player's four, or the holder of a cell.
class HegemonyTeam {
public:
    LEGIONS_MEMBER_ENUM(State, int, inactive, stationed, occupy, cure, dead);
    LEGIONS_MEMBER_ENUM(E_CanUpdateBA, int, OK, InvalidBA, OtherTeam);
    LEGIONS_MEMBER_ENUM(E_CanCure, int, OK, NeedCureHeroNone, NotEnoughCereal, SeasonNotOpen, Cured);
    LEGIONS_MEMBER_ENUM(E_CanCureFinish, int, OK, NotEnoughRes, SeasonNotOpen);

    /// One of the player's own.
    HegemonyTeam(PlayerState& player, const g_hegemony_team& row) : ps_(&player), stat_(&row), isMine_(true) {}
    /// Another player's, or a boss's of fixed power.
    HegemonyTeam(const cs_hegemony_team_brief& brief, uint32_t power);

    void update(const cs_hegemony_team& record);
    void UpdateBrief(const cs_hegemony_team_brief& brief);

    const g_hegemony_team* Stat() const { return stat_; }
    const std::optional<cs_hegemony_team>& record() const { return s_; }
    bool IsMineTeam() const { return isMine_; }
    uint8_t Id() const { return stat_ ? static_cast<uint8_t>(stat_->id) : 0; }
    uint8_t City() const { return s_ ? s_->city_id : 0; }
    uint8_t CityCell() const { return s_ ? s_->cell_id : 0; }
    uint8_t NeedPlayerLevel() const { return stat_ ? stat_->need_player_level : 0; }
    bool Unlock() const;
    const std::vector<HegemonyHeroPtr>& Heros() const { return heros_; }
    bool Exists(uint64_t heroGuid) const { return GetHero(heroGuid) != nullptr; }
    HegemonyHeroPtr GetHero(uint64_t heroGuid) const;
    HegemonyHeroPtr Leader() const { return heros_.empty() ? nullptr : heros_.front(); }
    /// Has heroes, and none of them has health left.
    bool Dead() const;
    uint32_t Power() const;
    /// None before the first record.
    const std::optional<ServerTimer>& CureTimer() const { return cureTimer_; }
    const std::optional<ServerTimer>& Timer() const { return timer_; }
    bool IsCuring() const { return cureTimer_ && !cureTimer_->isTimeout(); }
    State CurrentState() const;

    /// The stored line-up of this team for the open season; 15 empty places when there is none.
    cs_hegemony_ba Ba() const;
    std::vector<HegemonyHeroPtr> NeedCureHeros() const;
    uint32_t CureNeedCereal() const;
    uint32_t CureNeedDiamond() const;
    static uint32_t CureFinishNeedDiamond();

    E_CanUpdateBA CanUpdateBA(const cs_ba& lineUp) const;
    void UpdateBA(const cs_ba& lineUp, Answer answered) const;
    E_CanCure CanCure() const;
    void Cure(Answer answered) const;
    E_CanCureFinish CanCureFinish() const;
    void CureFinish(Answer answered) const;
    void Retreat(Answer answered) const;

    Event<> EventUpdate;

private:
    PlayerState* ps_ = nullptr;
    const g_hegemony_team* stat_ = nullptr;
    bool isMine_ = false;
    uint32_t bossPower_ = 0;
    std::optional<cs_hegemony_team> s_;
    std::optional<ServerTimer> cureTimer_;
    std::optional<ServerTimer> timer_;
    std::vector<HegemonyHeroPtr> heros_;
};

using HegemonyTeamPtr = std::shared_ptr<HegemonyTeam>;

}  // namespace legions
