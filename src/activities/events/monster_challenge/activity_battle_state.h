#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "activities/pay_activities/activity_run.h"
#include "base/text/enum_names.h"
#include "core/refusals/refusal.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_setup.h"
#include "tables/rows_fwd.h"

namespace legions {

inline constexpr RefusalWords monsterChallengeWords{"ui_failTips_monsterChallenge_"};

/// A battle of a monster's set: its name, difficulty, price in items and the battle fought.
class ActivityBattleIndex {
public:
    LEGIONS_MEMBER_ENUM(E_CanBattleStart, int32_t, OK, ActivityNotOpen, NotEnoughItem, invalidBattleArray);

    ActivityBattleIndex(PlayerState& player, const g_activity_battle& row) : ps_(player), stat_(row) {}

    uint32_t SetId() const;
    uint8_t Index() const;
    const std::string& Name() const;
    const std::string& Icon() const;
    uint16_t NeedItemId() const;
    uint32_t NeedItemCnt() const;
    uint32_t RewardsId() const;
    uint16_t BattleId() const;
    uint32_t RecommendPower() const;

    /// Without a line-up only the run and the price are checked.
    E_CanBattleStart CanBattleStart(const cs_ba* lineUp) const;
    /// Asks the server for the battle, once the checks pass.
    void BattleStart(const cs_ba& lineUp, VerdictWith<cs_battle_field_info> answered) const;

private:
    PlayerState& ps_;
    const g_activity_battle& stat_;
};

/// The battles of one set, by their index.
class ActivityBattleSetState {
public:
    ActivityBattleSetState(PlayerState& player, uint32_t setId);

    const std::map<uint8_t, std::shared_ptr<ActivityBattleIndex>>& IndexDict() const { return indexDict_; }

private:
    uint32_t setId_;
    std::map<uint8_t, std::shared_ptr<ActivityBattleIndex>> indexDict_;
};

/// The monster challenge: in each run the battles of one set against a monster, each paid for in items. Built from the
/// tables alone; the run's set decides which are on.
class ActivityBattleState {
public:
    static constexpr StatePlace place = after<Activities>();

    ActivityBattleState(PlayerState& player, const cs_player_state& snapshot);

    const std::map<uint32_t, std::shared_ptr<ActivityBattleSetState>>& SetDict_() const { return setDict_; }
    /// That of the run; null while none runs or its set has no row.
    const g_activity_battle_set* currentSet() const;
    /// Null when the run's set has no battle of that index.
    std::shared_ptr<ActivityBattleIndex> battle(uint8_t index) const;
    bool isRunning() const;

private:
    PlayerState& ps_;
    std::map<uint32_t, std::shared_ptr<ActivityBattleSetState>> setDict_;
};

}  // namespace legions
