#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/events/event.h"
#include "core/refusals/refusal.h"
#include "player/state/outcome.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

/// What one unit of some goods gives and costs.
struct Offer {
    uint8_t rewardType = 0;
    uint32_t rewardId = 0;
    uint32_t rewardNum = 0;
    E_g_res_type currency{};
    uint32_t price = 0;
};

/// Anything that the mall, a store or the purchase dialog sells. Each shop's goods derive from it.
class ShopGoods {
public:
    virtual ~ShopGoods() = default;

    virtual Offer offer() const = 0;

    /// Whether this many can be bought now, or why not: a currency that the player lacks, or the shop's own words.
    virtual Verdict mayBuy(uint32_t count) const = 0;
    virtual void purchase(uint32_t count, Answer answered) const = 0;

    // In the purchase dialog.

    /// The most that may be chosen at once; none for goods that are sold one at a time.
    virtual std::optional<uint32_t> maxCount() const { return std::nullopt; }
    virtual const char* buyButtonKey() const { return "ui_com_btn_buy"; }
    virtual bool closesDialog() const { return true; }
    /// A name under which a forced guide finds the dialog's buy button, when these goods want one of their own.
    virtual std::string guideTargetName() const { return {}; }

    /// Whether the dialog tells how many pieces the player holds and needs.
    virtual bool countsPieces() const { return false; }

    // In a list.

    virtual bool isSold() const { return false; }
    virtual bool isRare() const { return false; }
    /// A whole hero rather than his pieces, which the recruit shop marks as such.
    virtual bool isWholeHero() const { return false; }

    /// How many can still be bought; none without a limit.
    virtual std::optional<uint32_t> remaining() const { return std::nullopt; }

    /// What the player must achieve first, translated; empty for nothing.
    virtual std::string demand() const { return {}; }

    /// Whether the button of its cell looks ready.
    virtual bool looksAvailable() const { return !isSold(); }
    /// Whether the button of its cell can be tapped at all; switched off, it looks so.
    virtual bool buyButtonEnabled() const { return true; }

    /// Whether a tap on its cell opens the dialog, or why not.
    virtual Verdict mayOpen() const { return {}; }

    Event<> eventUpdate;
};

using GoodsPtr = std::shared_ptr<ShopGoods>;

/// A cell's check for goods whose dialog opens also for a currency that the player lacks, and tells that itself.
inline Verdict evenIfLacking(Verdict purchase) {
    return purchase.refused() && purchase.refusal().lackingCurrency() ? Verdict{} : purchase;
}

/// Opens "UI_ShopItemSale" to confirm a purchase.
struct BuyGoodsData : OpenData {
    GoodsPtr goods;
    uint32_t buyNum = 1;
};

/// Opens it to confirm an exchange, which `callBack` carries out.
struct ExchangeGoodsData : OpenData {
    E_g_reward_type rwdType{};
    uint16_t rwdId = 0;
    uint32_t rwdNum = 0;
    std::function<void()> callBack;
};

void openPurchaseDialog(GoodsPtr goods, uint32_t buyNum = 1);

}  // namespace legions
