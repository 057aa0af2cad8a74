/*
 * Shows one piece of soldier gear in a window where the player can wear it, compound it or look up
 * where it is found. The window draws the properties and hands the piece to the recipe tree, which
 * keeps a path from that piece down to the ingredient being looked at and compounds whichever
 * piece is the current target. Both send their requests through the hero's HeroSoldiers and, on
 * success, raise the item state's eventUpdate, which makes an open window on that item redraw its
 * summary. A piece without a recipe gets a button to its sources in place of the tree.
 */
#include "base/containers/sort.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "growth/gear/ui_hero_equipment_info.h"
#include "growth/soldiers/soldier_equip_details_data.h"
#include "heroes/model/hero_state.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/cells/ui_item_display.h"
#include "player/items/item_needs.h"
#include "player/items/items.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/pointer_event_kind.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_old.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The rows of a piece's recipe: one for each ingredient. None for a piece that cannot be compounded.
std::vector<const g_soldiers_equip_compoundtree*> recipeOf(uint16_t item) {
    // Collects pointers to the table's rows, so that showIngredients can sort its list without
    // touching the order in the table.
    std::vector<const g_soldiers_equip_compoundtree*> rows;
    for (const auto* row : g_soldiers_equip_compoundtree_k.rowsOf(item)) rows.push_back(row);
    return rows;
}

// Counts the different ingredients, not the pieces needed: a recipe of 3 of one item and 1 of
// another gives 2. A result of 0 means the piece has no recipe, which decides between walking down
// and tracing a source.
size_t GetNeedEquipCount(uint16_t item) {
    return g_soldiers_equip_compoundtree_k.rowsOf(item).size();
}

ItemState& itemStateOf(const HeroState& hero, uint16_t item) {
    return *hero.owner().feature<Items>().at(item);
}

/// One piece on the way down the recipe, from the piece at the top.
class UI_SoldierEquipCompoundTargetCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemCellLoader", itemCell_);
        f.field("Arrow", arrow_);
    }

    UIItem& ItemCell() const { return *itemCell_; }
    void ShowArrow(bool shown) { arrow_->setActive(shown); }

private:
    Ref<UIItem> itemCell_;
    Ref<Node> arrow_;
};
LEGIONS_COMPONENT(UI_SoldierEquipCompoundTargetCell);

/// One ingredient of the recipe on show, against the player's stock.
class UI_SoldierEquipCompoundNeedCell final : public Component {
public:
    void describe(Fields& f) override { f.field("ItemCellLoader", itemCell_); }

    void Initialize(const HeroState& hero, const g_soldiers_equip_compoundtree& row, size_t ownRecipe) {
        UIItemSettings& settings = itemCell_->Setting();
        settings.ShowTips = false;
        // An ingredient without a recipe of its own is a dead end in the tree, so it offers a
        // trace to its source. One with a recipe gets a click from showIngredients that leads
        // further down.
        settings.NeedTrace = ownRecipe == 0;
        settings.Listen = true;
        itemCell_->InitByItem(ItemNeed(hero.owner(), row.need_id, row.need_count));
    }

    UIItem& ItemCell() const { return *itemCell_; }

private:
    Ref<UIItem> itemCell_;
};
LEGIONS_COMPONENT(UI_SoldierEquipCompoundNeedCell);

/// The recipe of a piece, which can be walked down to compound any piece of it from its ingredients.
class UI_SoldierEquipCompoundTree final : public Component {
public:
    void describe(Fields& f) override {
        f.field("TargetCellsContainer", targetCellsContainer_);
        f.field("TargetCell", targetCell_);
        f.field("CurrentTargetName", currentTargetName_);
        f.field("CurrentTargetItemCellLoader", currentTargetItemCell_);
        f.field("NeedCellsContainer", needCellsContainer_);
        f.field("NeedCell", needCell_);
        f.field("CostResLoader", costRes_);
        f.field("TwoNeedLines", twoNeedLines_);
        f.field("ThreeNeedLines", threeNeedLines_);
        f.method("OnButtonCompoundCurrentTarget", &UI_SoldierEquipCompoundTree::OnButtonCompoundCurrentTarget);
    }

    void Initialize(HeroPtr hero, uint16_t top) {
        heroState_ = std::move(hero);
        topItem_ = top;
        // Set back to 0 so that ChoiceTarget does not take the top piece for the one already on
        // show and return early when the same piece is opened again. The path and its cells are
        // emptied for the same reason: the new top must be the first entry.
        currentTargetEquipId_ = 0;
        targetEquipsId_.clear();
        targetEquipsCell_.clear();
        clearCells(*targetCellsContainer_, targetCell_->node());
        ChoiceTarget(top);
    }

    // Makes a piece the current target, in either direction. With the path 10, 20, 30, choosing 10
    // cuts it back to 10 alone; choosing ingredient 40 while 30 is the target extends it to 10,
    // 20, 30, 40. A piece already on the path is not added twice, so the path holds each id once.
    void ChoiceTarget(uint16_t item) {
        if (item == currentTargetEquipId_) return;
        const auto recipe = recipeOf(item);
        // Tested before anything is changed: a piece without a recipe leaves the present target
        // and path on show.
        if (recipe.empty()) return;
        currentTargetEquipId_ = item;
        if (const auto onPath = std::ranges::find(targetEquipsId_, item); onPath != targetEquipsId_.end()) {
            // Going back up: the deeper part of the path goes.
            for (auto later = onPath + 1; later != targetEquipsId_.end(); ++later) {
                if (auto& cell = targetEquipsCell_[*later]) cell->node().destroy();
                targetEquipsCell_.erase(*later);
            }
            // The ids are erased only after the loop, which still walks over them to find their
            // cells. A click on a cell of the path removes the later cells and not the clicked
            // one.
            targetEquipsId_.erase(onPath + 1, targetEquipsId_.end());
        } else {
            auto& cell = addCell(*targetCellsContainer_, *targetCell_);
            cell.ItemCell().Setting().ShowTips = false;
            cell.ItemCell().InitByItem(item);
            cell.ItemCell().Events().AddEvent(PointerEventKind::Click, [this, item] { ChoiceTarget(item); });
            // Must run before the id is added: the path is empty only for the top piece, whose
            // cell therefore has no arrow.
            cell.ShowArrow(!targetEquipsId_.empty());
            targetEquipsId_.push_back(item);
            targetEquipsCell_[item] = &cell;
        }
        // There are connecting lines for two and for three ingredients; a recipe of another size
        // shows neither set.
        twoNeedLines_->setActive(recipe.size() == 2);
        threeNeedLines_->setActive(recipe.size() == 3);
        showTarget(item);
        showIngredients(recipe);
    }

    uint16_t currentTarget() const { return currentTargetEquipId_; }

private:
    void showTarget(uint16_t item) {
        UIItemSettings& settings = currentTargetItemCell_->Setting();
        settings.ShowTips = false;
        settings.NeedTrace = true;
        currentTargetItemCell_->InitByItem(item);
        currentTargetName_->setText(RwdUtil::GetName(E_g_reward_type::item, item));
        const g_soldiers_equip& row = g_soldiers_equip_k.at(item);
        costRes_->InitByRes(row.compound_need_res_type, row.compound_need_res_sum);
    }

    // Takes the list by value because it sorts it. Ingredients appear by rising id, so rows with
    // need_id 305 and 102 are shown as 102, 305.
    void showIngredients(std::vector<const g_soldiers_equip_compoundtree*> recipe) {
        stableSort(recipe, [](const auto* a, const auto* b) { return a->need_id < b->need_id; });
        fillCells(*needCellsContainer_, *needCell_, recipe,
                  [this](UI_SoldierEquipCompoundNeedCell& cell, const g_soldiers_equip_compoundtree* row) {
                      const size_t ownRecipe = GetNeedEquipCount(row->need_id);
                      cell.Initialize(*heroState_, *row, ownRecipe);
                      if (ownRecipe > 0)
                          cell.ItemCell().Events().AddEvent(PointerEventKind::Click,
                                                            [this, id = row->need_id] { ChoiceTarget(id); });
                  });
    }

    void OnButtonCompoundCurrentTarget() {
        // The target is copied before the request, since the player may walk to another piece
        // before the reply comes; the reward and the update must be for the piece that was asked
        // for.
        const uint16_t target = currentTargetEquipId_;
        heroState_->growth<HeroSoldiers>().request_compound_soldiers_equip(
            whileWaiting(onSuccess([hero = heroState_, target] {
                // The reward on show is put together here, as one piece of the target, and not
                // read from the reply.
                cs_rewards made;
                RwdUtil::AddReward(made, E_g_reward_type::item, target, 1, false);
                ItemState& state = itemStateOf(*hero, target);
                state.eventUpdate.raise(state);
                RwdUtil::LootRwds(made, true, false);
            })),
            target);
    }

    Ref<Node> targetCellsContainer_, needCellsContainer_, twoNeedLines_, threeNeedLines_;
    Ref<UI_SoldierEquipCompoundTargetCell> targetCell_;
    Ref<UI_SoldierEquipCompoundNeedCell> needCell_;
    Ref<UIText> currentTargetName_;
    Ref<UIItem> currentTargetItemCell_;
    Ref<UI_ComRes> costRes_;
    HeroPtr heroState_;
    uint16_t topItem_ = 0;
    uint16_t currentTargetEquipId_ = 0;
    // The path from the top piece at the front to the current target at the back. Each id in it
    // has its cell under the same key in targetEquipsCell_, so the two are changed together.
    std::vector<uint16_t> targetEquipsId_;
    std::map<uint16_t, Ref<UI_SoldierEquipCompoundTargetCell>> targetEquipsCell_;
};
LEGIONS_COMPONENT(UI_SoldierEquipCompoundTree);

/// A piece of a soldier type's gear: what it gives, wearing it, and its recipe or where to find it.
class UI_SoldierEquipDetails_Window final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Info", info_);
        f.field("CompoundTree", compoundTree_);
        f.field("BtnEquip", btnEquip_);
        f.field("BtnCompound", btnCompound_);
        f.field("BtnCompoundText", btnCompoundText_);
        f.method("OnOpen", &UI_SoldierEquipDetails_Window::OnOpen);
        f.method("OnButtonEquip", &UI_SoldierEquipDetails_Window::OnButtonEquip);
    }

private:
    void OnOpen(const UI_SoldierEquipDetails::Data& data) {
        if (!data.HeroState) return;
        // The data is copied into the window because later updates and the equip button read it
        // after this call has returned.
        data_ = data;
        info_->ResetInfo();
        itemState_ = data.HeroState->owner().feature<Items>().at(data.SoldierEquipId);
        // Draws the summary once by hand, as the subscription that follows only answers later
        // changes of the item.
        EventUpdate();
        itemState_->eventUpdate.subscribe(this, [this](auto&&...) { EventUpdate(); });
        compoundTree_->Initialize(data.HeroState, data.SoldierEquipId);
        showProperties();
        // Every item has a state, held or not: the button stays lit, and a tap on a piece not held says so.
        btnEquip_->MakeEnable();
        showCompoundTree_ = GetNeedEquipCount(data.SoldierEquipId) > 0;
        const bool hasRecipe = showCompoundTree_;
        btnCompoundText_->setText(hasRecipe ? "ui_soldierequipDetails_compoundtree" : "ui_soldierequipdetails_getway");
        // One button has two uses. With a recipe it is a toggle that shows and hides the tree,
        // which starts open; without one the toggle is switched off and a plain click opens the
        // source trace instead.
        btnCompound_->ComToggle().setInteractable(hasRecipe);
        compoundTree_->setActive(hasRecipe);
        // Holds the tree and not the window, and tests it before use, so a late toggle finds out
        // whether the tree still exists.
        btnCompound_->CombineEvent([tree = compoundTree_](bool on) {
            if (tree) tree->setActive(on);
        });
        if (!hasRecipe)
            btnCompound_->PointerClickHandle.subscribe(this, [id = data.SoldierEquipId] { PointerClickHandle(id); });
    }

    /// The shared summary of the piece; the stock may have changed.
    void EventUpdate() { info_->SetSoldierEquipInfo(data_.SoldierEquipId); }

    void showProperties() {
        PropertyMap properties;
        for (const auto* row : g_soldiers_equip_property_k.rowsOf(data_.SoldierEquipId))
            AddProp(properties, row->battle_prop_type, row->value);
        info_->SetAttr(properties, data_.HeroState->atkType());
    }

    /// A row without a property or without a value gives nothing.
    static void AddProp(PropertyMap& properties, uint8_t property, float value) {
        if (property != 0 && value != 0) properties.addPropOfType(property, value);
    }

    static void PointerClickHandle(uint16_t item) {
        UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::item, item));
    }

    void OnButtonEquip() {
        const HeroPtr hero = data_.HeroState;
        PowerCacher::Cache();
        hero->growth<HeroSoldiers>().request_soldiers_wear(
            whileWaiting(onSuccess([self = keep(this), item = itemState_] {
                PowerCacher::WaitAnyWindowCloseThenShow();
                // close() is given no window, so it is called only while this one is on top;
                // otherwise it could close one opened in the meantime.
                if (self && UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
                item->eventUpdate.raise(*item);
            })),
            data_.SoldierEquipId, data_.SoldierType, data_.SoldierEquipIndex);
    }

    Ref<UI_HeroEquipmentInfo> info_;
    Ref<UIText> btnCompoundText_;
    Ref<UI_SoldierEquipCompoundTree> compoundTree_;
    Ref<UIComButton> btnEquip_;
    Ref<UIToggle_Old> btnCompound_;
    UI_SoldierEquipDetails::Data data_;
    ItemPtr itemState_;
    bool showCompoundTree_ = false;
};
const ComponentName windowName("UI_SoldierEquipDetails", &componentTypeOf<UI_SoldierEquipDetails_Window>);

}  // namespace
}  // namespace legions
