/*
 * Collects entries, turns them into cells and keeps one of them chosen. Adding an entry only
 * stores data; `ApplayState` then fills the cells, reusing those already made, and applies the
 * current position. A click goes from the cell through its stored entry back to `SetSelect`, which
 * moves the highlight, fills the display cell, stores the state, calls the window and closes the
 * list. Data and cells are matched by position, so an entry's `Index` must equal its place in both
 * vectors.
 */
#include "ui/widgets/inputs/ui_combo_box.h"

#include <fmt/format.h>

#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/layout_group.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

// A click reaches the box through the entry itself, so the cell needs no link to it. An entry that
// was never added to a box has no `MgrInst`, and choosing it does nothing.
void ComboBoxItemData::OnSelect() const {
    if (MgrInst) MgrInst->SetSelect(*this, true);
}

// A separate panel takes precedence over the image's own node; with neither set the result is
// null, which `Initialize` checks for.
Node* UIComboBoxCell::ImagePanel() const {
    return ImagePne || !ItemImage ? ImagePne.get() : &ItemImage->node();
}

Node* UIComboBoxCell::TextPanel() const {
    return TextPne || !ItemText ? TextPne.get() : &ItemText->node();
}

void UIComboBoxCell::Initialize(const ComboBoxItemData& data) {
    data_ = data;
    // A captioned picture is handled as text from here on, since its sprite is written into the
    // text as a tag. If the sprite, the caption or the text component is missing, it falls back to
    // the plain picture.
    const bool isCaptioned = showsCaption_ && data.ItemImage && !data.Caption.empty() && ItemText;
    const bool isText = data.ItemType == ComboBoxItemType::Text || isCaptioned;
    if (Node* panel = ImagePanel()) panel->setActive(!isText);
    if (Node* panel = TextPanel()) panel->setActive(isText);
    if (!ItemText) return setPicture(data);
    // The caption goes with its picture into one text, which is translated here; other texts as the template says.
    if (!translates_) translates_ = ItemText->translate();
    // The remembered setting is used because this line overwrites the component's own. A cell that
    // showed a captioned picture and is reused for a plain text thus gets the template's setting
    // back.
    ItemText->setTranslate(*translates_ && !isCaptioned);
    if (isCaptioned) {
        return ItemText->setText(
            fmt::format("<sprite={}> {}", data.ItemImage->name(), StringUtil::ToLocal(data.Caption)));
    }
    if (isText) return ItemText->setText(data.ItemName);
    setPicture(data);
}

void UIComboBoxCell::setPicture(const ComboBoxItemData& data) {
    if (!ItemImage) return;
    ItemImage->setSprite(data.ItemImage);
    ItemImage->node().setLocalEuler(data.EulerAngles);
}

// Relies on the entry stored by `Initialize`, so that has to run first. Only entries of type
// `Text` change style; a captioned picture has type `Image` and changes nothing but its highlight
// node.
void UIComboBoxCell::SetHightLight(bool on) {
    if (HightlightImg) HightlightImg->setActive(on);
    const auto& style = on ? TextStyleOn : TextStyleOff;
    if (style && data_.ItemType == ComboBoxItemType::Text) ItemText->setStyle(style);
}

void UIComboBoxCell::describe(Fields& f) {
    f.optional("ItemImage", ItemImage);
    f.optional("ImagePne", ImagePne);
    f.optional("ItemText", ItemText);
    f.optional("TextPne", TextPne);
    f.optional("HightlightImg", HightlightImg);
    f.field("TextStyleOn", TextStyleOn);
    f.field("TextStyleOff", TextStyleOff);
    f.field("showsCaption", showsCaption_);
    f.method("OnClick", &UIComboBoxCell::OnClick);
}

// Stores the settings only: nothing is shown or reported before `ApplayState`, and entries already
// added stay.
void UIComboBox::Initialize(Selected callback, int defaultSelect, bool firstTriggerEvent) {
    onItemSelect_ = std::move(callback);
    selectItemIndex_ = defaultSelect;
    firstTriggerEvent_ = firstTriggerEvent;
}

void UIComboBox::AddItem(ComboBoxItemData data) {
    // The size before the append is the entry's position: the third entry gets 2. An `Index` or
    // `MgrInst` set by the caller is overwritten.
    data.Index = static_cast<int>(itemDatas_.size());
    data.MgrInst = this;
    itemDatas_.push_back(std::move(data));
}

void UIComboBox::AddItem(std::string key, std::any state) {
    AddItem(ComboBoxItemData{.State = std::move(state), .ItemName = std::move(key)});
}

void UIComboBox::AddItem(std::shared_ptr<Sprite> sprite, std::any state, Vec3 eulerAngles) {
    AddItem(ComboBoxItemData{.State = std::move(state),
                             .ItemType = ComboBoxItemType::Image,
                             .ItemImage = std::move(sprite),
                             .EulerAngles = eulerAngles});
}

void UIComboBox::AddItem(std::shared_ptr<Sprite> sprite, std::string caption, std::any state) {
    AddItem(ComboBoxItemData{.State = std::move(state),
                             .ItemType = ComboBoxItemType::Image,
                             .ItemImage = std::move(sprite),
                             .Caption = std::move(caption)});
}

void UIComboBox::ApplayState() {
    while (itemObjects_.size() < itemDatas_.size()) itemObjects_.emplace_back(addCell(*Container, *BoxItem));
    for (size_t i = 0; i < itemObjects_.size(); ++i) {
        // Surplus cells are hidden and kept for a later, longer list: with five cells and three
        // entries, cells 3 and 4 go inactive.
        itemObjects_[i]->setActive(i < itemDatas_.size());
        if (i >= itemDatas_.size()) continue;
        itemObjects_[i]->Initialize(itemDatas_[i]);
        // A reused cell may still be highlighted from the previous list; `SetSelect` below lights
        // the chosen one again.
        itemObjects_[i]->SetHightLight(false);
    }
    // A position outside the list, such as -1 or one left from a longer list, chooses nothing: the
    // display cell and the stored state stay as they were.
    if (selectItemIndex_ >= 0 && selectItemIndex_ < std::ssize(itemDatas_)) {
        SetSelect(itemDatas_[selectItemIndex_], firstTriggerEvent_);
    }
}

void UIComboBox::highlight(int index, bool on) {
    // The previous position may be -1 or lie beyond the cells, so it is checked here and not by
    // the callers.
    if (index >= 0 && index < std::ssize(itemObjects_)) itemObjects_[index]->SetHightLight(on);
}

void UIComboBox::SetSelect(ComboBoxItemData data, bool triggerEvent) {
    // The old cell is switched off before the new one is switched on, so choosing the same entry
    // again leaves it highlighted.
    highlight(std::exchange(selectItemIndex_, data.Index), false);
    SelectItem->Initialize(data);
    selectItemState_ = data.State;
    highlight(data.Index, true);
    if (!triggerEvent) return;
    // Called through a copy, because the window may call `Initialize` from inside it and so
    // replace the stored function while it runs.
    if (const Selected callback = onItemSelect_) callback(data.State);
    HideItems();
}

void UIComboBox::ShowItems() {
    // The order matters: the blocker moves to the end of its siblings first and the list
    // afterwards, so that under a common parent the list lies above the blocker.
    LockBack();
    bringToFront();
    ItemsArea->setActive(true);
    ItemsArea->moveToLast();
}

void UIComboBox::HideItems() {
    UnlockScreen();
    ItemsArea->setActive(false);
    bringToFront();
}

void UIComboBox::LockBack() {
    ScreenBlock->setActive(true);
    ScreenBlock->moveToLast();
}

/// In a row or column the order of siblings is also their place, so there the box stays where it is. Parts of it
/// that are canvases of their own come in front of the whole window.
void UIComboBox::bringToFront() {
    if (node().parent() && !node().parent()->find<LayoutGroup>()) node().moveToLast();
    const Ref<Canvas> window = node().findUp<Canvas>();
    if (!window) return;
    for (const Ref<Canvas>& layer : node().findAllDown<Canvas>(Among::All)) {
        // Each layer gets the same order, one above the window's root canvas: a root at 10 puts
        // them at 11.
        layer->setSortingOrder(window->root().sortingOrder() + 1);
    }
}

void UIComboBox::describe(Fields& f) {
    f.field("ScreenBlock", ScreenBlock);
    f.field("ItemsArea", ItemsArea);
    f.field("BoxItem", BoxItem);
    f.field("SelectItem", SelectItem);
    f.field("Container", Container);
    f.method("ShowOrHide", &UIComboBox::ShowOrHide);
    f.method("HideItems", &UIComboBox::HideItems);
}

LEGIONS_COMPONENT(UIComboBoxCell);
LEGIONS_COMPONENT(UIComboBox);

}  // namespace legions
