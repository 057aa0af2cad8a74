#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/containers/ordered_map.h"
#include "player/activities/activity_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_draw.h"
#include "protocol/messages/rewards.h"

namespace legions {

class ActivityState;
struct g_card_set_rewards;

/// The chests for so many draws of one kind while its activity runs: the royal pool's, or the limited pool's. Past
/// the last threshold of the table a chest comes every so many draws more.
class ActivityCardSetBoxState {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetRewards, int, OK, NotOpen);

    ActivityCardSetBoxState(PlayerState& player, const cs_activity_card_set_box& record);

    void Update(const cs_activity_card_set_box& record);
    Event<> eventUpdate;

    E_g_card_set_rewards_type Type() const { return type_; }
    const std::shared_ptr<ActivityState>& activityState() const { return activityState_; }
    bool IsStart() const;

    /// Counted in the present run; earlier counts and claims read as none.
    uint32_t DrawTimes() const;
    std::vector<uint16_t> GotTimes() const;
    uint16_t maxBTimes() const;
    uint16_t periodTimes() const;
    uint32_t periodRewardsId() const;

    /// Of the chest that can be claimed now; 0 for none.
    uint32_t drawRewardsId() const;
    std::optional<cs_rewards> curDrawRewardsBox() const;
    bool canGetCardSetRewards() const { return drawRewardsId() != 0; }
    /// None while a chest can be claimed.
    std::optional<cs_rewards> nextDrawRewardsBox() const;
    uint16_t nextDrawRewardsBoxNeedTimes() const;

    E_CanGetRewards CanGetRewards() const;
    /// Outside the run, calls back with a failure and sends nothing.
    void GetRewards(Answer answered) const;

private:
    std::vector<const g_card_set_rewards*> rows() const;
    /// The first row beyond the draws so far; null past the last.
    const g_card_set_rewards* nextRow() const;

    PlayerState& ps_;
    E_g_card_set_rewards_type type_{};
    cs_activity_card_set_draw ds_;
    cs_activity_card_set_got gs_;
    std::shared_ptr<ActivityState> activityState_;
};

/// The player's chest states, one for each kind that the login named.
class CardSetBoxes {
public:
    static constexpr StatePlace place = after<Activities>();
    CardSetBoxes(PlayerState& player, const cs_player_state& snapshot);

    /// Null for a kind without a state.
    std::shared_ptr<ActivityCardSetBoxState> find(E_g_card_set_rewards_type type) const;
    void update(const cs_activity_card_set_box& record);

private:
    PlayerState& ps_;
    OrderedMap<E_g_card_set_rewards_type, std::shared_ptr<ActivityCardSetBoxState>> states_;
};

}  // namespace legions
