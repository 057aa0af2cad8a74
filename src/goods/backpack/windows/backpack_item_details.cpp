/*
 * Shows one item of the backpack and builds the buttons that its type and its table rows call for.
 * Initialize stores the item, fills the cell and makes the buttons; the handlers then work on the
 * stored item, so it must be set before a button is pressed. Windows are opened with the item's
 * id, while compounding is requested through the item itself.
 */
#include "base/log.h"
#include "engine/ui/controls/control.h"
#include "goods/backpack/growth_shortcut.h"
#include "goods/backpack/windows/backpack_details.h"
#include "goods/backpack/windows/ui_item_sale.h"
#include "player/cells/ui_item.h"
#include "player/functions/func_util.h"
#include "player/items/item_hooks.h"
#include "player/items/item_state.h"
#include "player/items/item_util.h"
#include "player/rewards/loots.h"
#include "player/rewards/windows/reward_popups.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_Backpack_ItemDetails);

void UI_Backpack_ItemDetails::describe(Fields& f) {
    f.field("ItemInfo", itemInfo_);
    f.field("BtnLookPieceDetails", btnLookPieceDetails_);
    f.field("LookPieceDetailsTips", lookPieceDetailsTips_);
    f.field("Buttons", buttons_);
    f.field("Btn", button_);
    f.method("OnButtonLookPieceDetails", &UI_Backpack_ItemDetails::OnButtonLookPieceDetails);
}

void UI_Backpack_ItemDetails::Initialize(ItemPtr item) {
    // Stored first, because the steps below and the button handlers read the member; the parameter
    // is empty after the move.
    itemState_ = std::move(item);
    itemInfo_->InitByItem(*itemState_);
    const bool isPiece = ItemUtil::IsItemPiece(itemState_->type());
    // Set both ways, since the panel is reused: an ordinary item shown after a piece has to hide
    // the button again.
    btnLookPieceDetails_->setActive(isPiece);
    if (isPiece) lookPieceDetailsTips_->setText(ItemUtil::pieceDetailsKey(itemState_->type()));
    makeButtons();
}

// The conditions are mostly independent, so one item can get several buttons. A hero_equip_piece
// that can be sold and whose type has a use_desc gets sell, compound, get way and use, in that
// order.
void UI_Backpack_ItemDetails::makeButtons() {
    using Self = UI_Backpack_ItemDetails;
    using enum E_g_item_type;
    const E_g_item_type type = itemState_->type();
    // Without this, the buttons of the item shown before would stay and pile up with each
    // selection.
    clearCells(*buttons_, *button_);
    if (itemState_->item().cansell_backpack == 1) addButton("ui_com_btn_sell", &Self::OnSale);
    if (type == itembox) {
        addButton("ui_backpack_lookBoxDetails", &Self::EventLookBoxDetails);
        addButton("ui_backpack_openBox", &Self::OpenBox);
    }
    if (type == vip_exp) addButton("ui_com_use", &Self::OnUseVIPExp);
    if (type == hero_equip_piece || type == mount_piece) {
        addButton("ui_com_btn_compound", type == mount_piece ? &Self::OnCompoundMount : &Self::OnCompoundHeroEquip);
        addButton("ui_com_btn_getway", &Self::OnGoGet);
    }
    const g_item_type& kind = g_item_type_k.at(type);
    if (!kind.use_desc.empty()) {
        // Either a growth shortcut or a route for the type's function counts as leading somewhere,
        // matching the two ways that OnGoUse tries.
        const bool leads = HasEducateShortcut(type) || FunctionRoute::exists(E_g_function{kind.function});
        showIfItLeads(addButton(kind.use_desc, &Self::OnGoUse), leads);
    }
}

// The new button is returned so that the caller can adjust it further, as makeButtons does for the
// use button.
Node& UI_Backpack_ItemDetails::addButton(const std::string& key, void (UI_Backpack_ItemDetails::*action)()) {
    Node& button = addCell(*buttons_, *button_);
    button.findDown<UIText>(Among::All)->setText(key);
    button.get<Button>().onClick.subscribe(this, action);
    return button;
}

void UI_Backpack_ItemDetails::OnSale() {
    UIWindowMgr::open("UI_ItemSale", ItemSaleData(itemState_->id()));
}

void UI_Backpack_ItemDetails::EventLookBoxDetails() {
    UIWindowMgr::open("UI_BoxDetails", BoxDetailsData(itemState_->id()));
}

void UI_Backpack_ItemDetails::OpenBox() {
    UIWindowMgr::open("UI_BackBoxObtp", Obtpdata(itemState_->id(), "ui_back_box_obtp"));
}

void UI_Backpack_ItemDetails::OnUseVIPExp() {
    UIWindowMgr::open("UI_BackBoxObtp", Obtpdata(itemState_->id(), "ui_com_use"));
}

void UI_Backpack_ItemDetails::OnCompoundHeroEquip() {
    itemState_->compoundHeroEquip(whileWaiting(onSuccess(showLoot)));
}

void UI_Backpack_ItemDetails::OnCompoundMount() {
    itemState_->mountCompound(whileWaiting(onSuccess(showLoot)));
}

void UI_Backpack_ItemDetails::OnGoGet() {
    ItemHooks::openSourceTrace(E_g_trace_type::item, itemState_->id());
}

void UI_Backpack_ItemDetails::OnGoUse() {
    const E_g_function function{g_item_type_k.at(itemState_->type()).function};
    // The lock is tested first, so a locked function only shows its tip, and neither the shortcut
    // nor the window is tried.
    if (!FuncUtil::GetFuncUnlocked(function)) return UITools::LockedTipsFunc(function);
    // True also covers the case where the player was told that no hero can use the material, so
    // the function's window opens only for types without an available shortcut.
    if (!TryGotoEducate(itemState_->type())) FuncUtil::OpenWindowByFunctionType(function);
}

void UI_Backpack_ItemDetails::OnButtonLookPieceDetails() {
    ItemUtil::ShowPieceDetails(itemState_->id());
}

}  // namespace legions
