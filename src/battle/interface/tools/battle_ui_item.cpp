/*
 * Fills an item's cell from its table row and shows or hides the optional parts by the cell's
 * flags. `Initialize` must come first, because `Refresh` reads the row that it stores. Locks are
 * not kept as flags: a refresh hides both lock images, so callers set the lock afterwards. Presses
 * and releases are passed on to subscribers, and a release without movement also counts as a
 * click.
 */
#include "battle/interface/tools/battle_ui_item.h"

#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// Optional parts may be unbound, and those are skipped.
void show(const Ref<Component>& part, bool isShown) {
    if (part) part->setActive(isShown);
}

const char* borderName(int rarity) {
    constexpr const char* names[] = {"propframe_white", "propframe_green", "propframe_blue", "propframe_purple",
                                     "propframe_gold"};
    // Rarity counts from 1: 5 gives names[4], "propframe_gold", while 0 and 6 are out of range and
    // give an empty name.
    return rarity >= 1 && rarity <= std::ssize(names) ? names[rarity - 1] : "";
}

}  // namespace

LEGIONS_COMPONENT(Battle_UI_Item);

void Battle_UI_Item::describe(Fields& f) {
    f.field("icon", icon_);
    f.optional("itenName", itenName_);
    f.optional("border", border_);
    f.optional("mask", mask_);
    f.optional("numText", numText_);
    f.optional("speite_lock", speite_lock_);
    f.optional("speite_unLock", speite_unLock_);
    f.field("showBorder", showBorder_);
    f.field("showItenName", showItenName_);
    f.field("showMask", showMask_);
    f.field("showNum", showNum_);
}

void Battle_UI_Item::Initialize(std::uint16_t id, int num) {
    // Points into the table and is not owned by the cell.
    item_ = &g_item_k.at(id);
    setNum(num);
    Refresh();
}

void Battle_UI_Item::setNum(int num) {
    num_ = num;
    // The text is set even while the number is hidden, so it is right when the part is shown.
    if (numText_) numText_->setText(num);
}

void Battle_UI_Item::Refresh() {
    icon_->setSprite(Sprite::find(item_->icon));
    SetBorder(item_->rarity);
    if (itenName_) itenName_->setTranslateText(item_->name);
    show(border_, showBorder_);
    show(itenName_, showItenName_);
    show(mask_, showMask_);
    show(numText_, showNum_);
    show(speite_lock_, false);
    show(speite_unLock_, false);
}

void Battle_UI_Item::SetBorder(int rarity) {
    if (!border_) return;
    border_->setSprite(Sprite::find(borderName(rarity)));
    // This switches the image itself, while `showBorder_` switches its node; the border is seen
    // only when both are on.
    border_->setEnabled(border_->sprite() != nullptr);
}

void Battle_UI_Item::setMask(bool isOn) {
    // Remembered, so that a later `Refresh` keeps the mask as it was set here.
    showMask_ = isOn;
    show(mask_, isOn);
}

void Battle_UI_Item::setLock(bool isOn) {
    show(speite_lock_, isOn);
}

RoutineHandle Battle_UI_Item::doUnLockAnim() {
    setLock(false);
    // Without an opening image there is nothing to play, and the caller gets an empty handle.
    return speite_unLock_ ? start(fadeOpenLock()) : RoutineHandle();
}

Routine Battle_UI_Item::fadeOpenLock() {
    // Brings back the full alpha that an earlier run faded to 0.
    speite_unLock_->setColor(Color::white());
    speite_unLock_->setActive(true);
    co_await seconds(0.1);
    // The image stays active at alpha 0 until the next `Refresh` hides it.
    co_await tweenAlpha(*speite_unLock_, 0, 0.5f);
}

void Battle_UI_Item::onPress(const PointerEvent& event) {
    pointerDownPos_ = event.position;
    pointerDownCB.raise(*this);
}

void Battle_UI_Item::onRelease(const PointerEvent& event) {
    // Raised for each release, moved or not, and before the click action.
    pointerUpCB.raise(*this);
    if (event.position == pointerDownPos_ && clickAction) clickAction(*this);
}

}  // namespace legions
