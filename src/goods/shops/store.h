#pragma once

#include <optional>
#include <vector>

#include "core/time/server_timer.h"
#include "goods/shops/shop_goods.h"
#include "player/state/outcome.h"
#include "ui/windows/ui_help_button.h"

namespace legions {

class PlayerState;

LEGIONS_ENUM(ShopRefreshError, int, NotEnoughTimes, NotEnoughResource, NotEnoughAllianceFunds, OK);
LEGIONS_ENUM(ShopItemCanBuy, int, Ok, AlreadyBought, NotEnoughTimes, NotEnoughDemand, NotEnoughResources,
             NotEnoughAllianceFunds);
/// The groups of the climb shop, one for each colour of equipment, which three buttons choose; `None` for the one
/// group of every other shop.
LEGIONS_ENUM(UIStoreGroupType, int, None, Climb_Blue, CLimb_Pruple, Climb_Orange);

/// A shop whose goods the server renews, by itself after a while and on request.
class RefreshableShop {
public:
    virtual const ServerTimer& timer() const = 0;
    virtual const char* countdownKey() const { return "ui_store_nextRefresTime"; }
    virtual uint8_t RefreshTimesCurrent() const = 0;
    virtual uint8_t RefreshTimesMax() const = 0;
    virtual E_g_res_type refreshNeedResType() const = 0;
    virtual uint32_t refreshNeedRes() const;

    virtual ShopRefreshError canRefresh() const = 0;
    virtual void refresh(Answer answered) const = 0;

    /// When the timer has run out.
    virtual void renew(Answer answered) const { refresh(std::move(answered)); }
    /// Whether the shop is gone when its timer has run out, instead of being renewed.
    virtual bool leavesWhenOver() const { return false; }

protected:
    ~RefreshableShop() = default;
};

/// What the store window shows for one function.
class Store {
public:
    struct Group {
        std::string titleKey;  ///< The caption of the button that chooses it.
        std::vector<GoodsPtr> goods;
        UIStoreGroupType type = UIStoreGroupType::None;
    };

    virtual std::vector<Group> groups() const = 0;

    /// Null for a shop that is never renewed.
    virtual const RefreshableShop* refreshable() const { return nullptr; }

    /// The key of a line above the goods; empty for none.
    virtual std::string noticeKey() const { return {}; }

    /// The name under which a forced guide finds the buy button of the first goods; empty for none.
    virtual std::string firstCellGuideTarget() const { return {}; }

    /// A currency that the shop's goods cost, shown apart on a counter that leads to where it is obtained; none for
    /// a shop that shows its currencies on the bar alone.
    virtual std::optional<E_g_res_type> sourcedCurrency() const { return std::nullopt; }

    /// The rules that the window's help button tells; none hides the button.
    virtual std::optional<HelpText> help() const { return std::nullopt; }

    /// The goods have been replaced.
    Event<> eventGoodsChanged;

protected:
    ~Store() = default;
};

/// Makes a function open the store window on a shop, as a static object in the shop's own file.
class StoreKind {
public:
    using Find = Store& (*)(PlayerState&);
    /// Whether the store may open now; it tells why not itself.
    using MayOpen = bool (*)();

    StoreKind(E_g_function function, Find find, MayOpen mayOpen = nullptr);

    /// Null for a function that is no store.
    static Store* storeOf(PlayerState& player, E_g_function function);
};

/// Opens "UI_Store".
struct StoreData : OpenData {
    E_g_function type = E_g_function::store_equip;
};

/// What the store window tells of a tap on goods that cannot be had, named whole: "ui_store_item_soldout", and the
/// climb shop's "ui_store_climb_message_needRank".
inline constexpr RefusalWords storeWords{""};

/// The refusals of a paid refresh, of every shop.
inline constexpr RefusalWords shopRefreshWords{"ui_failTips_shopRefresh_"};

/// A paid refresh's check in words; no refresh left is told as "ui_failTips_unEnough_refreshTime". One refused for
/// the currency alone still goes ahead where the player may pay otherwise, as its window has offered.
Verdict refreshVerdict(ShopRefreshError check, bool paysOtherwise);

namespace StoreUtil {

/// One of this item pays for a refresh.
uint16_t RefShopItemNeed();

/// Each refresh of the day costs more than the last.
uint32_t RefShopNeedResNum(uint8_t used);

}  // namespace StoreUtil
}  // namespace legions
