// The loop consume's page of the events: the rounds done and time left, the current group's tiers and a claim of all.
#include "activities/events/loop_consume/loop_consume.h"
#include "activities/hub/hub_page.h"
#include "activities/tiers/tier_page.h"
#include "core/text/string_util.h"
#include "player/rewards/loots.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::cycle_consume, "UI_CycleConsumeActivite");

class CycleConsumeTier final : public ClaimableTier {
public:
    CycleConsumeTier(ActivityLoopAccumulateConsume::Reward reward, const ActivityLoopAccumulateConsume& loop)
        : reward_(std::move(reward)), loop_(loop) {}

    uint32_t id() const override { return reward_->Id(); }
    std::string text() const override { return StringUtil::ToLocal(reward_->Desc(), need()); }
    cs_rewards rewards() const override { return reward_->Reward(); }
    uint32_t need() const override { return reward_->NeedConsumeNumber(); }
    uint32_t value() const override { return loop_.ActivityResidueNumber(); }
    bool canGet() const override { return reward_->CanGet(); }
    bool isGet() const override { return reward_->IsGet(); }
    cs_error refusal() const override {
        if (const cs_error error = reward_->error(); error != cs_error::ok) return error;
        return canGet() ? cs_error::ok : cs_error::activity_loop_accumulate_consume_enough;
    }
    void send(VerdictWith<cs_rewards> answered) const override { reward_->GetReward(std::move(answered)); }

private:
    ActivityLoopAccumulateConsume::Reward reward_;
    const ActivityLoopAccumulateConsume& loop_;
};

class UI_CycleConsumeActivite final : public TierPage {
public:
    void describe(Fields& f) override {
        TierPage::describe(f);
        f.method("AkeyGet", &UI_CycleConsumeActivite::AkeyGet);
    }

private:
    static ActivityLoopAccumulateConsume& loop() { return ps().feature<ActivityLoopAccumulateConsume>(); }

    void onStart() override {
        follow(E_g_activity_type::cycle_consume);
        loop().eventNextGroupReward.subscribe(this, &UI_CycleConsumeActivite::fill);
        loop().eventStart.subscribe(this, &UI_CycleConsumeActivite::fill);
        loop().eventUpdate.subscribe(this, &UI_CycleConsumeActivite::showDescription);
    }

    std::string description() const override { return StringUtil::ToLocal(loop().Desc(), loop().Number()); }
    const std::optional<ServerTimer>& endTimer() const override { return loop().EndTimer(); }
    bool isOpen() const override { return loop().IsOpen(); }
    UI_ClaimableTierList::Tiers tiers() const override {
        UI_ClaimableTierList::Tiers tiers;
        for (const auto& reward : loop().Rewards()) tiers.push_back(std::make_shared<CycleConsumeTier>(reward, loop()));
        return tiers;
    }

    void AkeyGet() {
        if (!loop().IsOpen()) return;
        loop().RequestGetAllRewards(whileWaiting(
            onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); }, serverWords)));
    }
};
LEGIONS_COMPONENT(UI_CycleConsumeActivite);

}  // namespace
}  // namespace legions
