/*
 * Draws one slot of a list of sales and carries out what a tap on it means. The static fill hands
 * each cell its owner's callbacks and its slot, and Initialize turns on the panel for the slot's
 * type. From then on the cell follows its sale through OnStatusUpdate and through the timers
 * polled in lateUpdate, and either redraws itself or asks the owner to reload. A tap leads to
 * settleSale for the player's own sales or to the purchase window for those of others, and
 * saleAnswered turns the verdicts of both into messages.
 */
#include "goods/auction/windows/ui_auction_cell.h"

#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "goods/auction/auction_open_data.h"
#include "goods/auction/auction_state.h"
#include "goods/auction/auction_words.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/widgets/ui_com_res.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/ui_list_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Sale = AuctionSellState;
using Status = cs_auction_sell_goods_status;
using StringUtil::ToLocal;

constexpr E_g_res_type kCurrency = E_g_res_type::diamond_real;

/// Asks, requests (the state checks again, as the sale may have changed meanwhile), and shows what came back.
void settleSale(const SalePtr& sale, const char* question, void (Sale::*action)(VerdictWith<cs_rewards>) const,
                bool sceneEvent) {
    // Captures by value, as the box is answered after settleSale has returned; the copied SalePtr
    // still refers to the sale even if the cell shows another by then.
    const auto answered = [=](bool yes) {
        if (!yes) return;
        std::invoke(action, sale, whileWaiting([sceneEvent](const Verdict& verdict, const cs_rewards& rewards) {
                        // The order matters: saleAnswered also tells a refusal, so it has to run
                        // before the rewards are looked at. Success without rewards shows nothing.
                        if (saleAnswered(verdict) && !RwdUtil::IsEmpty(rewards))
                            RwdUtil::LootRwds(rewards, true, sceneEvent);
                    }));
    };
    UIDlgMgr::messageBoxYN(answered, question);
}

}  // namespace

// Looks at the refusal only after refused() holds. The error auction_invalid gets the auction's
// own text, and other verdicts go to allowed, which decides and tells.
bool saleAnswered(const Verdict& verdict) {
    // A sale that has gone meanwhile is told as such, whichever request found it gone.
    if (verdict.refused() && verdict.refusal().error() == cs_error::auction_invalid) {
        tell(Refusal(auctionTexts, std::string("ui_failTips_not_have_auction_sell")), FailureAs::Box);
        return false;
    }
    return allowed(verdict, FailureAs::Box);
}

void UI_AuctionCell::fill(UIListContainer& list, const std::vector<AuctionCellData>& slots,
                          const AuctionCellOwner& owner) {
    size_t place = 0;
    list.fill<UI_AuctionCell>(slots, [&](UI_AuctionCell& cell, const AuctionCellData& slot) {
        // The owner goes in before Initialize, which reads fillSlot to decide on the plus sign.
        cell.owner_ = owner;
        // Goes through the four patterns in turn: cells 0 to 3 get patterns 0 to 3, and cell 4
        // starts again at 0.
        cell.deco_->setSprite(cell.patterns_[place++ % cell.patterns_.size()]);
        cell.Initialize(slot);
    });
}

void UI_AuctionCell::describe(Fields& f) {
    f.field("CommonPne", commonPne_);
    f.field("EmptyPne", emptyPne_);
    f.field("EmptyPlus", emptyPlus_);
    f.field("LockPne", lockPne_);
    f.field("CDPanel", cdPanel_);
    f.field("CDTips", cdTips_);
    f.field("NormalClock", clock_);
    f.field("remaining", remaining_);
    f.field("ItemName", itemName_);
    f.field("ItemCellLoader", item_);
    f.field("UnlockLevel", unlockLevel_);
    f.field("OvertimePne", overtimePne_);
    f.field("SaleSuccessPne", saleSuccessPne_);
    f.field("MineSalingPne", mineSalingPne_);
    f.field("SalingPne", salingPne_);
    f.field("MineSalePriceLoader", minePrice_);
    f.field("MineFeePriceLoader", mineFee_);
    f.field("MineTotalPriceLoader", mineProceeds_);
    f.field("MineSaleSuccessResLoader", soldProceeds_);
    f.field("SalingResLoader", price_);
    f.field("OvertimeResLoader", overtimePrice_);
    f.field("SurchargeText", surchargeText_);
    f.field("Deco", deco_);
    f.field("patternOne", patterns_[0]);
    f.field("patternTwo", patterns_[1]);
    f.field("patternThree", patterns_[2]);
    f.field("patternFour", patterns_[3]);
    f.method("OnButtonClick", &UI_AuctionCell::OnButtonClick);
}

// Cells are used again for other slots, so each panel is set on or off explicitly. The new data
// has to be in place before TryListen and RefreshInfo, since Appear and RefreshInfo take the sale
// from data_.
void UI_AuctionCell::Initialize(AuctionCellData data) {
    TryClear();
    MarkBeReady();
    data_ = std::move(data);
    emptyPne_->setActive(data_.Type == AuctionCellType::Empty);
    // A free slot that nothing fills from here shows no sign to tap it.
    emptyPlus_->setActive(owner_.fillSlot != nullptr);
    lockPne_->setActive(data_.Type == AuctionCellType::Lock);
    commonPne_->setActive(data_.Type == AuctionCellType::Normal);
    cdPanel_->setActive(data_.Type == AuctionCellType::CD);
    unlockLevel_->setText(ToLocal("ui_acutioncell_unlockviplevel", data_.UnlockLevel));
    TryListen();
    if (data_.Type == AuctionCellType::Normal) RefreshInfo();
}

void UI_AuctionCell::Appear() {
    EventBehaviour::Appear();
    // Empty and locked slots have no sale to listen to.
    if (data_.State) listen(data_.State->OnStatusUpdate, &UI_AuctionCell::OnUpdate);
}

void UI_AuctionCell::lateUpdate() {
    if (data_.Type == AuctionCellType::CD) {
        cdTips_->setText(ToLocal("ui_auctioncell_cdtips", data_.State->CDTimer().remainStr()));
        // The end of the cooling time is noticed by polling here, and is then handled like a
        // change of status.
        if (data_.State->CDTimer().isTimeout()) OnUpdate();
    } else if (data_.Type == AuctionCellType::Normal && clock_->activeSelf()) {
        remaining_->setText(data_.State->timer().remainStr());
        // RefreshInfo hides the clock once the status is no longer sell, which closes this branch,
        // so the redraw does not repeat each frame.
        if (data_.State->Status() != Status::sell) RefreshInfo();
    }
}

void UI_AuctionCell::OnUpdate() {
    // A sale of another player is redrawn in place. A change to an own sale can alter which slots
    // the list holds, so the whole list is built again.
    if (!data_.State->IsMineSell()) return RefreshInfo();
    // A copy, because reloading gives this cell its owner anew.
    const auto reload = owner_.reload;
    reload();
}

// Needs a slot with a sale, as data_.State is read without a check here and in the two methods it
// calls.
void UI_AuctionCell::RefreshInfo() {
    showGoods();
    showPrices();
    clock_->setActive(data_.State->Status() == Status::sell);
    remaining_->setText(data_.State->timer().remainStr());
}

void UI_AuctionCell::showGoods() {
    const Sale& sale = *data_.State;
    // An item sale is described by id and count, a hero sale by the hero itself, which has to be
    // present because it is dereferenced at once.
    if (sale.SellType() == cs_auction_sell_type::item) {
        item_->InitByItem(sale.SellItemId(), sale.SellCount());
        itemName_->setText(ToLocal(RwdUtil::GetName(E_g_reward_type::item, sale.SellItemId())));
    } else {
        const HeroState& hero = *sale.SellHero();
        item_->InitByHero(hero.hero_id(), hero.level(), hero.stage(), true);
        itemName_->setText(ToLocal(hero.heroStat().name1));
    }
    surchargeText_->setActive(sale.SellType() == cs_auction_sell_type::hero && sale.NeedExtra());
    surchargeText_->setText("+" + std::to_string(sale.surcharge()));
}

// Shows at most one of the four price panels: one for the sales of others, whatever their status,
// and one each for an own sale that is running, bought or timed out. In another status an own sale
// shows none.
void UI_AuctionCell::showPrices() {
    const Sale& sale = *data_.State;
    const auto mineWith = [&](Status status) { return sale.IsMineSell() && sale.Status() == status; };
    salingPne_->setActive(!sale.IsMineSell());
    mineSalingPne_->setActive(mineWith(Status::sell));
    saleSuccessPne_->setActive(mineWith(Status::bought));
    overtimePne_->setActive(mineWith(Status::time_out));
    // The counters are filled on hidden panels as well, so no number from the cell's former sale
    // stays behind.
    for (const auto& counter : {price_, minePrice_, overtimePrice_}) counter->InitByRes(kCurrency, sale.TotalPrice());
    for (const auto& counter : {mineProceeds_, soldProceeds_}) counter->InitByRes(kCurrency, sale.proceeds());
    mineFee_->InitByRes(kCurrency, sale.fee());
}

void UI_AuctionCell::OnButtonClick() {
    if (data_.Type == AuctionCellType::Empty) {
        // The selling tab sets no fillSlot for items, and calling an empty std::function would
        // throw.
        if (owner_.fillSlot) owner_.fillSlot();
        return;
    }
    // Locked and cooling slots do not react to a tap.
    if (data_.Type != AuctionCellType::Normal) return;
    const SalePtr& sale = data_.State;
    switch (sale->Status()) {
        case Status::sell:
            if (!sale->IsMineSell()) return openPurchase();
            return settleSale(sale, "ui_auction_revoke", &Sale::Revoke, true);
        case Status::bought: return settleSale(sale, "ui_auction_getDiamond", &Sale::GetReward, false);
        case Status::time_out:
            // The seller gets the goods back, while another player is told that the sale has run
            // out and sees the list loaded again.
            if (sale->IsMineSell()) return settleSale(sale, "ui_auction_gettimerout", &Sale::ReveiveTimeOutGoods, true);
            UIDlgMgr::messageBox({}, "ui_failTips_auction_timeout");
            return owner_.reload();
    }
}

void UI_AuctionCell::openPurchase() const {
    if (!AuctionState::current().mayTrade()) return UIDlgMgr::messageBox({}, "ui_failTips_auction_not_lock");
    BuyDetailsData data;
    data.State = data_.State;
    // Hands the list's reload to the purchase window, so that the list is asked for again after a
    // purchase.
    data.bought = owner_.reload;
    UIWindowMgr::open("UI_BuyDetails", data);
}

LEGIONS_COMPONENT(UI_AuctionCell);

}  // namespace legions
