#pragma once

#include <functional>
#include <memory>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "modes/story/story_state.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"
#include "tables/rows.h"

namespace legions {

/// One goal of the table. Only the server's pushes reach it or mark its reward as taken.
class Achievement final {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetRewards, int, OK, AlreadyGot, NotReach);

    Achievement(const g_achievement& stat, PlayerState& player) : stat_(stat), ps_(player) {}

    const g_achievement& stat() const { return stat_; }
    bool isGotRewards() const { return isGotRewards_; }
    bool isReach() const { return isReach_; }
    uint32_t score() const { return stat_.score; }
    uint32_t needValue() const { return stat_.need_value; }
    /// What the player has of the measured quantity; 0 for the types that the client cannot count.
    uint32_t currentValue() const;
    /// The taken reward is tested first.
    E_CanGetRewards CanGetRewards() const;

    void updateGotRewards(bool got) { isGotRewards_ = got; }
    void updateReach() { isReach_ = true; }

    /// Answers with the check's refusal, or the server's answer and the rewards. The flag is set by the push that
    /// follows, not by the answer.
    void GetRewards(VerdictWith<cs_rewards> answered) const;

private:
    const g_achievement& stat_;
    PlayerState& ps_;
    bool isGotRewards_ = false;
    bool isReach_ = false;
};

/// Every achievement of the table, with whether it is reached and its reward taken, and the score of those reached.
class AchievementState final {
public:
    /// After the story and the heroes, whose counts it reads.
    static constexpr StatePlace place = after<MineInfo, StoryState>();

    AchievementState(PlayerState& player, const cs_player_state& snapshot);
    static AchievementState& current() { return PlayerState::current().feature<AchievementState>(); }

    static uint64_t keyOf(const cs_achievement& record) { return combineIndex(record.type, record.index); }

    const OrderedMap<uint64_t, std::shared_ptr<Achievement>>& achievements() const { return achievements_; }
    uint32_t allScore() const { return allScore_; }
    /// Null for one that the table does not have.
    std::shared_ptr<Achievement> get(const cs_achievement& record) const;
    /// Some reached achievement's reward waits to be taken.
    bool canGetAnyRewards() const;

    void updateGotRewards(const cs_achievement& record);
    void updateReach(const cs_achievement& record);

    Event<Achievement&> eventUpdateGotRewards;
    Event<Achievement&> eventUpdateReach;

private:
    OrderedMap<uint64_t, std::shared_ptr<Achievement>> achievements_;
    uint32_t allScore_ = 0;
};

}  // namespace legions
