// The pages of the two today-first-pay activities: today's reward in a box, claimed on the day of a first payment,
// and the tiers of the days counted.
#include <fmt/format.h>

#include <algorithm>

#include "activities/hub/hub_page.h"
#include "activities/pay_activities/pay_activity_words.h"
#include "activities/pay_activities/today_first_pay.h"
#include "activities/tiers/claimable_tier_list.h"
#include "core/text/string_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/state/util_behaviour.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Serves two activities with one page template, whose State parameter decides which activity is
// read. Today's reward is drawn from the state directly, while the tiers of days are wrapped as
// FirstPayDaysTier and handed to the shared tier list, which shows and claims them through that
// interface. EventUpdate refreshes only today's part, EventUpdateReward rebuilds the tiers as
// well, and update() keeps today's part and the time left current.
const HubPage page(Hub::activity, E_g_activity_type::today_first_pay, "UI_OncePayActivity1");
const HubPage newPage(Hub::activity, E_g_activity_type::new_today_first_pay, "UI_NewOncePayActivity");

// Holds no figures of its own: each answer is worked out from the reward and the activity when
// asked, so a tier already in the list does not go stale.
class FirstPayDaysTier final : public ClaimableTier {
public:
    FirstPayDaysTier(std::shared_ptr<TodayFirstPayReward> reward, const TodayFirstPay& activity)
        : reward_(std::move(reward)), activity_(activity) {}

    uint32_t id() const override { return reward_->Id(); }
    std::string text() const override { return StringUtil::ToLocal("ui_oncepay1_cell_tips", need()); }
    cs_rewards rewards() const override { return reward_->Rwds(); }
    uint32_t need() const override { return reward_->NeedDay(); }
    /// The newer page counts no further than the tier's days.
    uint32_t value() const override {
        // With 9 days counted against a tier of 7, the newer activity gives 7 and so "7/7", the
        // other gives 9 and so "9/7".
        const uint32_t days = activity_.AccumulateNumber();
        return activity_.Type() == E_g_activity_type::new_today_first_pay ? std::min(days, need()) : days;
    }
    /// The days counted against the tier's, as one plain figure: "3/7".
    std::string progress() const override { return fmt::format("{}/{}", value(), need()); }
    bool canGet() const override { return reward_->CanGet(); }
    bool isGet() const override { return reward_->AlreadyGet(); }
    // The order matters: what is neither claimable nor already claimed is taken to be short of
    // days, so that answer has to come last.
    cs_error refusal() const override {
        if (reward_->CanGet()) return cs_error::ok;
        if (reward_->AlreadyGet()) return cs_error::activity_today_first_pay_already_get;
        return cs_error::activity_today_first_pay_enough;
    }
    void send(VerdictWith<cs_rewards> answered) const override { reward_->RequestGetReward(std::move(answered)); }

private:
    std::shared_ptr<TodayFirstPayReward> reward_;
    // A reference, not a share in ownership: the activity has to outlive every tier made from it.
    const TodayFirstPay& activity_;
};

template <class State>
class FirstPayPage : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("TitleTips", titleTips_);
        f.field("RemainTime", remainTime_);
        f.field("GetTodayButton", getToday_);
        f.field("HintIcon", hintIcon_);
        f.field("BoxHintEffect", boxHintEffect_);
        f.field("TierList", list_);
        f.method("OnButtonPreview", &FirstPayPage::OnButtonPreview);
        f.method("OnButtonGetRwd", &FirstPayPage::OnButtonGetRwd);
    }

private:
    static State& state() { return ps().template feature<State>(); }

    void onStart() override {
        titleTips_->setTranslateText("ui_oncepay1_title_tips");
        // Drawn once by hand before subscribing, since the events tell only of later changes.
        rebuild();
        state().EventUpdate.subscribe(this, &FirstPayPage::refreshToday);
        state().EventUpdateReward.subscribe(this, &FirstPayPage::rebuild);
    }

    // Builds a new set of tiers from the current rewards, in the order of RewardsList(), and ends
    // with today's part, so one call renews everything a claim can change.
    void rebuild() {
        UI_ClaimableTierList::Tiers tiers;
        for (const auto& [id, reward] : state().RewardsList())
            tiers.push_back(std::make_shared<FirstPayDaysTier>(reward, state()));
        list_->show(std::move(tiers), payActivityWords);
        refreshToday();
    }

    // One reading drives the dot, the effect and the button, so they cannot disagree.
    void refreshToday() {
        const bool claimable = state().IsCanGetTodayReward();
        hintIcon_->setActive(claimable);
        boxHintEffect_->setActive(claimable);
        getToday_->ChangeState(claimable);
    }

    void update() override {
        // Asked at every update and not only on events, so a change that comes without one still
        // reaches the button.
        refreshToday();
        // Before the run starts the time text is left untouched; the timer itself may also be
        // absent, hence the second test.
        if (!state().Run().isStart()) return;
        if (const auto& end = state().EndTimer()) remainTime_->setText(end->remainDayStr());
    }

    // The box opens closed and without a claim callback even when today's reward can be claimed,
    // because claiming belongs to OnButtonGetRwd. Only the button's words tell whether it was
    // already taken.
    void OnButtonPreview() {
        RewardBoxParam box(state().Rwds(), RewardBoxState::Close);
        box.btnName = state().IsGot() ? "login_activite_already_get_btn" : "ui_com_btn_yes";
        box.Title = "ui_reward_box_title";
        box.IsDarkBtn = true;
        UIWindowMgr::open("UI_Reward_Box", std::move(box));
    }

    // Loot is shown only on success. The button and dots are not touched here: they follow the
    // state at the next refreshToday().
    void OnButtonGetRwd() {
        state().RequestGetTodayReweard(
            whileWaiting(onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); })));
    }

    Ref<UIText> titleTips_, remainTime_;
    Ref<UIComButton> getToday_;
    Ref<Node> hintIcon_, boxHintEffect_;
    Ref<UI_ClaimableTierList> list_;
};

// Adds nothing to the template; a class of its own gives each activity a separate component to
// register.
class UI_OncePayActivity1 final : public FirstPayPage<ActivityTodayFirstPay> {};
LEGIONS_COMPONENT(UI_OncePayActivity1);

class UI_NewOncePayActivity final : public FirstPayPage<ActivityNewTodayFirstPay> {};
LEGIONS_COMPONENT(UI_NewOncePayActivity);

}  // namespace
}  // namespace legions
