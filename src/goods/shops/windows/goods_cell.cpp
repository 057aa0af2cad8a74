/*
 * Shows one piece of goods as a cell and keeps it up to date. What the offer fixes is written once
 * by show; what can change, such as the limit, the marks and the button, is written by refresh,
 * which runs again whenever the goods or the player's coins change. A tap either tells why the
 * goods cannot be had or leads to the purchase dialog.
 */
#include "goods/shops/windows/goods_cell.h"

#include "core/text/string_util.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/controls/control.h"
#include "goods/shops/store.h"
#include "player/cells/ui_item.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_com_res.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

std::string storeLimitText(const ShopGoods& goods) {
    // An unmet demand hides the count: goods with a demand and 3 left show the demand alone.
    if (std::string demand = goods.demand(); !demand.empty()) return demand;
    if (!goods.remaining()) return {};
    return StringUtil::ToLocal("ui_store_canBuyCount", *goods.remaining());
}

/// In the mall what is left of a good's limit stands under what the good demands, for both hold.
std::string mallLimitText(const ShopGoods& goods) {
    std::string text = goods.demand();
    if (!goods.remaining()) return text;
    // The line break is added only between two texts, so a good without a demand starts with its
    // count. At 0 left a text of its own replaces the number.
    if (!text.empty()) text += '\n';
    return text + (*goods.remaining() > 0 ? StringUtil::ToLocal("ui_mall_canBuyCnt", "#ffffff", *goods.remaining())
                                          : StringUtil::ToLocal("ui_mall_unEnoughCnt"));
}

std::string limitText(const ShopGoods& goods, bool inStore) {
    if (goods.isSold()) return {};
    return inStore ? storeLimitText(goods) : mallLimitText(goods);
}

}  // namespace

LEGIONS_COMPONENT(GoodsCell);

void GoodsCell::describe(Fields& f) {
    f.field("item", item_);
    f.field("price", price_);
    f.field("goodsName", name_);
    f.field("desc", desc_);
    f.field("limit", limit_);
    f.field("BtnBuy", buy_);
    f.field("sold", sold_);
    f.field("rare", rare_);
    f.field("wholeHero", wholeHero_);
    f.field("fullCardEffect", fullCardEffect_);
    f.method("OnClick", &GoodsCell::OnClick);
}

void GoodsCell::showInStore(GoodsPtr goods) {
    // Set before show, whose refresh already chooses the limit's wording by it.
    inStore_ = true;
    show(std::move(goods));
}

void GoodsCell::show(GoodsPtr goods) {
    goods_ = std::move(goods);
    const Offer offer = goods_->offer();
    item_->InitByReward(offer.rewardType, offer.rewardId, offer.rewardNum);
    name_->setText(RwdUtil::GetName(offer.rewardType, offer.rewardId));
    // The first line alone: a hero's further lines, his figures, do not fit the cell.
    const std::string desc = RwdUtil::GetDesc(offer.rewardType, offer.rewardId);
    // Without a line break find returns npos, and substr then keeps the whole text.
    desc_->setText(desc.substr(0, desc.find('\n')));
    price_->InitByRes(offer.currency, offer.price);
    // A cell can be given other goods later. Without this it would still refresh for the former
    // ones, and once more per coin change with every call.
    listening_.cancelOwned();
    goods_->eventUpdate.subscribe(&listening_, [this] { refresh(); });
    PlayerState::current().eventPlayerCoinUpdate.subscribe(&listening_, [this] { refresh(); });
    refresh();
}

void GoodsCell::refresh() {
    limit_->setText(limitText(*goods_, inStore_));
    sold_->setActive(goods_->isSold());
    rare_->setActive(goods_->isRare());
    wholeHero_->setActive(goods_->isWholeHero());
    fullCardEffect_->setActive(goods_->isWholeHero());
    // Grey and disabled are separate: sold goods in a store look grey by default but still take
    // the tap, so that OnClick can tell they are sold out.
    buy_->get<Graphic>().setGrey(!goods_->looksAvailable());
    buy_->get<Button>().setInteractable(goods_->buyButtonEnabled());
}

void GoodsCell::OnClick() {
    // Tested before mayOpen, so a sold item in a store gets the store's words rather than the
    // shop's own refusal.
    if (inStore_ && goods_->isSold()) return tell(Refusal(storeWords, std::string("ui_store_item_soldout")));
    if (allowed(goods_->mayOpen())) openPurchaseDialog(goods_);
}

}  // namespace legions
