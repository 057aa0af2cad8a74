// The consume activity's page of the events: the run's description and time left, and the tiers of what is spent.
#include "activities/events/consume/consume_activity.h"
#include "activities/hub/hub_page.h"
#include "activities/tiers/tier_page.h"
#include "core/text/string_util.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::consume, "UI_ConsumeActivity");

// Presents one reward of the run as a tier of the list. The need and the claim come from the
// reward, while the amount spent comes from the activity and is the same for all its tiers.
class ConsumeTier final : public ClaimableTier {
public:
    ConsumeTier(std::shared_ptr<ConsumeActivityReward> reward, const ActivityConsumeState& activity)
        : reward_(std::move(reward)), activity_(activity) {}

    uint32_t id() const override { return reward_->Id(); }
    // The needed amount is passed along as the argument of the tier's text.
    std::string text() const override { return StringUtil::ToLocal(reward_->Desc(), need()); }
    cs_rewards rewards() const override { return reward_->Rewards(); }
    uint32_t need() const override { return reward_->NeedConsume(); }
    uint32_t value() const override { return activity_.ConsumeNumber(); }
    bool canGet() const override { return reward_->CanGet(); }
    bool isGet() const override { return reward_->IsGet(); }
    // An ended run is told before anything else, as the claim itself would answer.
    cs_error refusal() const override {
        // A run that has not started gets the same answer as one that has ended.
        if (activity_.IsEnd() || !activity_.IsStart()) return cs_error::activity_already_end;
        if (isGet()) return cs_error::login_activite_already_get;
        // With the run on and the reward not taken, whatever else blocks the claim is told as too
        // little spent.
        return canGet() ? cs_error::ok : cs_error::login_activite_not_enough;
    }
    void send(VerdictWith<cs_rewards> answered) const override { reward_->GetReward(std::move(answered)); }

private:
    std::shared_ptr<ConsumeActivityReward> reward_;
    const ActivityConsumeState& activity_;
};

class UI_ConsumeActivity final : public TierPage {
private:
    // Looked up on each call, so the page keeps no reference of its own to the state.
    static ActivityConsumeState& consume() { return ps().feature<ActivityConsumeState>(); }

    void onStart() override { follow(E_g_activity_type::consume); }

    std::string description() const override { return StringUtil::ToLocal(consume().Desc()); }
    const std::optional<ServerTimer>& endTimer() const override { return consume().EndTimer(); }
    UI_ClaimableTierList::Tiers tiers() const override {
        UI_ClaimableTierList::Tiers tiers;
        // The tiers are new wrappers on each call, but they share the reward objects, so a wrapper
        // made earlier still reads the current claim.
        for (const auto& [id, reward] : consume().RewardsOfRun())
            tiers.push_back(std::make_shared<ConsumeTier>(reward, consume()));
        return tiers;
    }
};
LEGIONS_COMPONENT(UI_ConsumeActivity);

}  // namespace
}  // namespace legions
