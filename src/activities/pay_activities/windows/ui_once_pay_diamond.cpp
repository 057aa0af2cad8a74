// The once-pay-diamond's page of the events: each package of ingots of the run's set with the claims it has left,
// the claimable first, and a claim of all.
#include "activities/hub/hub_page.h"
#include "activities/pay_activities/once_pay_diamond.h"
#include "activities/pay_activities/pay_activity_words.h"
#include "activities/tiers/claimable_tier_list.h"
#include "core/text/string_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

using Item = ActivityOncePayDiamondItem;
using State = ActivityOncePayDiamondState;

// Registers the page with the activity hub under its activity type; the string is the name of the
// component registered at the end.
const HubPage page(Hub::activity, E_g_activity_type::activity_once_pay_diamond, "UI_OncePayDiamond");

class PackageTier final : public ClaimableTier {
public:
    explicit PackageTier(std::shared_ptr<Item> item) : item_(std::move(item)) {}

    uint32_t id() const override { return item_->PayId(); }
    std::string text() const override {
        return StringUtil::ToLocal("ui_once_pay_diamond_item_desc", item_->DiamondReal());
    }
    cs_rewards rewards() const override { return RwdUtil::RwdId2CSRwds(item_->Reward()); }
    uint32_t need() const override { return item_->Maxtime(); }
    // Both need() and value() count claims here, not ingots: a package with 3 claims of which 1 is
    // used gives need 3 and value 2, so the value falls as the player claims.
    uint32_t value() const override { return item_->RemainingTimes(); }
    /// The claims left, which are no shortfall.
    std::string progress() const override { return std::to_string(value()); }
    // This and isGet() read the same answer of the item, so an answer other than ok or not_times
    // leaves both false: the package is then neither claimable nor used up.
    bool canGet() const override { return item_->canGet() == Item::canGetRewards::ok; }
    bool isGet() const override { return item_->canGet() == Item::canGetRewards::not_times; }
    // The words passed in are ignored, because these refusals have their own texts: not_times
    // becomes "finish" and whatever else is not ok becomes "notget".
    Verdict check(RefusalWords) const override {
        const Item::canGetRewards answer = item_->canGet();
        if (answer == Item::canGetRewards::ok) return {};
        return Refusal(oncePayDiamondWords, answer == Item::canGetRewards::not_times ? "finish" : "notget");
    }
    uint32_t order() const override { return item_->PayId(); }
    void send(VerdictWith<cs_rewards> answered) const override { item_->GetRewards(std::move(answered)); }

private:
    std::shared_ptr<Item> item_;
};

class UI_OncePayDiamond final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Desc", desc_);
        f.field("Timer", timer_);
        f.field("TierList", list_);
        f.method("OneKeyGetRwd", &UI_OncePayDiamond::OneKeyGetRwd);
    }

private:
    static State& state() { return ps().feature<State>(); }

    void onStart() override {
        // The description is set once at the start; updateEvent rebuilds the tiers alone.
        desc_->setTranslateText(state().Run().desc());
        reSort();
        state().updateEvent.subscribe(this, &UI_OncePayDiamond::reSort);
    }

    void reSort() {
        UI_ClaimableTierList::Tiers tiers;
        // The adapters are made anew on every call and share ownership of their items, so an item
        // stays alive while the list still holds its tier.
        for (const auto& item : state().ItemL()) tiers.push_back(std::make_shared<PackageTier>(item));
        list_->show(std::move(tiers), payActivityWords);
    }

    void update() override {
        if (!state().Run().isStart()) return node().setActive(false);
        // Without an end timer the label keeps the text it had.
        if (const auto& end = state().Run().endTimer()) timer_->setText(end->remainDayStr());
    }

    void OneKeyGetRwd() {
        // Tested before anything is sent, so a press with nothing to claim together costs no
        // request and gets a reason instead.
        if (state().can_one_key_reward() != State::canOneKeyReward::ok)
            return tell(Refusal(oncePayDiamondWords, "notonekeyget"));
        state().GetOneKeyRewards(whileWaiting(onSuccess(
            [self = keep(this)](const cs_rewards& rewards) {
                // The loot is shown even if the page has gone by the time the answer comes; the
                // list is rebuilt only while the page is still there, hence the test of self.
                RwdUtil::LootRwds(rewards, true, false);
                if (self) self->reSort();
            },
            payActivityWords)));
    }

    Ref<UIText> desc_, timer_;
    Ref<UI_ClaimableTierList> list_;
};
LEGIONS_COMPONENT(UI_OncePayDiamond);

}  // namespace
}  // namespace legions
