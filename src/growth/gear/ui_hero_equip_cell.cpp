/*
 * Draws one wear slot either as a filled cell, through the inner EquipLoader, or as an empty
 * backdrop. Both ways first clear the cell's own events, so an owner must add its tap after each
 * Initialize or InitEmpty. A hint attached with ListenHint drives the dots, which are worked out
 * again whenever the hint, or the switch between filled and empty, changes.
 */
#include "growth/gear/ui_hero_equip_cell.h"

#include "base/text/enum_names.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas/image.h"
#include "heroes/cells/gear_cells.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/hints/hero_hints.h"
#include "player/cells/ui_item.h"
#include "resources/caches/sprite_database.h"
#include "ui/effects/ui_breathe.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroEquipCell);

void UI_HeroEquipCell::describe(Fields& f) {
    f.optional("EmptyPanel", EmptyPanel);
    f.field("EquipLoader", EquipLoader);
    f.field("SelectIcon", SelectIcon);
    f.field("ShadowIcon", ShadowIcon);
    f.field("ShineAnim", ShineAnim);
    f.field("WearHintIcon", WearHintIcon);
    f.field("GetHintIcon", GetHintIcon);
    f.field("EducateHintIcon", EducateHintIcon);
    f.field("DBEquipCellBackdrop", DBEquipCellBackdrop);
    f.field("EquipCellBackdrop", EquipCellBackdrop);
    f.optional("TreasureTips", TreasureTips);
}

void UI_HeroEquipCell::showFilled() {
    Events().ClearEvent();
    ShowOrHideEmpty(false);
    EquipLoader->Setting().ShowTips = false;
    EquipLoader->Setting().Listen = true;
}

void UI_HeroEquipCell::Initialize(const EquipPtr& equip, bool showEquipedText) {
    equip_ = equip;
    showFilled();
    // The settings are written before GearCells draws the piece, so that the drawing can take them
    // into account.
    EquipLoader->Setting().ShowEquipedText = showEquipedText;
    GearCells::showEquip(*EquipLoader, equip);
    // The inner cell is what the pointer hits.
    EquipLoader->Events().AddEvent(PointerEventKind::Click, [this] { Events().Excute(PointerEventKind::Click); });
}

void UI_HeroEquipCell::Initialize(const TreasurePtr& treasure, bool showEquipedText) {
    equip_ = nullptr;
    showFilled();
    EquipLoader->Setting().ShowEquipedText = showEquipedText;
    GearCells::showTreasure(*EquipLoader, treasure);
    EquipLoader->Events().AddEvent(PointerEventKind::Click, [this] { Events().Excute(PointerEventKind::Click); });
}

void UI_HeroEquipCell::InitEmpty(E_g_hero_equip_type slot, E_g_hero_atk_type attackType) {
    equip_ = nullptr;
    Events().ClearEvent();
    ShowOrHideEmpty(true);
    std::string sprite = "equipement_" + enumName(slot);
    // Only the weapon slot adds the attack type to its sprite key: "equipement_", the slot's name,
    // "_", then the type's name. The other slots stop after the slot's name.
    if (slot == E_g_hero_equip_type::weapon) sprite += "_" + enumName(attackType);
    setBackdrop(sprite);
}

void UI_HeroEquipCell::InitEmpty(E_g_hero_magic_weapon_slot slot) {
    equip_ = nullptr;
    Events().ClearEvent();
    ShowOrHideEmpty(true);
    setBackdrop("treasure_common");
    if (!TreasureTips) return;
    // ShowOrHideEmpty has just hidden the tips, so they are turned on only after it.
    TreasureTips->node().setActive(true);
    TreasureTips->setTranslateText("ui_herodetails_treasure_" + enumName(HeroWearing::getWeaponTypeBySlot(slot)));
}

void UI_HeroEquipCell::setBackdrop(const std::string& sprite) {
    EquipCellBackdrop->setSprite(DBEquipCellBackdrop->find(sprite));
}

void UI_HeroEquipCell::ShowOrHideEmpty(bool empty) {
    // Set before the update at the end of this method, which reads it to choose the dots.
    isEmpty_ = empty;
    EquipLoader->node().setActive(!empty);
    if (EmptyPanel) EmptyPanel->setActive(empty);
    // Hidden in both cases, so a cell never keeps the text of an earlier empty treasure slot;
    // InitEmpty for treasures shows it again.
    if (TreasureTips) TreasureTips->node().setActive(false);
    OnShowEquipCellUpdate();
}

void UI_HeroEquipCell::ListenHint(std::shared_ptr<HeroEquipmentHintBase> hint) {
    // Ends the old subscriptions first, or the cell would go on answering to two hints.
    RemoveHint();
    hint_ = std::move(hint);
    // Comes before the null check, so that passing null also puts out the dots of the former hint.
    OnShowEquipCellUpdate();
    if (!hint_) return;
    hint_->OnHintStateChange.subscribe(&hintListening_, [this] { OnShowEquipCellUpdate(); });
    // The wear hint is an object with its own event, so a change in it needs its own subscription.
    if (hint_->WearHint)
        hint_->WearHint->OnHintStateChange.subscribe(&hintListening_, [this] { OnShowEquipCellUpdate(); });
}

void UI_HeroEquipCell::RemoveHint() {
    // Cancels the subscriptions to both the hint and its wear hint, since they share this owner.
    // Their callbacks capture `this`, which is why onDestroy comes here too.
    hintListening_.cancelOwned();
    hint_ = nullptr;
}

void UI_HeroEquipCell::OnShowEquipCellUpdate() {
    // Splits an empty slot between two icons that are never on together. With a wear hint that is
    // set, the wear icon shows; with no hint or an unset one, the get icon shows if the hero is
    // owned. A filled slot can show only the educate icon.
    const bool canWear = hint_ && hint_->WearHint && hint_->WearHint->IsHint;
    WearHintIcon->node().setActive(hint_ && isEmpty_ && canWear);
    // An empty slot of the player's own hero that nothing fits says where to get something.
    GetHintIcon->node().setActive(owned_ && isEmpty_ && !canWear);
    EducateHintIcon->node().setActive(hint_ && !isEmpty_ && hint_->IsHint);
    for (UI_Breathe* dot : {WearHintIcon.get(), GetHintIcon.get()}) {
        // Breathing is started only on an icon that this update has left on.
        if (dot->node().activeSelf()) dot->StartBreathe(false);
    }
}

void UI_HeroEquipCell::SetSelect(bool on) {
    SelectIcon->setActive(on);
}

void UI_HeroEquipCell::SetShadow(bool on) {
    ShadowIcon->setActive(on);
}

void UI_HeroEquipCell::Shine() {
    ShineAnim->play("saoguang-a", 0);
}

}  // namespace legions
