/*
 * Shows one jade's item and bonus on a page and opens the compound or source window for it.
 * Initialize stores the jade and the callback, and Appear draws from what was stored. The callback
 * is not called here: it travels in the open parameters to the compound window.
 */
#include "growth/jades/ui_hero_magic_item_details.h"

#include "growth/gear/ui_hero_equip_suit.h"
#include "growth/gear/ui_hero_equipment_info.h"
#include "growth/jades/jade_windows_data.h"
#include "heroes/gear/magic_item_state.h"
#include "modes/trace/source_trace_data.h"
#include "player/items/items.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroMagicItemDetails);

void UI_HeroMagicItemDetails::describe(Fields& f) {
    f.field("Info", Info);
    f.method("OnButtonCompound", &UI_HeroMagicItemDetails::OnButtonCompound);
    f.method("OnButtonTrace", &UI_HeroMagicItemDetails::OnButtonTrace);
}

void UI_HeroMagicItemDetails::Initialize(const ItemState& jade, std::function<void()> compounded) {
    TryClear();
    // Only the id is taken from the argument; the page builds its own state from the current
    // player.
    jade_ = std::make_shared<const MagicItemState>(PlayerState::current(), jade.id());
    compounded_ = std::move(compounded);
    MarkBeReady();
    TryListen();
}

// jade_ is dereferenced here without a check, so Initialize must have stored a jade before the
// page appears.
void UI_HeroMagicItemDetails::Appear() {
    EventBehaviour::Appear();
    Info->ResetInfo();
    Info->SetItemInfo(*jade_);
    Info->SetAttr(jade_->propertyDict(), E_g_hero_atk_type{});
    if (Info->suitPanel()) Info->suitPanel()->node().setActive(false);
}

void UI_HeroMagicItemDetails::OnButtonCompound() {
    if (!jade_) return;
    // A compose_jade_id of 0 means that this jade has nothing to be made into, so there is no
    // target to show.
    if (jade_->stat.compose_jade_id == 0) return UIDlgMgr::showMessage("ui_heroMagicItem_SetJade_failerror_MaxLevel");
    if (jade_->id() == 0) return UIDlgMgr::showMessage("ui_heroMagicItem_SetJade_failerror_Null");
    UI_HeroMagicItem_Compound::OpenParam param;
    param.state = PlayerState::current().feature<Items>().at(jade_->id());
    // Copied rather than moved, so the button works again after the first compound.
    param.CompoundCB = compounded_;
    UIWindowMgr::open("UI_HeroMagicItem_Compound", param);
}

void UI_HeroMagicItemDetails::OnButtonTrace() {
    if (jade_) UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::item, jade_->id()));
}

}  // namespace legions
