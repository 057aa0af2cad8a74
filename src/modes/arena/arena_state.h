#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/runtime/battle_launch.h"
#include "core/time/server_time_stamp.h"
#include "heroes/heroes_fwd.h"
#include "player/energy/energy_state.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle_result.h"

namespace legions {

class ArenaState;

/// One rival of the offered list; its defence is described once it is asked for.
class ArenaRival {
public:
    explicit ArenaRival(const cs_arena_rank& record) : state(record), rivalId(record.player_id) {}

    uint32_t rank() const { return state.rank; }
    const PlayerInfo& rivalPlayerId() const { return rivalId; }
    /// The defence's heroes by place, null for an empty one; empty until described.
    const std::vector<HeroPtr>& heros() const { return heros_; }
    uint32_t power() const { return rivalId.power(); }
    const std::vector<cs_hero_full_info>& heroFullInfoL() const { return state.heros; }
    const std::optional<cs_arena_desc>& desc() const { return desc_; }

    void updateDesc(const cs_arena_desc& desc);

    cs_arena_rank state;
    PlayerInfo rivalId;

private:
    std::vector<HeroPtr> heros_;
    std::optional<cs_arena_desc> desc_;
};

/// One attack or defence of the player, with the rank that the player held right after it.
class ArenaReport {
public:
    ArenaReport(ArenaState& owner, const cs_arena_report& record)
        : arenaState(owner), rivalPlayer_id_(record.rival_player_id), state(record), ts_(record.ts) {}

    const PlayerInfo& rivalPlayerId() const { return rivalPlayer_id_; }
    bool win() const { return state.win; }
    uint32_t changeRank() const { return state.change_rank; }
    uint64_t replayId() const { return state.replay_id; }
    uint64_t guid() const { return state.guid; }
    const ServerTimeStamp& ts() const { return ts_; }
    bool isRevenge() const { return state.isRevenge; }
    bool isAtk() const { return state.is_atk; }
    uint32_t atThatTimeRank() const { return atThatTimeRank_; }
    /// The rank before the battle, which the move of a win or a loss undoes.
    uint32_t rankBefore() const;

    void setAtThatTimeRank(uint32_t rank) { atThatTimeRank_ = rank; }
    void update(const cs_arena_report& record);

    ArenaState& arenaState;
    Event<const ArenaReport&> eventUpdate;

private:
    PlayerInfo rivalPlayer_id_;
    cs_arena_report state;
    ServerTimeStamp ts_;
    uint32_t atThatTimeRank_ = 0;
};

using ArenaReportPtr = std::shared_ptr<ArenaReport>;

/// The player's place on the arena's ladder, the rivals offered around it, and the reports of attacks and defences.
class ArenaState {
public:
    /// `rivalLocked` for a rival at the top that the player's rank does not reach, `notAvengeable` for a report that
    /// is no defence to avenge.
    LEGIONS_MEMBER_ENUM(E_CanBattle, int32_t, none, invalidBattleArray, notEnoughTimes, notOpen, rivalLocked,
                        notAvengeable);

    static constexpr StatePlace place = after<BattleArrays, EnergyManager>();
    ArenaState(PlayerState& player, const cs_player_state& snapshot);

    uint32_t rank() const { return rankInfo_.rank; }
    uint32_t highest_rank() const { return rankInfo_.highest_rank; }
    uint32_t lastRefTS() const { return lastRefTS_; }
    std::vector<ArenaRival>& rivals() { return rivals_; }
    const std::vector<ArenaRival>& rivals() const { return rivals_; }
    std::vector<ArenaReportPtr>& reports() { return reports_; }
    const std::vector<ArenaReportPtr>& reports() const { return reports_; }

    static int topRivalNum();
    static int atkRivalNum();
    /// The energy that a challenge or a revenge costs.
    static int needEnergy();
    /// Whether the player's own rank lets him challenge the top of the ladder; an unranked player may.
    bool canChallengeTopRival() const;

    /// Describes a rival's defence; the rivals of that id in the list take it.
    void queryRival(uint32_t rivalId, uint32_t rivalRank, std::function<void(const Verdict&)> answered);
    /// Calls back whether a new list replaced the old one.
    void refreshRivals(Answer cb);
    E_CanBattle canBattle(const cs_ba& ba) const;
    /// Challenges the rival: `answered` hears the battle record, or a refusal of the checks or of the server.
    void start(const cs_ba& ba, uint32_t rivalId, uint32_t rivalRank, VerdictWith<cs_battle_field_info> answered) const;
    /// Whether the defence of that report may be avenged.
    Verdict mayRevenge(uint64_t guid) const;
    /// Calls back with the avenged rival's description, or a refusal.
    void queryRevengeRival(uint64_t guid, VerdictWith<cs_arena_desc> answered) const;
    void revenge(const cs_ba& ba, uint64_t guid, VerdictWith<cs_battle_field_info> answered) const;

    void rankUpdate(const cs_arena_rank_info& record);
    void addReport(const cs_arena_report& record);
    void updateReport(const cs_arena_report& record);

    Event<> eventRankUpdate;
    Event<const ArenaReport&> eventReportAdd;

private:
    bool topRuleAllows(uint32_t rivalRank) const;
    void sortReports();

    PlayerState& ps_;
    std::vector<ArenaRival> rivals_;
    std::vector<ArenaReportPtr> reports_;
    cs_arena_rank_info rankInfo_;
    uint32_t lastRefTS_ = 0;
};

}  // namespace legions
