/*
 * Shows one sale of another player in detail and buys it. OnOpen keeps the sale and the callback
 * in data_ and switches between the hero and the item panel; the buttons then work on what it
 * kept. The answer to a purchase goes through saleAnswered, shared with the auction cells, and on
 * success shows the loot and calls back to the list.
 */
#include "base/log.h"
#include "goods/auction/auction_open_data.h"
#include "goods/auction/windows/ui_auction_cell.h"
#include "heroes/card_hooks.h"
#include "heroes/views/ui_hero_info_plus.h"
#include "player/cells/ui_item.h"
#include "player/rewards/loots.h"
#include "player/widgets/ui_com_res.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"

namespace legions {
namespace {

class UI_BuyDetails final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BuyHeroPne", heroPanel_);
        f.field("BuyItemPne", itemPanel_);
        f.field("ItemDetails", item_);
        f.field("look", look_);
        f.field("singlePrice", singlePrice_);
        f.field("totalPrice", totalPrice_);
        f.method("OnOpen", &UI_BuyDetails::OnOpen);
        f.method("OnButtonBuy", &UI_BuyDetails::OnButtonBuy);
        f.method("OnButtonLookHeroDetails", &UI_BuyDetails::OnButtonLookHeroDetails);
    }

private:
    void OnOpen(const BuyDetailsData& data) {
        data_ = data;
        const AuctionSellState& sale = *data.State;
        const bool isItem = sale.SellType() == cs_auction_sell_type::item;
        heroPanel_->setActive(!isItem);
        // The button appears only for a hero and when the hook is set; OnButtonLookHeroDetails
        // relies on this and calls the hook without a check.
        showIfItLeads(*look_, !isItem && CardHooks::openHeroDetails);
        itemPanel_->setActive(isItem);
        if (isItem) {
            item_->InitByItem(sale.SellItemId(), sale.SellCount());
            singlePrice_->InitByRes(E_g_res_type::diamond_real, sale.SinglePrice());
        } else {
            heroPanel_->Init(sale.SellHero());
        }
        // A hero is sold singly, so its single price is the total; for items the total covers the
        // whole count.
        totalPrice_->InitByRes(E_g_res_type::diamond_real, isItem ? sale.TotalPrice() : sale.SinglePrice());
    }

    void OnButtonLookHeroDetails() { CardHooks::openHeroDetails(data_.State->SellHero()); }

    void OnButtonBuy() {
        // Captures a copy of the callback and not the window, so the answer can be handled even
        // when the window has closed meanwhile.
        data_.State->Buy(whileWaiting([bought = data_.bought](const Verdict& verdict, const cs_rewards& rewards) {
            // A refusal has been told by saleAnswered at this point. Without rewards neither the
            // loot nor the callback runs.
            if (!saleAnswered(verdict) || RwdUtil::IsEmpty(rewards)) return;
            RwdUtil::LootRwds(rewards, true, false);
            if (bought) bought();
        }));
    }

    BuyDetailsData data_;
    Ref<UI_HeroInfoPlus> heroPanel_;
    Ref<Node> itemPanel_, look_;
    Ref<UIItem> item_;
    Ref<UI_ComRes> singlePrice_, totalPrice_;
};
LEGIONS_COMPONENT(UI_BuyDetails);

}  // namespace
}  // namespace legions
