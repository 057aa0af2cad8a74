#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "modes/climb/climb_state.h"
#include "modes/trial/trial_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/exploration.h"
#include "protocol/messages/rewards.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The game day, which turns at the hour of `system_update_time_1` rather than at midnight.
struct GameDay {
    /// Today's reset moment, before or after now.
    static uint32_t resetMoment(const PlayerState& player);
    /// When the current game day began; the previous one is the 86400 seconds before.
    static uint32_t begin(const PlayerState& player);
    /// Seconds from `stamp` to the next reset moment.
    static uint32_t untilNextReset(const PlayerState& player, uint32_t stamp);
};

/// The answer of a regain: the rewards, none when the server refused.
/// How a regain ends: the verdict, and the rewards when it is done.
using RegainDone = VerdictWith<cs_rewards>;

/// The climb tower's daily rewards, when the previous game day's were not taken.
class FindResource {
public:
    FindResource(PlayerState& player, const cs_find_resource& snapshot);

    bool is_found() const;
    bool is_can_find() const;
    /// What the floors passed give, one entry a resource type.
    const cs_rewards& find_resource();
    const g_find_resource& Consume() const;
    /// Whether the player can pay the way; real diamonds may stand in for diamonds on the perfect way.
    bool canPay(cs_find_resource_type way) const;
    /// The callback runs also when nothing is sent.
    /// Whether the tower's rewards can be regained now, and paid for so.
    Verdict mayFind(cs_find_resource_type way) const;
    void requestFindResource(RegainDone cb, cs_find_resource_type way) const;

    void update(const cs_find_resource_pata& record);
    void updateFindRecord(const cs_find_resource_record& record);
    void updateCanFindTime(const cs_find_resource_time& time) { canFindTime_ = time.pata; }

private:
    PlayerState& ps_;
    cs_rewards rewards_;
    uint8_t history_n_ = 0;
    OrderedMap<uint32_t, uint32_t> climbRecordDic_;
    OrderedMap<uint32_t, uint32_t> findDic_;
    uint32_t canFindTime_ = 0;
};

/// The energy giveaways that the previous game day held and the player did not claim.
class EnergyFindResource {
public:
    LEGIONS_MEMBER_ENUM(Energy_can_find, int, IsFound, NothingFind, IsNewRole, ok);

    EnergyFindResource(PlayerState& player, const cs_find_resource& snapshot);

    bool isNewRole() const;
    bool is_found() const;
    std::vector<uint8_t> canFindEnergyList() const;
    uint32_t energyFindNum() const { return static_cast<uint32_t>(canFindEnergyList().size()); }
    Energy_can_find Is_Energy_can_find() const;
    cs_rewards FindAllResource() const;
    const g_find_resource& Consume() const;
    void requestFindResource(RegainDone cb, cs_find_resource_type way) const;

    void updateGetRecord(const cs_find_resource_energy& record) { list_.insert_or_assign(record.ts, record.energy_id); }
    void updateFindRecord(const cs_find_resource_record& record) { findList_.insert_or_assign(record.id, record.ts); }

private:
    PlayerState& ps_;
    /// The giveaway claimed, by the stamp of its claim.
    OrderedMap<uint32_t, uint8_t> list_;
    /// The stamp of each regain.
    OrderedMap<uint32_t, uint32_t> findList_;
};

class TrialFindResoure;

/// One trial type's attempts of the previous game day that were not used.
class TrialRecord {
public:
    LEGIONS_MEMBER_ENUM(can_get, int, already_get, not_get, not_have, ok);

    TrialRecord(const TrialFindResoure& owner, const g_trial_type& row) : state_(owner), TrialType_(row) {}

    const g_trial_type& TrialType() const { return TrialType_; }
    can_get Is_get() const;
    uint8_t times() const;
    cs_rewards find_resuce() const;
    size_t TrialRecordCount() const { return items_.size(); }
    /// The callback runs also when nothing is sent; the waiting screen is up while the server answers.
    void request(cs_find_resource_type way, RegainDone cb) const;

    void update(const cs_find_resource_trial& item) { items_.insert_or_assign(item.id, item); }

private:
    bool isOfThePreviousDay(const cs_find_resource_trial& item) const;
    uint8_t passedDifficulties() const;

    const TrialFindResoure& state_;
    const g_trial_type& TrialType_;
    OrderedMap<uint32_t, cs_find_resource_trial> items_;
};

/// The trials' regains, a record a trial type.
class TrialFindResoure {
public:
    TrialFindResoure(PlayerState& player, const cs_player_state& snapshot);
    TrialFindResoure(const TrialFindResoure&) = delete;

    /// The trial type that a kind regains.
    static E_g_trial_type trail_type(E_g_find_resource kind);
    /// Null for a type that the tables lack.
    TrialRecord* record(E_g_trial_type type) const;
    const OrderedMap<E_g_trial_type, std::unique_ptr<TrialRecord>>& recordL() const { return recordL_; }
    const cs_find_resource_time& time() const { return time_; }
    PlayerState& player() const { return ps_; }

    /// True once a game day, when its reset moment has passed.
    bool Reset_timer();

    void update(const cs_find_resource_time& time) { time_ = time; }
    void updateRecord(const cs_find_resource_trial& item);

private:
    PlayerState& ps_;
    ServerTimer reset_timer_;
    OrderedMap<E_g_trial_type, std::unique_ptr<TrialRecord>> recordL_;
    cs_find_resource_time time_;
};

/// The three kinds of regain of the player, made at login after the climb and the trials they read.
class RewardRegain {
public:
    static constexpr StatePlace place = after<ClimbState, TrialStates>();
    RewardRegain(PlayerState& player, const cs_player_state& snapshot);
    static RewardRegain& current();

    FindResource& climb() { return climb_; }
    EnergyFindResource& energy() { return energy_; }
    TrialFindResoure& trials() { return trials_; }

    /// The way a kind's regain may be taken now, for the red dots and the panel.
    bool canRegain(E_g_find_resource kind);

private:
    FindResource climb_;
    EnergyFindResource energy_;
    TrialFindResoure trials_;
};

}  // namespace legions
