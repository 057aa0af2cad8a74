#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/runtime/battle_launch.h"
#include "core/time/server_timer.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/world_boss.h"
#include "tables/rows_fwd.h"

namespace legions {

/// One boss of the current event, with its score shared by every player.
class WorldBoss {
public:
    explicit WorldBoss(const cs_worldBoss& record) : state(record), playerId(record.player_id) {}

    const g_world_boss& gWorldBoss() const;
    uint8_t id() const { return state.id; }
    uint32_t max_score() const { return state.max_score; }
    /// Score still to be dealt; 0 once the boss is killed.
    uint32_t surplus_score() const { return state.surplus_score; }
    bool isLock() const { return state.is_lock; }
    bool isSweep() const { return state.is_sweep; }
    uint16_t battle_id() const;

    cs_worldBoss state;
    /// Who killed the boss; an id of 0 for nobody yet.
    PlayerInfo playerId;
};

/// A player's score and rank in the event; a rank of 0 is none.
class PlayerScore {
public:
    PlayerScore() : playerId(cs_player_id{}) {}
    explicit PlayerScore(const cs_worldBoss_player_score& record) : state(record), playerId(record.player_id) {}

    uint32_t score() const { return state.score; }
    uint32_t rank() const { return state.rank; }

    cs_worldBoss_player_score state;
    PlayerInfo playerId;
};

/// One hit of the player on a boss; shown until its timer runs out.
class Report {
public:
    explicit Report(const cs_worldBoss_report& record) : timer_(record.timer), s_(record) {}

    const ServerTimer& Timer() const { return timer_; }
    const cs_worldBoss_report& S() const { return s_; }

private:
    ServerTimer timer_;
    cs_worldBoss_report s_;
};

/// The world boss event as the player sees it: the bosses, the leaders, the player's own score, hits and cooldown.
class WorldBossState {
public:
    LEGIONS_MEMBER_ENUM(E_CanBattle, int, NotOpen, BattleArrayError, IsCoolDown, NotSweep);

    static constexpr StatePlace place = after<BattleArrays>();
    WorldBossState(PlayerState& player, const cs_player_state& snapshot);

    bool state() const { return isOpen_; }
    const ServerTimer& timer() const { return timer_; }
    std::vector<WorldBoss>& bosses() { return bosses_; }
    const std::vector<WorldBoss>& bosses() const { return bosses_; }
    std::vector<PlayerScore>& topThreeList() { return topThreeList_; }
    uint32_t dur() const { return dur_; }
    const PlayerScore& mineScore() const { return mineScore_; }
    const std::vector<PlayerScore>& luckyList() const { return luckyList_; }
    const std::vector<Report>& Reports() const { return reports_; }
    bool ActivityIsOpen() const { return activityIsOpen_; }
    /// Until the activity opens; none before a closed activity has been heard of.
    const std::optional<ServerTimer>& ActivityOpenTimer() const { return activityOpenTimer_; }
    /// The last boss in list order that is unlocked and alive; 0 for none.
    uint8_t curBossId() const;

    /// The attempts made, which choose the price of a cooldown reset, and the cooldown itself.
    uint8_t worldBossTimes() const { return worldBossTimes_; }
    const ServerTimer& worldBossCoolDownTimer() const { return coolDownTimer_; }
    bool isCoolDown() const { return !coolDownTimer_.isTimeout(); }

    void StateUpdate(const cs_worldBoss_timer& record);
    void update(const cs_worldBoss_state& record);
    void initReports(const cs_worldBoss_reports& record);
    void addReport(const cs_worldBoss_report& record);
    void UpdateWorldBossTimes(const cs_worldBoss_times& record);

    /// Answers whether the full state came; on success it is applied first.
    void getWorldBossState(Answer answered);
    /// Fights the boss: `answered` hears the battle record, or a refusal of the checks or of the server.
    void start(const cs_ba& ba, uint8_t bossId, VerdictWith<cs_battle_field_info> answered) const;
    /// Sweeps the boss on the server: `answered` hears the result, or a refusal of the checks or of the server.
    void start(uint8_t bossId, VerdictWith<cs_worldBoss_battle_result> answered) const;
    void RankList(VerdictWith<cs_worldBoss_rank_list> answered) const;

    /// The price of the next cooldown reset.
    const g_world_boss_times& resetPrice() const;
    bool CanRemove(bool checkStead) const;
    /// Whether the boss can be swept now.
    Verdict maySweep(uint8_t bossId) const;
    /// Sends nothing, and answers with the currency lacking, when the player cannot pay even in real diamonds.
    void RemoveCollDown(Answer answered) const;

    Event<> eventStateUpdate;
    Event<const ServerTimer&> eventWorldBossCoolDownUpdate;

private:
    PlayerState& ps_;
    std::vector<WorldBoss> bosses_;
    std::vector<PlayerScore> topThreeList_;
    ServerTimer timer_;
    bool isOpen_ = false;
    uint32_t dur_ = 0;
    bool activityIsOpen_ = false;
    std::optional<ServerTimer> activityOpenTimer_;
    PlayerScore mineScore_;
    std::vector<PlayerScore> luckyList_;
    std::vector<Report> reports_;
    uint8_t worldBossTimes_ = 0;
    ServerTimer coolDownTimer_;
};

}  // namespace legions
