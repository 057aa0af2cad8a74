/*
 * Fills grids of goods cells and lets three colour buttons decide which grid is visible. A group
 * keeps the type and title key it was filled with; the buttons take their captions from the key
 * and pick the grid to show by the type. Groups must therefore be filled by Init before
 * InitStoreClimbToggles receives them.
 */
#include "goods/shops/windows/store_groups.h"

#include <stdexcept>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "goods/shops/windows/goods_cell.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

LEGIONS_COMPONENT(UI_Store_Group);

void UI_Store_Group::describe(Fields& f) {
    f.field("cell", cell_);
}

void UI_Store_Group::Init(const Store::Group& group) {
    type_ = group.type;
    titleKey_ = group.titleKey;
    cells_ = fillCells(*cell_->node().parent(), *cell_, group.goods, &GoodsCell::showInStore);
}

LEGIONS_COMPONENT(UI_Store_ClimbButtons);

void UI_Store_ClimbButtons::describe(Fields& f) {
    f.field("m_Btn_Blue", blue_);
    f.field("m_Btn_Purple", purple_);
    f.field("m_Btn_Orange", orange_);
    f.field("sp_selected", selected_);
    f.field("sp_diselected", deselected_);
    f.field("selectedText", selectedText_);
    f.field("deselectedText", deselectedText_);
}

Node& UI_Store_ClimbButtons::button(UIStoreGroupType type) const {
    switch (type) {
        case UIStoreGroupType::Climb_Blue: return *blue_;
        case UIStoreGroupType::CLimb_Pruple: return *purple_;
        case UIStoreGroupType::Climb_Orange: return *orange_;
        case UIStoreGroupType::None: break;
    }
    // A group of type None ends here, so InitStoreClimbToggles accepts only groups that have a
    // colour.
    throw std::out_of_range("no climb button for " + enumName(type));
}

void UI_Store_ClimbButtons::InitStoreClimbToggles(std::vector<Ref<UI_Store_Group>> groups) {
    groups_ = std::move(groups);
    for (const Ref<UI_Store_Group>& group : groups_) {
        const UIStoreGroupType type = group->type();
        button(type).child("label").get<UIText>().setTranslateText(group->titleKey());
        // The buttons are children of this one, and go with it.
        UIUtil::EventPointerClick(button(type), [this, type] { OnButtonChooseShowGroup(type); });
    }
    node().setActive(true);
    // The type survives from the last choice, so when the goods change and the groups are handed
    // over again, the player stays on the same colour.
    OnButtonChooseShowGroup(curType_);
}

void UI_Store_ClimbButtons::OnButtonChooseShowGroup(UIStoreGroupType type) {
    curType_ = type;
    for (const UIStoreGroupType each :
         {UIStoreGroupType::Climb_Blue, UIStoreGroupType::CLimb_Pruple, UIStoreGroupType::Climb_Orange}) {
        Node& shown = button(each);
        shown.get<Image>().setSprite(Sprite::named(each == type ? selected_ : deselected_));
        shown.child("label").get<UIText>().setColor(each == type ? selectedText_ : deselectedText_);
    }
    // Groups are matched by type and not by position, so a colour without a group hides them all.
    for (const Ref<UI_Store_Group>& group : groups_) group->node().setActive(group->type() == type);
}

}  // namespace legions
