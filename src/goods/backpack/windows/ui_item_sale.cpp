/*
 * Sells a chosen number of one item. OnOpen() finds the item by the id in the open record and
 * gives the count widget the held count as its upper limit; the widget's callback keeps the total
 * price in step. OnButtonOK() sends the count chosen at that moment, and the answer closes the
 * window and shows what was paid.
 */
#include "goods/backpack/windows/ui_item_sale.h"

#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/widgets/ui_com_num_chg.h"
#include "player/widgets/ui_com_res.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

Items& items() {
    return PlayerState::current().feature<Items>();
}

class UI_ItemSale final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemInfo", itemInfo_);
        f.field("CountChg", countChg_);
        f.field("SinglePrice", singlePrice_);
        f.field("TotalPrice", totalPrice_);
        f.method("OnOpen", &UI_ItemSale::OnOpen);
        f.method("OnButtonOK", &UI_ItemSale::OnButtonOK);
    }

private:
    void OnOpen(const ItemSaleData& data) {
        item_ = items().at(data.Id);
        const g_item& row = item_->item();
        itemInfo_->InitByItem(*item_);
        singlePrice_->InitByRes(row.sell_res_type, row.sell_res_value);
        // The callback keeps a reference to the item's row, so the row must outlive the widget's
        // use of it. At a price of 5, a count of 3 shows 15.
        countChg_->pickUpTo(item_->count(), [this, &row](uint32_t count) {
            totalPrice_->InitByRes(row.sell_res_type, row.sell_res_value * count);
        });
    }

    void OnButtonOK() {
        const std::vector<cs_item> sale{{item_->id(), countChg_->CurNum()}};
        items().SellItems(sale, whileWaiting(onSuccess([self = keep(this)](const cs_rewards& price) {
                              if (RwdUtil::IsEmpty(price)) return;
                              // The window may be gone when the answer comes. Closing is then
                              // skipped, as it could hit another window, but the loot is still
                              // shown.
                              if (self) UIWindowMgr::close();
                              RwdUtil::LootRwds(price);
                          })));
    }

    Ref<UIItem> itemInfo_;
    Ref<UIComNumChg> countChg_;
    Ref<UI_ComRes> singlePrice_, totalPrice_;
    ItemPtr item_;
};
LEGIONS_COMPONENT(UI_ItemSale);

}  // namespace
}  // namespace legions
