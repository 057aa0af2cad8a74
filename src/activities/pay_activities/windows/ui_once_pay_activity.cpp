// The once pay's page of the events: a reward for each day of the run, earned by a top-up of its size on that day,
// and boxes of the days' top-ups, shown one at a time.
#include "activities/hub/hub_page.h"
#include "activities/pay_activities/once_pay.h"
#include "activities/pay_activities/pay_activity_words.h"
#include "core/text/string_util.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/state/util_behaviour.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Reward = ActivityOncePayReward;

// Shows two sets of rewards from the same activity state: a scrolled list with a cell for each
// day, and the top-up boxes, of which curAccIndex_ picks the one on show. Each time the page is
// enabled it refills the day cells and goes back to the first box. Day cells refresh on their
// reward's event and in update(), while the page's own update() renews the dots and the time left.
// Claims from a cell and from a box share the handler made by showClaimed().
const HubPage page(Hub::activity, E_g_activity_type::once_pay, "UI_OncePayActivity");

ActivityOncePay& oncePay() {
    return PlayerState::current().feature<ActivityOncePay>();
}

// Makes a fresh answer handler for each claim: loot is shown on success, and a refusal is worded
// by payActivityWords.
auto showClaimed() {
    return whileWaiting(
        onSuccess([](const cs_rewards& rewards) { RwdUtil::LootRwds(rewards, true, false); }, payActivityWords));
}

/// A day's reward: its claim once earned, its mark once claimed, else the way to the store, open on its own day.
class UI_OncePayActivity_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("Desc", desc_);
        f.field("ItemsContainer", items_);
        f.field("ItemCell", itemCell_);
        f.field("BtnGet", btnGet_);
        f.field("BtnPay", btnPay_);
        f.field("BtnGot", btnGot_);
        f.method("OnButtonGet", &UI_OncePayActivity_Cell::OnButtonGet);
        f.method("OnButtonPay", &UI_OncePayActivity_Cell::OnButtonPay);
    }

    // The reward is stored first because refresh() and everything below read it. Subscribing comes
    // last, when the cell is already filled.
    void Init(std::shared_ptr<Reward> reward) {
        rwdStat_ = std::move(reward);
        node().setName("day_" + std::to_string(rwdStat_->Index()));
        desc_->setText(StringUtil::ToLocal("ui_oncepay_cell_tips", rwdStat_->Index(), rwdStat_->NeedNumber()));
        fillCells(*items_, *itemCell_, RwdUtil::ToListingRwd(rwdStat_->rewards(), true, true),
                  [](UIItem& item, const ListingRwd& entry) { item.InitByReward(entry); });
        refresh();
        rwdStat_->eventUpdateReward.subscribe(this, &UI_OncePayActivity_Cell::refresh);
    }

private:
    // The pay button appears only when there is nothing to claim and nothing claimed, and it works
    // only on the reward's own day. On day 3 with nothing earned, cells 2 and 4 show it disabled
    // and cell 3 enabled.
    void refresh() {
        const bool claimable = rwdStat_->CanGet();
        const bool got = rwdStat_->IsGot();
        btnGet_->setActive(claimable);
        btnGot_->setActive(got);
        btnPay_->node().setActive(!claimable && !got);
        btnPay_->SetEnabled(oncePay().Day() == rwdStat_->Index());
    }

    // Day() can move on without an event of this reward, and the pay button depends on it, so the
    // state is read again here.
    void update() override {
        if (rwdStat_) refresh();
    }

    void OnButtonGet() { rwdStat_->requestGetReward(showClaimed()); }

    // Only a payment on the reward's own day earns it.
    void OnButtonPay() {
        // Tested again at the tap because the button's look dates from the last refresh, and the
        // day may have changed since.
        if (oncePay().Day() != rwdStat_->Index()) return;
        FuncUtil::OpenWindowByFunctionType(E_g_function::pay);
    }

    Ref<UIText> desc_;
    Ref<Node> items_, btnGet_, btnGot_;
    Ref<UIItem> itemCell_;
    Ref<UIComButton> btnPay_;
    // Shared with the activity's list, so the reward stays alive as long as the cell shows it.
    // Null until Init.
    std::shared_ptr<Reward> rwdStat_;
};
LEGIONS_COMPONENT(UI_OncePayActivity_Cell);

class UI_OncePayActivity final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("TitleTips", titleTips_);
        f.field("BoxNameText", boxName_);
        f.field("LeftArrow", leftArrow_);
        f.field("RightArrow", rightArrow_);
        f.field("Scroller", scroller_);
        f.field("Cell", cell_);
        f.field("RemainTime", remainTime_);
        f.field("BoxHintIcon", boxHint_);
        f.field("BoxHintEffect", boxHintEffect_);
        f.field("LeftArrowHintIcon", leftHint_);
        f.field("RightArrowHintIcon", rightHint_);
        f.method("OnButtonPrev", &UI_OncePayActivity::OnButtonPrev);
        f.method("OnButtonNext", &UI_OncePayActivity::OnButtonNext);
        f.method("OnButtonGetRwd", &UI_OncePayActivity::OnButtonGetRwd);
    }

private:
    // Looked up at each use and never stored, so the page follows the activity's current list. It
    // may be empty: check before indexing.
    const ActivityOncePay::Rewards& boxes() const { return oncePay().AccumulateRewardList(); }

    // Each showing starts again at the first box.
    void onEnable() override {
        if (!cell_) return;
        fillCells(*scroller_, *cell_, oncePay().CommonRewardList(), &UI_OncePayActivity_Cell::Init);
        // Must come before showBox(), which indexes the boxes with it.
        curAccIndex_ = 0;
        showBox();
    }

    void showBox() {
        // With no boxes there is nothing to index, so the title is blanked and both arrows and all
        // dots go off below.
        if (boxes().empty()) {
            titleTips_->setText("");
        } else {
            titleTips_->setText(StringUtil::ToLocal("ui_oncepay_title_tips", boxes()[curAccIndex_]->NeedNumber()));
        }
        boxName_->setTranslateText("ui_oncepay_boxName");
        leftArrow_->setActive(curAccIndex_ > 0);
        // Written as an addition because the size is unsigned: size() - 1 would wrap round for an
        // empty list. With three boxes, index 0 shows only the right arrow, 1 both and 2 only the
        // left.
        rightArrow_->setActive(curAccIndex_ + 1 < boxes().size());
        showDots();
    }

    // Looks at boxes from `from` up to but not including `to`, cut off at the end of the list. An
    // empty range or list gives false.
    bool anyClaimable(size_t from, size_t to) const {
        for (size_t i = from; i < to && i < boxes().size(); ++i)
            if (boxes()[i]->CanGet()) return true;
        return false;
    }

    // Splits the boxes into three ranges around the one shown. With four boxes and index 1, the
    // box's own dot stands for box 1, the left arrow's for box 0 and the right arrow's for boxes 2
    // and 3.
    void showDots() {
        const bool shownClaimable = anyClaimable(curAccIndex_, curAccIndex_ + 1);
        boxHint_->setActive(shownClaimable);
        boxHintEffect_->setActive(shownClaimable);
        leftHint_->setActive(anyClaimable(0, curAccIndex_));
        rightHint_->setActive(anyClaimable(curAccIndex_ + 1, boxes().size()));
    }

    void update() override {
        showDots();
        // Once the activity has ended, or while it has no end timer, the text keeps what it last
        // showed.
        if (!oncePay().IsEnd())
            if (const auto& end = oncePay().EndTimer()) remainTime_->setText(end->remainDayStr());
    }

    void OnButtonPrev() {
        // The index is unsigned, so stepping back from 0 would wrap to a huge value.
        if (curAccIndex_ == 0) return;
        --curAccIndex_;
        showBox();
    }

    void OnButtonNext() {
        if (curAccIndex_ + 1 >= boxes().size()) return;
        ++curAccIndex_;
        showBox();
    }

    void OnButtonGetRwd() {
        if (boxes().empty()) return;
        // A copy of the pointer, not a reference into the list: the claim made from the popup goes
        // to the box that was opened and keeps it alive, whatever the list does meanwhile.
        const std::shared_ptr<Reward> box = boxes()[curAccIndex_];
        // Read once, so that the box's state, its button's words and its darkness agree with each
        // other.
        const bool claimable = box->CanGet();
        RewardBoxParam param(box->rewards(), claimable ? RewardBoxState::Open : RewardBoxState::Close,
                             [box] { box->requestGetReward(showClaimed()); });
        // Three cases: claimable, already claimed, and not yet earned, where the button merely
        // confirms.
        param.btnName = claimable      ? "ui_reward_box_btn_can_get"
                        : box->IsGot() ? "login_activite_already_get_btn"
                                       : "ui_com_btn_yes";
        param.Title = "ui_reward_box_title";
        param.IsDarkBtn = !claimable;
        UIWindowMgr::open("UI_Reward_Box", std::move(param));
    }

    Ref<UIText> titleTips_, boxName_, remainTime_;
    Ref<Node> leftArrow_, rightArrow_, scroller_, boxHint_, boxHintEffect_, leftHint_, rightHint_;
    Ref<UI_OncePayActivity_Cell> cell_;
    // Counts from 0. While there are boxes it has to stay below their number; the two arrow
    // handlers and the reset in onEnable() keep it in range.
    size_t curAccIndex_ = 0;
};
LEGIONS_COMPONENT(UI_OncePayActivity);

}  // namespace
}  // namespace legions
