/*
 * Runs one confirmation dialog for two uses: buying goods, where a chosen count sets the total,
 * and an exchange, where a callback does the work. Two openers share the name OnOpen, one for
 * either kind of data, and confirm tells the uses apart by whether goods_ is set. A purchase shows
 * its loot only after a successful answer, while an exchange runs its callback and closes at once.
 */
#include "goods/goods_targets.h"
#include "goods/shops/shop_goods.h"
#include "player/cells/ui_item.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_num_chg.h"
#include "player/widgets/ui_com_res.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Confirms every purchase of the mall and the shops; its template is "UI_ShopItemSale".
class UI_BuyMoreItem final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("itemDetails", itemDetails_);
        f.field("PricePne", pricePanel_);
        f.field("totalPanel", totalPanel_);
        f.field("price", price_);
        f.field("totalprice", total_);
        f.field("CountNumChg", countPicker_);
        f.field("PiecesNum", pieces_);
        f.field("BuyBtn", buyButton_);
        f.field("BuyBtnName", buyButtonName_);
        f.method("OnOpen", &UI_BuyMoreItem::openForPurchase);
        f.method("OnOpen", &UI_BuyMoreItem::openForExchange);
        f.method("confirm", &UI_BuyMoreItem::confirm);
    }

private:
    void onCreate() override { buyButton_->setName(forceGuide::getName_ShopItemSale_Buy()); }

    void openForPurchase(const BuyGoodsData& data) {
        goods_ = data.goods;
        // Goods without a guide name leave the button's present name in place.
        if (const std::string name = goods_->guideTargetName(); !name.empty()) buyButton_->setName(name);
        const Offer offer = goods_->offer();
        const std::optional<uint32_t> most = goods_->maxCount();
        itemDetails_->InitByReward(offer.rewardType, offer.rewardId, offer.rewardNum);
        price_->InitByRes(offer.currency, offer.price);
        buyButtonName_->setText(goods_->buyButtonKey());
        pricePanel_->setActive(most.has_value());
        // The piece count is looked up among the player's items, so it needs a reward of the item
        // type as well as goods that count pieces.
        if (goods_->countsPieces() && offer.rewardType == E_g_reward_type::item)
            showPieces(static_cast<uint16_t>(offer.rewardId));
        // Goods without a maximum are bought singly: the count is 1 whatever buyNum says, and the
        // picker is never set up.
        setCurNum(most ? data.buyNum : 1);
        if (!most) return;
        countPicker_->OnNumChange = [this] { setCurNum(countPicker_->CurNum()); };
        // The bound is raised to the requested count where needed: with a maximum of 3 and a
        // buyNum of 5 it is 5, so the picker does not start above its own limit.
        countPicker_->Initialize(curNum_, 1, std::max(*most, curNum_), 1);
    }

    void openForExchange(const ExchangeGoodsData& data) {
        exchange_ = data.callBack;
        itemDetails_->InitByReward(data.rwdType, data.rwdId, data.rwdNum);
        buyButtonName_->setText("ui_com_exchange");
        pricePanel_->setActive(false);
        totalPanel_->setActive(false);
    }

    void showPieces(uint16_t itemId) {
        const ItemState& item = *ps().feature<Items>().at(itemId);
        pieces_->setActive(true);
        pieces_->format(item.compoundNeedCnt() != 0 ? "ui_shopItemNeedNum" : "ui_shopItemHeldNum", item.count(),
                        item.compoundNeedCnt());
    }

    void setCurNum(uint32_t count) {
        curNum_ = count;
        const Offer offer = goods_->offer();
        // Multiplied in 64 bits and then capped: 100000 at a price of 50000 is 5000000000, which
        // would wrap in 32 bits and is shown as 4294967295.
        total_->InitByRes(offer.currency,
                          static_cast<uint32_t>(std::min<uint64_t>(uint64_t{count} * offer.price, UINT32_MAX)));
    }

    void confirm() {
        if (!goods_) {
            if (exchange_) exchange_();
            return UIWindowMgr::close();
        }
        // The count is copied at the press, so the loot shown matches what was requested even if
        // curNum_ changes before the answer.
        goods_->purchase(curNum_,
                         whileWaiting(onSuccess([self = keep(this), count = curNum_] { self->showPurchase(count); })));
    }

    void showPurchase(uint32_t count) {
        const Offer offer = goods_->offer();
        // The close call names no window, so it is made only while this one is on top; otherwise
        // it could close another.
        if (goods_->closesDialog() && UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
        RwdUtil::LootRwds(RwdUtil::RwdInfo2CSRwds(offer.rewardType, offer.rewardId, count * offer.rewardNum));
    }

    Ref<UIItem> itemDetails_;
    Ref<Node> pricePanel_, totalPanel_, buyButton_;
    Ref<UI_ComRes> price_, total_;
    Ref<UIComNumChg> countPicker_;
    Ref<UIText> pieces_, buyButtonName_;
    GoodsPtr goods_;
    std::function<void()> exchange_;
    // The count that the total shows and that confirm buys; it is changed only through setCurNum,
    // which keeps the two in step.
    uint32_t curNum_ = 1;
};
LEGIONS_COMPONENT(UI_BuyMoreItem);

}  // namespace
}  // namespace legions
