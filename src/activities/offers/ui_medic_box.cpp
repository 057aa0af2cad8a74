// The medic box: sold for money for as long as its timer runs, from its own button on the top bar and after the
// guided battle that brings it.
#include "activities/offers/limit_time_boxes.h"
#include "platform/sdk/for_sdk.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/pay/price_text.h"
#include "player/state/util_behaviour.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "town/main_screen/top_buttons.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/open_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Box = E_g_limit_time_box;

// Null while the box is not on offer. The top bar's button takes both its visibility and its
// caption from this lookup.
std::shared_ptr<LimitTimeBox> medicBox(const PlayerState& player) {
    return player.feature<LimitTimeBoxes>().offered(Box::medicbox);
}

// The route opens the window by name without asking whether the box is on offer, so OnOpen has to
// cope with a missing, bought or ended one.
const FunctionRoute route(E_g_function::medicbox, "UI_MedicBox");

const TopButtonKind button(58, {.function = E_g_function::medicbox,
                                .icon = "icon_chest",
                                .CheckShow = [](const PlayerState& player) { return medicBox(player) != nullptr; },
                                .caption =
                                    [](const PlayerState& player) {
                                        // Looked up again instead of relying on CheckShow, so a
                                        // box that is gone gives an empty caption and not a null
                                        // access.
                                        const auto box = medicBox(player);
                                        return box ? box->Timer().remainStr() : std::string();
                                    }});

ListingRwd listed(const g_rewards_separateRandom& drop) {
    return {.RwdType = E_g_reward_type{drop.reward_type},
            .TemplateId = static_cast<uint16_t>(drop.reward_id),
            .RwdCount = drop.reward_num};
}

/// The box's time left, its worth and its price, and what it may hold. Without a box or a price of this channel,
/// there is nothing to buy and no button.
class UI_MedicBox final : public UtilBehaviour, public ICustomClose {
public:
    // OnOpen and OnButtonBuy have no caller in this class: they are reached through the names
    // given here, so a renamed method must keep its string.
    void describe(Fields& f) override {
        f.field("RemainTime", RemainTime);
        f.field("OriginCost", OriginCost);
        f.field("BtnBuy", BtnBuy);
        f.field("BtnText", BtnText);
        f.field("Desc", Desc);
        f.field("m_Item", m_Item);
        f.field("m_Grid_Item", m_Grid_Item);
        f.method("OnOpen", &UI_MedicBox::OnOpen);
        f.method("OnButtonBuy", &UI_MedicBox::OnButtonBuy);
        f.method("CloseWindow", &UI_MedicBox::CloseWindow);
    }

private:
    void OnOpen(const OpenData& data) {
        _data = data;
        // Uses find and not medicBox, so a box already bought or run out can still show its drops
        // and say why it is no longer sold.
        _limitTimeBox = ps().feature<LimitTimeBoxes>().find(Box::medicbox);
        // The price row is tested here because the price is read from the box further down only
        // when this holds.
        const bool sold = _limitTimeBox && _limitTimeBox->priceRow() && _limitTimeBox->isOffered();
        BtnBuy->setActive(sold);
        OriginCost->node().setActive(sold);
        // With no box the description and the grid are left as they are, and lateUpdate returns
        // early too, so this text stays.
        if (!_limitTimeBox) {
            RemainTime->setTranslateText("ui_medicbox_none");
            return;
        }
        Desc->setTranslateText(_limitTimeBox->Desc());
        std::vector<ListingRwd> drops;
        for (const g_rewards_separateRandom& drop : _limitTimeBox->separateRandomInfo()) drops.push_back(listed(drop));
        fillCells(*m_Grid_Item, *m_Item, drops, [](UIItem& cell, const ListingRwd& drop) { cell.InitByReward(drop); });
        if (!sold) return;
        OriginCost->InitByRes(_limitTimeBox->ResType(), _limitTimeBox->Price());
        // The price is finished text and not a key, so translation is turned off before it is set.
        BtnText->setTranslate(false);
        BtnText->setText(priceText(_limitTimeBox->CurrencySymbol(), _limitTimeBox->DiscountPrice()));
    }

    /// After the frame's updates.
    void lateUpdate() override {
        if (!_limitTimeBox) return;
        // Checked on each update, so a box that runs out or is bought while the window is open
        // loses its button here. Nothing in this method shows the button again; that takes another
        // OnOpen.
        if (_limitTimeBox->isOffered())
            return RemainTime->format("ui_medicbox_remain", _limitTimeBox->Timer().remainStr());
        RemainTime->setTranslateText(_limitTimeBox->Bought() ? "ui_medicbox_bought" : "ui_medicbox_ended");
        BtnBuy->setActive(false);
    }

    void OnButtonBuy() {
        // The state may have changed since OnOpen, so all the conditions are tested again at the
        // tap, before the waiting screen goes up.
        if (!ForSDK::canPay() || !_limitTimeBox || !_limitTimeBox->priceRow() || !_limitTimeBox->isOffered()) return;
        UIDlgMgr::showWaiting();
        // The purchase's end lowers the waiting screen; a refusal does so at once.
        _limitTimeBox->requestBuyMedicBox([self = keep(this)](const Verdict& verdict, const cs_ulong&) {
            if (verdict.refused()) {
                UIDlgMgr::hideWaiting();
                return tell(verdict.refusal());
            }
            if (self) self->CloseWindow();
        });
    }

    void OnCustomClose() override { CloseWindow(); }

    // Which manager call closes the window depends on the data kept by OnOpen, so the custom close
    // and the purchase both go through here.
    void CloseWindow() { _data.IsSceneEventWindow ? UIWindowMgr::close_sceneEventWindow() : UIWindowMgr::close(); }

    OpenData _data;
    std::shared_ptr<LimitTimeBox> _limitTimeBox;
    Ref<UIText> RemainTime, BtnText, Desc;
    Ref<UI_ComRes> OriginCost;
    Ref<Node> BtnBuy, m_Grid_Item;
    Ref<UIItem> m_Item;
};
LEGIONS_COMPONENT(UI_MedicBox);

}  // namespace
}  // namespace legions
