/*
 * Fills the selling tab with the player's sales and starts the sale of a hero. UpdateList rebuilds
 * the slots from AuctionState whenever a sale comes or goes, VIP experience changes, the kind is
 * switched or a cell asks for a reload. A tap on a free hero slot runs through the hero picker and
 * a request for a recommended price to the window UI_SaleDetails, which makes the offer.
 */
#include "goods/auction/auction_open_data.h"
#include "goods/auction/auction_state.h"
#include "goods/auction/windows/ui_auction_cell.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/hero_state.h"
#include "heroes/picker/select_options.h"
#include "player/pay/pay_records.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using SellType = cs_auction_sell_type;

/// The first VIP level that has this many slots.
uint8_t levelWithSlots(size_t count) {
    // Takes the first match in table order, which is the lowest level as long as the slots grow
    // with the rows. With 2, 2 and 4 slots at levels 0, 1 and 2, a count of 3 gives level 2. If no
    // row has enough, the result is 0.
    for (const g_vip& row : g_vip_k) {
        if (row.auction_cell_cnt >= count) return row.level;
    }
    return 0;
}

// The recommended price is the starting value of the offer, so the window opens only after the
// server has answered. The count is left out here, as UI_SaleDetails sets it to 1 for a hero.
void offerHero(uint64_t guid) {
    AuctionState::RecommendPirce(guid, whileWaiting(onSuccess([guid](const cs_ulong& price) {
                                     SaleDetailsData data;
                                     data.SubmitData = {.sell_type = SellType::hero,
                                                        .sell_hero = guid,
                                                        .single_price = static_cast<uint32_t>(price.ul)};
                                     UIWindowMgr::open("UI_SaleDetails", data);
                                 })));
}

/// The auction window's selling tab: the player's sales, then the free slots, then the locked ones.
class UI_MineSale final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("AuctionCellContainer", cells_);
        f.field("CurSaleNum", curSaleNum_);
        f.field("MaxSaleNum", maxSaleNum_);
        f.field("kinds", kinds_);
    }

private:
    void onStart() override {
        AuctionState& auction = AuctionState::current();
        auction.OnMineSellAdd.subscribe(this, [this](const SalePtr&) { UpdateList(); });
        auction.OnMineSellDel.subscribe(this, [this](const SalePtr&) { UpdateList(); });
        // The number of unlocked slots hangs on the VIP level, so it can grow while the tab is
        // open.
        ps().feature<PayRecords>().eventVipExpUpdate.subscribe(this, [this](uint32_t) { UpdateList(); });
        kinds_->showTabs({{"ui_auction_tab_heroes", nullptr, [this] { showKind(SellType::hero); }},
                          {"ui_auction_tab_items", nullptr, [this] { showKind(SellType::item); }}});
    }

    void showKind(SellType type) {
        curType_ = type;
        UpdateList();
    }

    void UpdateList() {
        const AuctionState& auction = AuctionState::current();
        std::vector<AuctionCellData> slots;
        for (const auto& [guid, sale] : auction.MineSellStates()) {
            // A cooling sale is listed under both kinds, because heroes and items share one count
            // of slots. Others appear under their own kind until their reward has been collected.
            if (sale->InCD() || (sale->SellType() == curType_ && !sale->IsGotReward())) slots.emplace_back(sale);
        }
        const bool heroes = curType_ == SellType::hero;
        const size_t unlocked = heroes ? auction.UnlockHeroCount() : auction.UnlockItemCount();
        const size_t most = heroes ? AuctionState::MaxHeroSellCount() : AuctionState::MaxItemSellCount();
        // Read before the padding below, while the list still holds sales alone. With 3 sales, 5
        // unlocked slots and 8 at most, this shows 3, then 2 free slots follow, and 3 locked ones
        // that name the levels for 6, 7 and 8 slots.
        curSaleNum_->setText(std::to_string(slots.size()));
        maxSaleNum_->setText(std::to_string(unlocked));
        while (slots.size() < unlocked) slots.emplace_back(AuctionCellType::Empty);
        while (slots.size() < most) slots.emplace_back(levelWithSlots(slots.size() + 1));
        // Items are not put up for sale from this panel: their free slots only count.
        const std::function<void()> fillSlot = heroes ? [this] { PutAwaySomeItem(); } : std::function<void()>();
        UI_AuctionCell::fill(*cells_, slots, {[this] { UpdateList(); }, fillSlot});
    }

    void PutAwaySomeItem() const {
        SelectOptions options(SeMode::SingleSelect);
        options.Filter = [](const HeroPtr& hero) {
            // The null test comes first because the rest dereferences the hero. HeroTraining
            // decides with CanBeDestroy whether the hero may be given away.
            return hero && hero->isNormal() && hero->growth<HeroTraining>().CanBeDestroy();
        };
        options.SelectedCallback = SeResultSingle<HeroPtr>([](const HeroPtr& hero) {
            // The picker can answer without a hero, and then nothing is offered.
            if (hero) offerHero(hero->hero_guid());
        });
        UIWindowMgr::open("UI_HeroSelect", options);
    }

    // The kind on show; UpdateList reads it, so showKind sets it first.
    SellType curType_ = SellType::hero;
    Ref<UIListContainer> cells_;
    Ref<UIToggleContainer> kinds_;
    Ref<UIText> curSaleNum_, maxSaleNum_;
};
LEGIONS_COMPONENT(UI_MineSale);

}  // namespace
}  // namespace legions
