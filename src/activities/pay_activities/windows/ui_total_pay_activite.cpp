// The accumulated pay's page of the events: the run's description and time left, and its tiers.
#include "activities/hub/hub_page.h"
#include "activities/pay_activities/accumulate_pay.h"
#include "activities/pay_activities/pay_activity_words.h"
#include "activities/tiers/claimable_tier_list.h"
#include "core/text/string_util.h"
#include "player/state/util_behaviour.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

const HubPage page(Hub::activity, E_g_activity_type::total_pay, "UI_TotalPayActivite");

class TotalPayTier final : public ClaimableTier {
public:
    // The state is held by reference and not owned, so it must outlive the tiers. It is what lets
    // value() give the current total and not the one at the time of building.
    TotalPayTier(std::shared_ptr<ActivityAccumulatePayReward> reward, const ActivityAccumulatePay& pay)
        : reward_(std::move(reward)), pay_(pay) {}

    uint32_t id() const override { return reward_->Id(); }
    // The amount needed is put into the tier's own text, so the text and need() cannot disagree.
    std::string text() const override { return StringUtil::ToLocal(reward_->Desc(), need()); }
    cs_rewards rewards() const override { return reward_->Rewards(); }
    uint32_t need() const override { return reward_->NeedPayNumber(); }
    // The tiers share one total: with 300 paid, tiers that need 100 and 500 both report 300.
    // Whether a tier can be claimed is the reward's own answer, not a comparison made here.
    uint32_t value() const override { return pay_.PayNumber(); }
    bool canGet() const override { return reward_->CanGet(); }
    bool isGet() const override { return reward_->IsGet(); }
    void send(VerdictWith<cs_rewards> answered) const override { reward_->GetReward(std::move(answered)); }

private:
    std::shared_ptr<ActivityAccumulatePayReward> reward_;
    const ActivityAccumulatePay& pay_;
};

class UI_TotalPayActivite final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Time", time_);
        f.field("Desc", desc_);
        f.field("TierList", list_);
    }

private:
    static ActivityAccumulatePay& pay() { return ps().feature<ActivityAccumulatePay>(); }

    void onStart() override {
        fill();
        // A new run brings its own description and tiers, so its start fills the whole page again
        // and not just the list.
        pay().eventStart.subscribe(this, &UI_TotalPayActivite::fill);
    }

    void fill() {
        desc_->setTranslateText(pay().Desc());
        UI_ClaimableTierList::Tiers tiers;
        // The tiers are built anew each time, so none from an earlier run stays in the list.
        for (auto& reward : pay().CurrentRewards()) tiers.push_back(std::make_shared<TotalPayTier>(reward, pay()));
        list_->show(std::move(tiers), payActivityWords);
    }

    // Once the run has closed the page has no timer to read: the hub drops it.
    void update() override {
        if (!pay().IsOpen()) return node().setActive(false);
        // With no end timer the label keeps its last text.
        if (const auto& end = pay().EndTimer()) time_->setText(end->remainDayStr());
    }

    Ref<UIText> time_, desc_;
    Ref<UI_ClaimableTierList> list_;
};
LEGIONS_COMPONENT(UI_TotalPayActivite);

}  // namespace
}  // namespace legions
