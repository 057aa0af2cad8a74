// The loop pay's page of the events: the rounds done and time left, the current group's tiers and a claim of all.
#include "activities/hub/hub_page.h"
#include "activities/pay_activities/loop_accumulate_pay.h"
#include "activities/pay_activities/pay_activity_words.h"
#include "activities/tiers/claimable_tier_list.h"
#include "core/text/string_util.h"
#include "player/rewards/loots.h"
#include "player/state/util_behaviour.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::cycle_pay, "UI_CyclePayActivite");

class CyclePayTier final : public ClaimableTier {
public:
    CyclePayTier(std::shared_ptr<ActivityLoopAccumulatePayReward> reward, const ActivityLoopAccumulatePay& pay)
        : reward_(std::move(reward)), pay_(pay) {}

    uint32_t id() const override { return reward_->Id(); }
    std::string text() const override { return StringUtil::ToLocal(reward_->Desc(), need()); }
    cs_rewards rewards() const override { return reward_->Reward(); }
    uint32_t need() const override { return reward_->NeedPayNumber(); }
    uint32_t value() const override { return pay_.ActivityResidueNumber(); }
    bool canGet() const override { return reward_->CanGet(); }
    bool isGet() const override { return reward_->IsGet(); }
    cs_error refusal() const override {
        if (const cs_error error = reward_->error(); error != cs_error::ok) return error;
        return canGet() ? cs_error::ok : cs_error::activity_loop_accumulate_pay_enough;
    }
    void send(VerdictWith<cs_rewards> answered) const override { reward_->GetReward(std::move(answered)); }

private:
    std::shared_ptr<ActivityLoopAccumulatePayReward> reward_;
    const ActivityLoopAccumulatePay& pay_;
};

class UI_CyclePayActivite final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Time", time_);
        f.field("Desc", desc_);
        f.field("TierList", list_);
        f.method("AkeyGet", &UI_CyclePayActivite::AkeyGet);
    }

private:
    static ActivityLoopAccumulatePay& cycle() { return ps().feature<ActivityLoopAccumulatePay>(); }

    void onStart() override {
        UpdateReward();
        cycle().eventNextGroupReward.subscribe(this, &UI_CyclePayActivite::UpdateReward);
        cycle().eventStart.subscribe(this, &UI_CyclePayActivite::UpdateReward);
        cycle().eventUpdate.subscribe(this, &UI_CyclePayActivite::showDesc);
    }

    void showDesc() { desc_->setText(StringUtil::ToLocal(cycle().Desc(), cycle().Number())); }

    void UpdateReward() {
        showDesc();
        UI_ClaimableTierList::Tiers tiers;
        for (auto& reward : cycle().Rewards()) tiers.push_back(std::make_shared<CyclePayTier>(reward, cycle()));
        list_->show(std::move(tiers), payActivityWords);
    }

    // Once the run has closed the page has no timer to read: the hub drops it.
    void update() override {
        if (!cycle().IsOpen()) return node().setActive(false);
        if (const auto& end = cycle().EndTimer()) time_->setText(end->remainDayStr());
    }

    void AkeyGet() {
        if (!cycle().IsOpen()) return;
        cycle().RequestGetAllRewards(whileWaiting(
            onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); }, payActivityWords)));
    }

    Ref<UIText> time_, desc_;
    Ref<UI_ClaimableTierList> list_;
};
LEGIONS_COMPONENT(UI_CyclePayActivite);

}  // namespace
}  // namespace legions
