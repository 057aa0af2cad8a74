// The pay-back gifts' window: each gift's content and its return reward, the days to the return, and a button that
// buys, takes or claims, or the time left while there is nothing to do; the gifts still to claim first.
#include "activities/pay_activities/pay_return_money.h"
#include "base/containers/sort.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/alpha_group.h"
#include "player/cells/ui_item.h"
#include "player/pay/price_text.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using Gift = PayReturnMoneyGift;

/// A bought gift's content, and a claimed gift's return, are drawn faded; fainter, their counts could not be read.
constexpr float kDoneOpacity = 0.75f;

// Turns a number of seconds into text through a timer that starts at the current server time, so
// it must be given the seconds left now, not those left when the cell was filled.
std::string countdown(uint32_t seconds) {
    return ServerTimer(PlayerState::current().curServerTS(), seconds).remainStr();
}

class UI_PayReturnMoney_Cell final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("ItemCell", itemCell_);
        f.field("rewardsGroup1", content_);
        f.field("rewardsGroup2", returned_);
        f.field("rebateText", rebate_);
        f.field("conditionText", condition_);
        f.field("conditionObj", conditionObj_);
        f.field("butttonObj", button_);
        f.field("btnText", btnText_);
        f.field("timerText", timer_);
        f.method("OnClick", &UI_PayReturnMoney_Cell::OnClick);
    }

    // Draws what stays fixed until the next reload: contents, fading, condition and button text.
    // The parts that change with time are left to refresh(), which runs here once so that the cell
    // is right before its first update. The reload callback is the window's way to sort the gifts
    // again after a claim.
    void Init(std::shared_ptr<Gift> gift, std::function<void()> reload) {
        gift_ = std::move(gift);
        call_ = std::move(reload);
        const auto& row = gift_->gData();
        node().setName("gift_" + std::to_string(row.id));
        fill(*content_, row.reward_id);
        fill(*returned_, row.return_reward_id);
        // The two groups fade separately: a gift bought but not yet paid back has its content at
        // 0.75 and its return at 1, and once the return is claimed both are at 0.75.
        AlphaGroup::of(*content_).setAlpha(gift_->IsBuy() ? kDoneOpacity : 1);
        AlphaGroup::of(*returned_).setAlpha(gift_->IsGet() ? kDoneOpacity : 1);
        // One day has its own text key for the singular; the number is passed in both cases.
        rebate_->setText(StringUtil::ToLocal(
            row.days_to_return == 1 ? "ui_pay_return_money_timer_1" : "ui_pay_return_money_timer", row.days_to_return));
        // The online condition matters only until the free gift is taken, so it is hidden from
        // then on.
        conditionObj_->setActive(gift_->IsFreeGift() && !gift_->IsBuy());
        if (gift_->IsFreeGift())
            condition_->setText(StringUtil::ToLocal("ui_pay_return_money_online_timer", gift_->GetOnLineTimer()));
        // The price stands on the button only while the gift is one to buy; taking a free gift and
        // claiming a return share the same "get" text.
        btnText_->setText(gift_->IsBuyGift() ? priceText(row.currency_symbol, row.currency)
                                             : StringUtil::ToLocal("ui_com_btn_get"));
        refresh();
    }

private:
    void fill(Node& group, uint32_t rewardId) {
        fillCells(group, *itemCell_, RwdUtil::ToListingRwd(RwdUtil::RwdId2CSRwds(rewardId), true, true),
                  [](UIItem& item, const ListingRwd& reward) { item.InitByReward(reward); });
    }

    /// The seconds of the countdown that holds the button back; none when it can act.
    uint32_t waiting() const {
        // The order of the tests follows the life of a gift: a free gift not yet taken waits for
        // its own countdown, a gift already bought or taken waits for its return, and a paid gift
        // not yet bought waits for nothing.
        if (gift_->IsFreeGift() && !gift_->IsBuy()) return gift_->GetGiftClaimCountdown();
        if (gift_->IsBuy()) return gift_->GetReturnRewardClaimCountdown();
        return 0;
    }

    // Button and timer are never shown together. With 90 seconds left the timer shows and the
    // button is hidden; at 0 they swap; once the return is claimed both are hidden.
    void refresh() {
        const bool done = gift_->IsBuy() && gift_->IsGet();
        const uint32_t left = waiting();
        button_->setActive(!done && left == 0);
        timer_->setActive(!done && left > 0);
        if (!done && left > 0) timer_->setText(countdown(left));
    }

    void update() override {
        // An update may come before Init has given the cell its gift.
        if (gift_) refresh();
    }

    void OnClick() {
        // Nothing is done here on success: for a purchase the window relies on EventUpdate to fill
        // its cells again.
        if (gift_->IsBuyGift()) return gift_->Buy(whileWaiting(onSuccess([] {}, commonWords)));
        // The window sorts its gifts again whether or not a push has come before the answer.
        const auto claimed = whileWaiting(onSuccess(
            [reload = call_](const cs_rewards& rewards) {
                if (reload) reload();
                RwdUtil::LootRwds(rewards, true, false);
            },
            commonWords));
        // Returns even when the free gift cannot be taken yet, so that the press does not fall
        // through to a claim of the return reward.
        if (gift_->IsFreeGift() && !gift_->IsBuy()) {
            if (gift_->IsGetFreeGift()) gift_->GetFreeGift(claimed);
            return;
        }
        if (gift_->isCanGetReturnRwds()) gift_->GetReturnReward(claimed);
    }

    Ref<UIItem> itemCell_;
    Ref<Node> content_, returned_, conditionObj_, button_;
    Ref<UIText> rebate_, condition_, btnText_, timer_;
    std::shared_ptr<Gift> gift_;
    std::function<void()> call_;
};
LEGIONS_COMPONENT(UI_PayReturnMoney_Cell);

class UI_PayReturnMoney final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("payReturnMOneyCell", cell_);
        f.field("recycleScroller", list_);
    }

private:
    static PayReturnMoneyState& state() { return ps().feature<PayReturnMoneyState>(); }

    void onStart() override {
        reload();
        state().EventUpdate.subscribe(this, &UI_PayReturnMoney::reload);
    }

    void reload() {
        std::vector<std::shared_ptr<Gift>> gifts;
        for (const auto& [id, gift] : state().GiftList()) gifts.push_back(gift);
        // A gift goes before another only if it is unclaimed and the other is claimed; the stable
        // sort keeps the order of the gift list within both groups. Gifts 1 to 4 with 1 and 3
        // claimed come out as 2, 4, 1, 3.
        stableSort(gifts, [](const auto& a, const auto& b) { return !a->IsGet() && b->IsGet(); });
        fillCells(*list_, *cell_, gifts, [this](UI_PayReturnMoney_Cell& cell, const std::shared_ptr<Gift>& gift) {
            // The callback may outlive the window, as a claim's answer holds a copy of it, so the
            // window is tested before the reload.
            cell.Init(gift, [self = keep(this)] {
                if (self) self->reload();
            });
        });
    }

    Ref<UI_PayReturnMoney_Cell> cell_;
    Ref<Node> list_;
};
LEGIONS_COMPONENT(UI_PayReturnMoney);

}  // namespace
}  // namespace legions
