#pragma once

#include <optional>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/hegemony.h"
#include "protocol/messages/hegemony_battle.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"

namespace legions {

/// A side of the hegemony war that a player joins for the season; dead once another has wiped it out.
class HegemonyFaction {
public:
    LEGIONS_MEMBER_ENUM(E_CanJoin, int, OK, Joined, SeasonNotOpen);
    LEGIONS_MEMBER_ENUM(E_CanRejoin, int, OK, FactionIsAlive, SeasonNotOpen, FactionIsDestroyed, CannotJoinEnemy);

    HegemonyFaction(PlayerState& player, const g_hegemony_faction& row) : ps_(player), stat_(row) {}

    void update(const cs_hegemony_faction& record);
    /// The faction `enemyFaction` has wiped this one out.
    void dieOut(uint8_t enemyFaction);

    const g_hegemony_faction& Stat() const { return stat_; }
    uint8_t Id() const { return stat_.id; }
    uint32_t PlayerCnt() const { return s_.player_cnt; }
    uint32_t Power() const { return s_.power; }
    uint8_t EnemyFactionId() const { return s_.enemy_faction; }
    bool IsDeath() const { return s_.enemy_faction != 0; }
    /// The open cities that it holds, and the sum of their types' scores.
    int CityCount() const;
    uint32_t Score() const;

    E_CanJoin CanJoin() const;
    void Join(Answer answered) const;
    /// Only while the player has joined a faction.
    E_CanRejoin CanRejoin() const;
    void RejoinFaction(Answer answered) const;

    Event<> EventUpdate;
    Event<> DieOutEvent;

private:
    PlayerState& ps_;
    const g_hegemony_faction& stat_;
    cs_hegemony_faction s_{};
};

/// A hero held captive: another player's, held by this player, or this player's own, held by another.
class HegemonyCaptureHero {
public:
    LEGIONS_MEMBER_ENUM(E_CanRansom, int, OK, NotEnoughRes, Capture, SeasonNotOpen);
    LEGIONS_MEMBER_ENUM(E_CanPunish, int, OK, NotEnoughRes, Captured, SeasonNotOpen);

    HegemonyCaptureHero(PlayerState& player, const cs_hegemony_capture& record, bool captured);

    uint32_t TS() const { return s_.ts; }
    const cs_player_id& PlayerInfo() const { return s_.target_player_id; }
    uint64_t Guid() const { return s_.guid; }
    uint64_t HeroGuid() const { return s_.hero_guid; }
    uint16_t HeroId() const { return s_.hero_id; }
    uint8_t FactionId() const { return s_.faction_id; }
    const ServerTimer& Timer() const { return timer_; }
    /// The player's own hero, held by another.
    bool IsCaptured() const { return isCaptured_; }
    /// The own team that has the hero; 0 for none.
    uint8_t TeamId() const;

    static const g_hegemony_punish_type& PunishTypeStat(E_g_hegemony_punish_type type);
    /// The ransom row of the player's level; none when no row covers it.
    const g_hegemony_ransom* RansomStat() const;

    E_CanRansom CanRansom() const;
    void Ransom(Answer answered) const;
    E_CanPunish CanPunish(E_g_hegemony_punish_type type) const;
    void Punish(E_g_hegemony_punish_type type, Answer answered) const;

private:
    PlayerState& ps_;
    cs_hegemony_capture s_;
    bool isCaptured_;
    ServerTimer timer_;
};

/// What a punishment gives the punisher's side, for a while.
class HegemonyBuff {
public:
    HegemonyBuff(PlayerState& player, const cs_hegemony_buff& record);

    void UpdateState(const cs_hegemony_buff& record);

    const cs_hegemony_buff& state() const { return state_; }
    const g_hegemony_punish_type& PunishTypeStat() const { return *punishType_; }
    /// None when the table has no such buff.
    const g_battle_global_buff* BuffStat() const { return buff_; }
    uint32_t EndTS() const { return state_.end_ts; }
    bool isTimeout() const;

    Event<> EventUpdate;

private:
    void refresh(bool raise);

    PlayerState& ps_;
    cs_hegemony_buff state_;
    const g_hegemony_punish_type* punishType_ = nullptr;
    const g_battle_global_buff* buff_ = nullptr;
};

/// The strength that the server grants a side fighting a much stronger one.
class HegemonyEnemyBuff {
public:
    explicit HegemonyEnemyBuff(const cs_hegemony_enemy_buff& record) : s_(record) {}
    void update(const cs_hegemony_enemy_buff& record) { s_ = record; }

    uint8_t FactionId() const { return s_.faction_id; }
    bool Enable() const { return s_.faction_id != 0; }
    uint8_t Times() const { return s_.times; }

private:
    cs_hegemony_enemy_buff s_;
};

/// A battle fought over a cell of a city; the player's own carry what he won.
class HegemonyReport {
public:
    HegemonyReport(PlayerState& player, const cs_hegemony_report& record) : ps_(player), s_(record) {}
    HegemonyReport(PlayerState& player, const cs_hegemony_report_mine& record)
        : ps_(player), s_(record.report), rewards_(record.rewards) {}

    const cs_hegemony_report& record() const { return s_; }
    uint32_t TS() const { return s_.ts; }
    uint64_t Guid() const { return s_.guid; }
    uint64_t ReplayId() const { return s_.replay_id; }
    uint8_t CityId() const { return s_.city_id; }
    const std::optional<cs_rewards>& Rewards() const { return rewards_; }
    bool IsOffWin() const { return s_.is_off_win; }
    const cs_player_id& OffPlayer() const { return s_.off_player.player; }
    const cs_player_id& DefPlayer() const { return s_.def_player.player; }
    uint8_t OffFactionId() const { return s_.off_player.faction_id; }
    uint8_t DefFactionId() const { return s_.def_player.faction_id; }
    bool IsOff() const { return s_.off_player.player.id == ps_.playerId(); }
    bool IsMeWin() const { return IsOff() == IsOffWin(); }
    uint8_t TeamId() const { return IsOff() ? s_.off_player.team_id : s_.def_player.team_id; }

private:
    PlayerState& ps_;
    cs_hegemony_report s_;
    std::optional<cs_rewards> rewards_;
};

}  // namespace legions
