// The daily consume's page of the events: today's tiers of what is spent, which start over at midnight.
#include "activities/events/consume/consume_daily.h"
#include "activities/hub/hub_page.h"
#include "activities/tiers/tier_page.h"
#include "core/text/string_util.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::consumeDaily, "UI_ConsumeDailyActivity");

// Presents one daily reward as a tier of the list. It stores no numbers: need, amount and claim
// are read from the reward and the state when asked, so a lapsed countdown shows without a new
// wrapper.
class ConsumeDailyTier final : public ClaimableTier {
public:
    ConsumeDailyTier(ActivityConsumeDailyState::Reward reward, const ActivityConsumeDailyState& activity)
        : reward_(std::move(reward)), activity_(activity) {}

    uint32_t id() const override { return reward_->id(); }
    std::string text() const override { return StringUtil::ToLocal(reward_->desc(), need()); }
    cs_rewards rewards() const override { return reward_->Rewards(); }
    uint32_t need() const override { return reward_->needValue(); }
    // Falls back to 0 by itself once the day's countdown runs out.
    uint32_t value() const override { return activity_.accConsume(); }
    bool canGet() const override { return reward_->CanGet(); }
    bool isGet() const override { return reward_->isGot(); }
    cs_error refusal() const override {
        using Can = ActivityConsumeDailyReward::E_CanGetRewards;
        // Follows the reward's own check, so the page and the claim agree on the reason.
        // NotEnoughValue leaves the switch for the return below it, which also gives the function
        // a result on every path.
        switch (reward_->CanGetRewards()) {
            case Can::OK: return cs_error::ok;
            case Can::AlreadyGot: return cs_error::login_activite_already_get;
            case Can::NotOpen: return cs_error::activity_already_end;
            case Can::NotEnoughValue: break;
        }
        return cs_error::login_activite_not_enough;
    }
    void send(VerdictWith<cs_rewards> answered) const override { reward_->GetRewards(std::move(answered)); }

private:
    ActivityConsumeDailyState::Reward reward_;
    const ActivityConsumeDailyState& activity_;
};

class UI_ConsumeDailyActivity final : public TierPage {
private:
    static ActivityConsumeDailyState& daily() { return ps().feature<ActivityConsumeDailyState>(); }

    void onStart() override {
        follow(E_g_activity_type::consumeDaily);
        // A new amount can make tiers claimable, so the list is filled again on each one.
        daily().eventAccUpdate.subscribe(this, &UI_ConsumeDailyActivity::fill);
    }

    std::string description() const override { return StringUtil::ToLocal(daily().Desc()); }
    const std::optional<ServerTimer>& endTimer() const override { return daily().endTimer(); }
    bool isOpen() const override { return daily().isOpen(); }
    UI_ClaimableTierList::Tiers tiers() const override {
        UI_ClaimableTierList::Tiers tiers;
        // Only the tiers of the run's present set are listed, though the state holds those of
        // every set.
        for (const auto& reward : daily().rewards())
            tiers.push_back(std::make_shared<ConsumeDailyTier>(reward, daily()));
        return tiers;
    }

    // At midnight the day's amount and claims lapse: the list is sorted again once, as the day's first.
    void update() override {
        TierPage::update();
        // The flag says that a countdown was running, the timer that it has now run out. Without
        // the flag the list would be filled on every update after that moment; it is cleared here
        // and set again only by an amount whose countdown still runs.
        if (daily().isHaveTimeoutUIRefresh && daily().accTimer().isTimeout()) {
            daily().isHaveTimeoutUIRefresh = false;
            fill();
        }
    }
};
LEGIONS_COMPONENT(UI_ConsumeDailyActivity);

}  // namespace
}  // namespace legions
