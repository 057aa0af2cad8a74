// The VIP view of the store: a gift box for each VIP level, paged through one level at a time with red dots on the
// levels beside that can be bought and have not been looked at; and the player's VIP level with the way to the next.
#include <cmath>
#include <map>

#include "activities/offers/pay_hint.h"
#include "base/math/rounding.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/cells/ui_item.h"
#include "player/pay/pay_records.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/hints/hint_mgr.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/scrolling/ui_page.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanBuy = PayRecords::E_CanBuyVipBox;

PayRecords& records() {
    return PlayerState::current().feature<PayRecords>();
}

/// The price after the discount, in ingots.
uint32_t curPriceOf(const g_vip& row) {
    // The discount is the share that is paid, not the share taken off: 1 is the full price and 0
    // makes the box free. Fractions of an ingot are dropped, so a discount of 0.5 on a list price
    // of 301 gives 150.5 and then 150.
    return static_cast<uint32_t>(std::abs(std::floor(row.discount * static_cast<float>(row.need_diamond))));
}

std::shared_ptr<PayHint> payHint() {
    const Ref<HintMgr> hints = HintMgr::Instance();
    // Null when there is no hint manager or it has no such system to give, so callers test the
    // result before using it.
    return hints ? hints->GetHintSystem<PayHint>() : nullptr;
}

/// Entries of the same kind and thing added up, a count of 0 counting as one, in the order they first come.
std::vector<ListingRwd> merged(const std::vector<ListingRwd>& listed) {
    std::vector<ListingRwd> entries;
    std::map<std::pair<E_g_reward_type, uint16_t>, size_t> placeOf;
    for (const ListingRwd& entry : listed) {
        const uint32_t count = entry.RwdCount == 0 ? 1 : entry.RwdCount;
        // The size of the list is the index this entry gets if its key is new; for a known key the
        // stored index stays as it was. Counts of A 2, B 0, A 3 therefore become A 5, B 1, with A
        // still first.
        const auto [place, isNew] = placeOf.try_emplace({entry.RwdType, entry.TemplateId}, entries.size());
        if (isNew) {
            entries.push_back(entry);
            entries.back().RwdCount = count;
        } else {
            entries[place->second].RwdCount += count;
        }
    }
    return entries;
}

/// The box of one VIP level: what it holds, its price against the list price, and the button that buys it.
class UI_Pay_VipBox_Box final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("vipTitle", vipTitle);
        f.field("vipInfo", vipInfo);
        f.field("title", title);
        f.field("curPrice", curPrice);
        f.field("hisPrice", hisPrice);
        f.field("discount", discount);
        f.field("obj_activity", obj_activity);
        f.field("itemParent", itemParent);
        f.field("item", item);
        f.field("btnBuy", btnBuy);
        f.field("btnText", btnText);
        f.field("GiftBag", GiftBag);
        f.method("OnBuy", &UI_Pay_VipBox_Box::OnBuy);
    }

    /// The price cell shows nothing until the view is set up for a level.
    void showNoPrice() { curPrice->InitByRes(E_g_res_type::diamond_real, 0); }

    // The same view is set up again for one level after another, so whatever depends on the row
    // has to be written here or the last level's content stays. The price value must be stored
    // before showPrice and showButton run, since both read it.
    void setUp(const g_vip& row) {
        sta_ = &row;
        GiftBag->setActive(true);
        if (ps().feature<PayRecords>().canBuyVipBox(row.level) == CanBuy::OK) {
            // The look is reported only while the box can be bought, so paging past a box that is
            // still out of reach does not use up its red dot.
            if (const auto hint = payHint()) hint->Look(row.level);
        }
        vipTitle->setTranslate(false);
        vipTitle->setText(StringUtil::ToLocal("ui_vip_name") + " " + std::to_string(row.level));
        vipInfo->setTranslateText(row.desc);
        fillCells(*itemParent, *item, merged(RwdUtil::ToListingRwd(PayRecords::vipBoxCSRewards(row.level), true, true)),
                  [](UIItem& cell, const ListingRwd& reward) { cell.InitByReward(reward); });
        curPriceValue = curPriceOf(row);
        curPrice->InitByRes(E_g_res_type::diamond_real, curPriceValue);
        hisPrice->InitByRes(E_g_res_type::diamond_real, row.need_diamond);
        discount->node().setActive(row.discount != 1);
        // The label shows the share taken off: a discount of 0.75 gives 100 * 0.25, shown as 25.
        // At full price the label is hidden instead.
        if (row.discount != 1) discount->format("ui_pay_discount", decimalText(100 * (1 - row.discount)));
        showPrice();
        showButton();
        // Subscribes on the first set-up only, or each page turn would add another handler. The
        // handler goes through sta_, so it follows the view to whichever level it shows later.
        if (!std::exchange(isInit_, true))
            records().eventVipExpUpdate.subscribe(this, [this](uint32_t) { showButton(); });
    }

    // Also 0 while no level has been set up, which reads the same as the box of level 0.
    uint8_t level() const { return sta_ ? sta_->level : 0; }

private:
    /// At most two decimals, and none that are 0.
    static std::string decimalText(float value) {
        // The format writes a point and two digits whatever the value, so trimming zeros stops at
        // the point at the latest: 12.50 becomes 12.5, and 30.00 becomes 30 without losing the
        // zero of the whole number.
        std::string text = fmt::format("{:.2f}", value);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    }

    void showPrice() {
        // A price of 0 means a free box; showButton picks its wording by the same value.
        const bool priced = curPriceValue != 0;
        obj_activity->setActive(priced);
        curPrice->node().setActive(priced);
        title->setActive(priced);
    }

    void showButton() {
        if (!sta_) return;
        const CanBuy check = records().canBuyVipBox(sta_->level);
        // Only a bought box or too low a VIP level turns the button off. On any other result a
        // press still reaches buyVipBox, and its verdict decides.
        btnBuy->ChangeState(check != CanBuy::AlreadyBuyBox && check != CanBuy::NotEnoughLevel);
        const bool bought = check == CanBuy::AlreadyBuyBox;
        const bool free = curPriceValue == 0;
        btnText->setTranslateText(free ? (bought ? "ui_pay_alreadyBtnGet" : "ui_pay_btnGet")
                                       : (bought ? "ui_pay_alreadyBuy" : "ui_pay_btnBuy"));
    }

    void OnBuy() {
        if (!sta_) return;
        const uint8_t boxLevel = sta_->level;
        records().buyVipBox(whileWaiting([self = keep(this)](const Verdict& verdict, const cs_rewards& rewards) {
                                if (!allowed(verdict)) return;
                                RwdUtil::LootRwds(rewards);
                                // The view may be gone by the time the answer comes. The rewards
                                // are handed over before this test because they are due either
                                // way; only the refresh needs the view.
                                if (!self) return;
                                self->showPrice();
                                self->showButton();
                            }),
                            boxLevel);
    }

    // Row of the level last set up. It is null in the spare view until the first page turn fills
    // it, hence the null checks in the methods.
    const g_vip* sta_ = nullptr;
    uint32_t curPriceValue = 0;
    bool isInit_ = false;
    Ref<UIText> vipTitle, vipInfo, discount, btnText;
    Ref<Node> title, obj_activity, itemParent, GiftBag;
    Ref<UI_ComRes> curPrice, hisPrice;
    Ref<UIItem> item;
    Ref<UIComButton> btnBuy;
};
LEGIONS_COMPONENT(UI_Pay_VipBox_Box);

/// Pages through the levels' boxes with two views: the one shown, and a spare set up for the page moved to.
class UI_Pay_VipBox final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("box", box);
        f.field("boxParent", boxParent);
        f.field("m_RT", m_RT);
        f.field("scroll", scroll);
        f.field("lastBtn_Vip", lastBtn_Vip);
        f.field("nextBtn_Vip", nextBtn_Vip);
        f.field("lastBtn_Vip_Hint", lastBtn_Vip_Hint);
        f.field("nextBtn_Vip_Hint", nextBtn_Vip_Hint);
        f.field("last", last);
        f.field("next", next);
        f.method("OnLast", &UI_Pay_VipBox::OnLast);
        f.method("OnNext", &UI_Pay_VipBox::OnNext);
    }

    uint8_t shownLevel() const { return curShowVipLv; }

private:
    void onCreate() override {
        // The pages move only by the two buttons.
        scroll->node().get<ScrollView>().setHorizontal(false);
        // One slot for each row of the table. The slot's index serves as the VIP level from here
        // on, so cells_.at(level) is the page of that level.
        for (size_t index = 0; index < g_vip_k.size(); ++index) {
            Node& slot = addCell(*boxParent, *m_RT);
            slot.setName(std::to_string(index));
            cells_.emplace_back(&slot);
        }
        // The second view is a copy of the first, so the two are interchangeable and can swap
        // roles at each turn. Both stay hidden until onStart places them.
        curBox = &box->node().copy(box->node().parent()).get<UI_Pay_VipBox_Box>();
        curBox->node().setActive(false);
        box->node().setActive(false);
        records().eventUpdateVipBoxes.subscribe(this, [this](const auto&) { RefreshBtnName(); });
        // The dots depend on canBuyVipBox, so they are worked out again when the ingots change as
        // well as when the boxes do.
        PlayerState::current().eventResourceUpdate(E_g_res_type::diamond_real).subscribe(this, [this](uint32_t) {
            RefreshBtnName();
        });
    }

    void onStart() override {
        if (cells_.empty()) return;
        // Held to the last slot: with 13 rows, a player at VIP 15 starts on page 12.
        curShowVipLv = std::min<uint8_t>(ps().vip(), static_cast<uint8_t>(cells_.size() - 1));
        showIn(*curBox, curShowVipLv);
        // The spare waits on the page below, or on page 1 when the player is at level 0. With a
        // single row there is no page 1, and the spare stays hidden.
        const uint8_t spareLevel = curShowVipLv == 0 ? 1 : curShowVipLv - 1;
        if (spareLevel < cells_.size()) {
            placeIn(*box, spareLevel);
            box->showNoPrice();
            box->node().setActive(true);
        }
        moveTo(curShowVipLv, false);
        RefreshBtnName();
    }

    void showIn(UI_Pay_VipBox_Box& view, uint8_t level) {
        // A level without a row leaves the view's content as it was, though the view is still
        // moved and shown.
        if (const g_vip* row = PayRecords::getVipStat(level)) view.setUp(*row);
        placeIn(view, level);
        view.node().setActive(true);
    }

    void placeIn(UI_Pay_VipBox_Box& view, uint8_t level) {
        view.node().setParent(cells_.at(level).get());
        // Zeroed after the change of parent, so the view sits at the new slot's anchor and keeps
        // no offset from the old one.
        UiRect::of(view.node()).setAnchoredPosition({0, 0});
    }

    void moveTo(uint8_t level, bool turning) {
        // Scroll positions run from 0 to 1 across the pages: with 11 levels, level 3 lies at 3 /
        // 10 = 0.3. A single page would divide by 0, so it takes 0.
        const float at = cells_.size() > 1 ? static_cast<float>(level) / static_cast<float>(cells_.size() - 1) : 0;
        turning ? scroll->ScrollPage(at) : scroll->node().get<ScrollView>().setHorizontalNormalizedPosition(at);
    }

    void OnLast() { turn(-1); }
    void OnNext() { turn(1); }

    /// At either end the page stays.
    void turn(int by) {
        // During a turn the spare is the page just left and may still be in sight; filling it for
        // another level now would change it before the player's eyes.
        if (scroll->Scrolling()) return;
        // Worked out as an int, so going back from level 0 gives -1 and fails the range test
        // instead of wrapping to 255.
        const int level = curShowVipLv + by;
        if (level >= 0 && level < static_cast<int>(cells_.size())) {
            showIn(*box, static_cast<uint8_t>(level));
            // After the swap curBox is the view just filled and box the one just left, which the
            // next turn will reuse.
            std::swap(box, curBox);
            curShowVipLv = static_cast<uint8_t>(level);
            moveTo(curShowVipLv, true);
        }
        // Runs after showIn has reported the look and curShowVipLv has moved on, so the buttons
        // show the new neighbours.
        RefreshBtnName();
    }

    void RefreshBtnName() {
        if (cells_.empty()) return;
        showNeighbour(curShowVipLv - 1, *lastBtn_Vip, *lastBtn_Vip_Hint, *last);
        showNeighbour(curShowVipLv + 1, *nextBtn_Vip, *nextBtn_Vip_Hint, *next);
    }

    static void showNeighbour(int level, UIText& label, Node& dot, Node& button) {
        // The sign is tested before the cast, which would turn -1 into 255.
        const g_vip* row = level >= 0 ? PayRecords::getVipStat(static_cast<uint8_t>(level)) : nullptr;
        button.setActive(row != nullptr);
        if (!row) return;
        label.setText(std::to_string(row->level));
        dot.setActive(!PayHint::isLook(row->level) && records().canBuyVipBox(row->level) == CanBuy::OK);
    }

    std::vector<Ref<Node>> cells_;
    Ref<UI_Pay_VipBox_Box> box, curBox;
    Ref<Node> boxParent, m_RT, lastBtn_Vip_Hint, nextBtn_Vip_Hint, last, next;
    Ref<UIPage> scroll;
    Ref<UIText> lastBtn_Vip, nextBtn_Vip;
    uint8_t curShowVipLv = 0;
};
LEGIONS_COMPONENT(UI_Pay_VipBox);

/// The player's VIP level and how far it is to the next.
class UI_Pay_VipInfo final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_VipExpBar", m_VipExpBar);
        f.field("m_NeedExpText", m_NeedExpText);
        f.field("m_CurVipExpText", m_CurVipExpText);
        f.field("m_NexVipExpText", m_NexVipExpText);
        f.field("m_CurVipLvText", m_CurVipLvText);
        f.field("m_NextVipLvText", m_NextVipLvText);
        f.field("m_HiteGos", m_HiteGos);
        f.field("m_SQD", m_SQD);
        f.method("OnRule", &UI_Pay_VipInfo::OnRule);
    }

    void Refresh() {
        for (const Ref<Node>& part : m_HiteGos) part->setActive(true);
        const uint8_t current = ps().vip();
        const uint32_t exp = records().vip_exp;
        m_CurVipLvText->setText(std::to_string(current));
        m_NextVipLvText->setText(std::to_string(current + 1));
        m_CurVipExpText->setText(std::to_string(exp));
        // Experience is a running total compared with the next level's threshold: 400 against 1000
        // leaves 600 to go and fills the bar to 0.4. A total already past the threshold shows 0,
        // as the unsigned difference would wrap, and the bar stops at 1.
        if (const g_vip* next = PayRecords::getVipStat(static_cast<uint8_t>(current + 1))) {
            m_NexVipExpText->setText(std::to_string(next->exp));
            m_NeedExpText->setText(std::to_string(next->exp > exp ? next->exp - exp : 0));
            m_VipExpBar->setFillAmount(next->exp == 0 ? 1 : std::min(1.0f, static_cast<float>(exp) / next->exp));
            return;
        }
        // No next row means the top level: the parts in m_HiteGos go, and the bar is full against
        // the last row's threshold.
        for (const Ref<Node>& part : m_HiteGos) part->setActive(false);
        const g_vip* top = PayRecords::getVipStat(static_cast<uint8_t>(g_vip_k.size() - 1));
        m_NexVipExpText->setText(std::to_string(top ? top->exp : exp));
        m_VipExpBar->setFillAmount(1);
    }

private:
    void onCreate() override {
        m_SQD->setActive(false);
        // Covers changes while the panel exists; onEnable covers each time it is shown.
        records().eventVipExpUpdate.subscribe(this, [this](uint32_t) { Refresh(); });
    }

    void onEnable() override { Refresh(); }

    void OnRule() {
        UIWindowMgr::open("UI_Rule", Ruledata("ui_game_specific_quotient_derivation_title",
                                              "ui_game_specific_quotient_derivation_content"));
    }

    Ref<Image> m_VipExpBar;
    Ref<UIText> m_NeedExpText, m_CurVipExpText, m_NexVipExpText, m_CurVipLvText, m_NextVipLvText;
    std::vector<Ref<Node>> m_HiteGos;
    Ref<Node> m_SQD;
};
LEGIONS_COMPONENT(UI_Pay_VipInfo);

}  // namespace
}  // namespace legions
