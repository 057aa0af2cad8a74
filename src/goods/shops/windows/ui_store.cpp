#include <algorithm>

#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "goods/shops/store.h"
#include "goods/shops/windows/goods_cell.h"
#include "goods/shops/windows/store_groups.h"
#include "player/items/item_hooks.h"
#include "player/items/items.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/effects/ui_count_down.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The countdown to a shop's renewal, and the button that renews it now.
class UI_Store_RefreshTimer final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("countDownDesc", countDownDesc_);
        f.field("RemainCountdown", countdown_);
        f.field("refreshTimes", times_);
        f.field("BtnRefresh", button_);
        f.field("costIcon", costIcon_);
        f.field("cost", cost_);
        f.field("canClick", canClick_);
        f.field("noClick", noClick_);
        f.method("OnButtonClick", &UI_Store_RefreshTimer::OnButtonClick);
    }

    void InitByType(const RefreshableShop& shop) {
        shop_ = &shop;
        // A change of currency asks again for a renewal that the shop refused at the end of its countdown.
        ps().eventPlayerCoinUpdate.replace(this, [this] { renewedAt_.reset(); });
        setActive(true);
        countDownDesc_->setText(shop.countdownKey());
        countdown_->SetTimeMode(UICountDown::TimeMode::Full);
        countdown_->SetEnable(true);
        RefreshUI();
        countdown_->refresh();
    }

private:
    void update() override {
        RefreshUI();
        if (renewing_ || !shop_->timer().isTimeout()) return;
        // Once for each period, so that a refused renewal is not asked for again and again.
        if (std::exchange(renewedAt_, shop_->timer().endTS()) == shop_->timer().endTS()) return;
        // When the merchant has left, every window closes, his among them.
        if (shop_->leavesWhenOver()) return UIWindowMgr::closeAll();
        renewing_ = true;
        shop_->renew(whileWaiting([self = Ref<UI_Store_RefreshTimer>(this)](const Verdict& verdict) {
            if (self) self->renewing_ = false;
            allowed(verdict);
        }));
    }

    void RefreshUI() {
        const int left = std::max(shop_->RefreshTimesMax() - shop_->RefreshTimesCurrent(), 0);
        const uint16_t item = StoreUtil::RefShopItemNeed();
        const uint32_t held = ps().feature<Items>().count(item);
        countdown_->UpdateRemain(shop_->timer().remain());
        times_->format("ui_store_refreshTimes",
                       formatText("<color={0}>{1}</color>", left > 0 ? "#8ee07a" : "#cc3335", left),
                       shop_->RefreshTimesMax());
        canClick_->setActive(left > 0);
        noClick_->setActive(left == 0);
        costIcon_->setSprite(
            Sprite::named(held > 0 ? g_item_k.at(item).icon : g_res_type_k.at(shop_->refreshNeedResType()).icon));
        cost_->setText(held > 0 ? "1/" + std::to_string(held) : std::to_string(shop_->refreshNeedRes()));
        button_->setGrey(left == 0 || (held == 0 && !ps().isEnoughResource(shop_->refreshNeedResType(),
                                                                           shop_->refreshNeedRes(), true)));
    }

    /// The shop checks and tells its refusals; the window only offers first to pay a lacking currency otherwise.
    void OnButtonClick() {
        const auto request = whileAlive(this, [this] { shop_->refresh(whileWaiting(onSuccess([] {}))); });
        if (shop_->canRefresh() != ShopRefreshError::NotEnoughResource) return request();
        UITools::TryCostByDiamondReal(request, DlgTypeWithIgnore::refreshShop_diamondReal, shop_->refreshNeedResType(),
                                      shop_->refreshNeedRes());
    }

    Ref<UIText> countDownDesc_, times_, cost_;
    Ref<UICountDown> countdown_;
    Ref<Image> button_, costIcon_;
    Ref<Node> canClick_, noClick_;
    const RefreshableShop* shop_ = nullptr;
    /// The end of the countdown whose renewal was asked for.
    std::optional<uint32_t> renewedAt_;
    /// A renewal's answer is awaited.
    bool renewing_ = false;
};
LEGIONS_COMPONENT(UI_Store_RefreshTimer);

/// The one window of all shops but the mall. Most shops show one group of goods; the climb shop three, which its
/// buttons choose.
class UI_Store final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("title", title_);
        f.field("currencies", currencies_);
        f.field("notice", notice_);
        f.field("m_ResGo_Button", resGo_);
        f.field("CurResLoader", resGoCount_);
        f.field("m_halfGroup", halfGroup_);
        f.field("m_EquipStoreType", equipStoreType_);
        f.field("m_ClimbButtons", climbButtons_);
        f.field("m_fullGroups", fullGroups_);
        f.field("m_fullPageGroup", fullPageGroup_);
        f.field("RefreshTimer", refreshTimer_);
        f.method("OnOpen", &UI_Store::OnOpen);
        f.method("OnResGoClick", &UI_Store::OnResGoClick);
    }

private:
    void OnOpen(const StoreData& data) {
        title_->setTranslateText(StringUtil::FuncName(data.type));
        store_ = StoreKind::storeOf(ps(), data.type);
        if (store_) showStore();
        showCurrencies(data.type);
    }

    void showStore() {
        if (const Ref<UI_FullScreenWindow> frame = node().find<UI_FullScreenWindow>()) {
            const std::optional<HelpText> help = store_->help();
            frame->InitHelpButton(help.has_value(), help.value_or(HelpText{}));
        }
        notice_->setActive(!store_->noticeKey().empty());
        if (notice_->node().activeSelf()) notice_->setText(store_->noticeKey());
        resGoType_ = store_->sourcedCurrency();
        resGo_->setActive(resGoType_.has_value());
        if (resGoType_) resGoCount_->InitByMySelf(*resGoType_);
        if (store_->refreshable()) refreshTimer_->InitByType(*store_->refreshable());
        store_->eventGoodsChanged.subscribe(this, &UI_Store::SetGroupByType);
        SetGroupByType();
    }

    /// Money and diamonds, but not in the climb shop, which shows only what its goods cost; then the goods'
    /// currencies in front, but for the one that has a counter of its own.
    void showCurrencies(E_g_function type) {
        if (type != E_g_function::store_equip) {
            for (const E_g_res_type each : {E_g_res_type::money, E_g_res_type::diamond, E_g_res_type::diamond_real})
                currencies_->Add(each, each == E_g_res_type::diamond_real);
        }
        for (const Store::Group& group : groups_) {
            for (const GoodsPtr& goods : group.goods) {
                const E_g_res_type currency = goods->offer().currency;
                if (currency != resGoType_) currencies_->AddToFirst(currency, false);
            }
        }
        currencies_->Show();
    }

    void SetGroupByType() {
        groups_ = store_->groups();
        // Groups of their own type are chosen by buttons; a plain one fills the one grid.
        const bool chosen = std::ranges::any_of(
            groups_, [](const Store::Group& group) { return group.type != UIStoreGroupType::None; });
        halfGroup_->node().setActive(!chosen);
        equipStoreType_->setActive(chosen);
        if (!chosen) {
            halfGroup_->Init(groups_.empty() ? Store::Group{} : groups_.front());
            return nameGuideTarget(halfGroup_->firstCell());
        }
        const auto groups = fillCells(*fullGroups_, *fullPageGroup_, groups_, &UI_Store_Group::Init);
        climbButtons_->InitStoreClimbToggles(groups);
    }

    /// A forced guide finds the buy button of the first goods by a name of its own.
    void nameGuideTarget(const Ref<GoodsCell>& first) const {
        const std::string guided = store_->firstCellGuideTarget();
        if (guided.empty() || !first) return;
        if (const Ref<Node> buy = first->node().findDescendant("BtnBuy")) buy->setName(guided);
    }

    void OnResGoClick() { ItemHooks::openSourceTrace(E_g_trace_type::resource, idOf(*resGoType_)); }

    Ref<UIText> title_, notice_;
    Ref<UI_PlayerState> currencies_;
    Ref<Node> resGo_, equipStoreType_, fullGroups_;
    Ref<UI_ComRes> resGoCount_;
    Ref<UI_Store_Group> halfGroup_, fullPageGroup_;
    Ref<UI_Store_ClimbButtons> climbButtons_;
    Ref<UI_Store_RefreshTimer> refreshTimer_;
    Store* store_ = nullptr;
    std::vector<Store::Group> groups_;
    std::optional<E_g_res_type> resGoType_;
};
LEGIONS_COMPONENT(UI_Store);

}  // namespace
}  // namespace legions
