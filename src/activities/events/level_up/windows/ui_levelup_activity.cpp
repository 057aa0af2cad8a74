// The level-up activity's page of the events: a tier for each level, claimed once the player has reached it.
#include "activities/events/level_up/levelup_activity.h"
#include "activities/hub/hub_page.h"
#include "activities/tiers/tier_page.h"
#include "core/text/string_util.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::levelup, "UI_LevelupActivity");

// Presents one level-up tier to the shared tier list. Nothing is copied: each call asks the reward
// or the activity, so a claim or a new level shows at the next read.
class LevelupTier final : public ClaimableTier {
public:
    LevelupTier(ActivityLevelupState::Reward reward, const ActivityLevelupState& activity)
        : reward_(std::move(reward)), activity_(activity) {}

    uint32_t id() const override { return reward_->id(); }
    std::string text() const override { return StringUtil::ToLocal(reward_->desc(), need()); }
    cs_rewards rewards() const override { return reward_->Rewards(); }
    uint32_t need() const override { return reward_->needLevel(); }
    // Progress is the player's level itself: at level 12 a tier that needs 15 reads 12 of 15.
    uint32_t value() const override { return activity_.Player().level(); }
    bool canGet() const override { return reward_->CanGet(); }
    bool isGet() const override { return reward_->IsGot(); }
    // Turns the tier's state into an error code of the protocol, borrowing the login activities'
    // codes for a claimed tier and for a level not yet reached. The last case leaves the switch,
    // so the function returns a code for any value.
    cs_error refusal() const override {
        using Can = ActivityLevelupReward::E_CanGetRewards;
        switch (reward_->CanGetRewards()) {
            case Can::OK: return cs_error::ok;
            case Can::AlreadyGot: return cs_error::login_activite_already_get;
            case Can::NotOpen: return cs_error::activity_already_end;
            case Can::NotEnoughLevel: break;
        }
        return cs_error::login_activite_not_enough;
    }
    void send(VerdictWith<cs_rewards> answered) const override { reward_->GetRewards(std::move(answered)); }

private:
    ActivityLevelupState::Reward reward_;
    const ActivityLevelupState& activity_;
};

class UI_LevelupActivity final : public TierPage {
private:
    static ActivityLevelupState& levelup() { return ps().feature<ActivityLevelupState>(); }

    void onStart() override { follow(E_g_activity_type::levelup); }

    std::string description() const override { return StringUtil::ToLocal(levelup().Desc()); }
    const std::optional<ServerTimer>& endTimer() const override { return levelup().endTimer(); }
    bool isOpen() const override { return levelup().isOpen(); }
    // New wrappers are made at each call around the same shared rewards, so throwing a list away
    // loses no claim.
    UI_ClaimableTierList::Tiers tiers() const override {
        UI_ClaimableTierList::Tiers tiers;
        for (const auto& reward : levelup().rewards())
            tiers.push_back(std::make_shared<LevelupTier>(reward, levelup()));
        return tiers;
    }
};
LEGIONS_COMPONENT(UI_LevelupActivity);

}  // namespace
}  // namespace legions
