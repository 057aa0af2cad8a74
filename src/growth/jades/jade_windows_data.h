#pragma once

#include <functional>
#include <memory>

#include "growth/gear/ui_equipment_wear.h"
#include "heroes/gear/hero_magic_item_hole_state.h"
#include "heroes/gear/magic_item_state.h"
#include "player/items/item_state.h"
#include "ui/windows/open_data.h"

// The open records of the windows of jades and of a hero's settings for them.

namespace legions::UI_HeroMagicItemSelect {

/// The jade list of "UI_HeroEquipWear": the jades that `Filter` takes, for one setting of a hero.
struct Options : UI_EquipmentWear::BaseOptions {
    std::function<bool(const ItemState&)> Filter;
    std::shared_ptr<const HeroMagicItemHoleState> holeState;
};

}  // namespace legions::UI_HeroMagicItemSelect

namespace legions::UI_HeroMagicItem_Compound {

/// "UI_HeroMagicItem_Compound": several of one jade made into the next.
struct OpenParam : OpenData {
    ItemPtr state;
    /// After a compound, once its rewards have been shown.
    std::function<void()> CompoundCB;
};

}  // namespace legions::UI_HeroMagicItem_Compound

namespace legions::UI_HeroMagicItem_Details {

/// "UI_HeroMagicItem_Details": the jade set in a setting, to change or take out.
struct OpenParam : OpenData {
    std::shared_ptr<const MagicItemState> State;
    std::function<void()> UnWearCB;
    std::function<void()> ChangeCB;
};

}  // namespace legions::UI_HeroMagicItem_Details

namespace legions::UI_HeroMagicItem_Dispelling {

/// "UI_HeroMagicItem_Dispelling": opening a locked setting with an item or a resource.
struct OpenParam : OpenData {
    std::shared_ptr<const HeroMagicItemHoleState> HoleState;
    /// After the setting has opened.
    std::function<void()> ShowEffect;
};

}  // namespace legions::UI_HeroMagicItem_Dispelling
