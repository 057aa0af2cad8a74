/*
 * Draws the gear panel for one soldier type of one hero and sends the requests that wear its
 * pieces or raise the type. A redraw enters at updateEquipPnl, which resets the type's wear states
 * in the shared TroopsModel and lets the cells work them out again. The buttons, the price and the
 * icon for the extra heroes are then derived from those states, so the cells have to run first. A
 * tap on a cell returns to the panel through a callback. When a request succeeds, wearing redraws
 * the panel directly, while raising announces itself through events of the model.
 */
#include "growth/soldiers/ui_troops_soldier_equip.h"

#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "growth/soldiers/soldier_equip_details_data.h"
#include "heroes/growth/hero_training.h"
#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_state.h"
#include "heroes/picker/select_options.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "player/cells/ui_item.h"
#include "player/cells/ui_item_display.h"
#include "player/items/items.h"
#include "player/widgets/ui_power_show.h"
#include "resources/caches/sprite_database.h"
#include "tables/index/table_base.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/pointer_event_kind.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Slots count from 1 and the array from 0: slot 1 reads gear[0], slot 4 reads gear[3]. Slot 0 or 5
// gives 0, which stands for no item.
uint16_t slotOf(const std::array<uint16_t, 4>& gear, uint8_t slot) {
    return slot >= 1 && slot <= gear.size() ? gear[slot - 1] : 0;
}

// A template because the level rows and the type rows are different structs that share the four
// need_item names. A null row gives 0, the same answer as a slot out of range.
template <class Row>
uint16_t neededIn(const Row* row, uint8_t slot) {
    return row ? slotOf({row->need_item_1, row->need_item_2, row->need_item_3, row->need_item_4}, slot) : 0;
}

// The piece that an unlocked type asks for at this level; 0 when the table has no row for the
// level.
uint16_t GetUnLockSoldierEquipID(uint8_t type, uint8_t level, uint8_t slot) {
    return neededIn(g_soldiers_levelup_k.find(type, level), slot);
}

// The piece that a type not yet unlocked asks for. It comes from the type's own row, because such
// a type is not looked up by level.
uint16_t GetLockSoldierEquipID(uint8_t type, uint8_t slot) {
    return neededIn(g_soldiers_type_k.find(type), slot);
}

// The key of SoldierEquipWearState. Cells write and the panel reads through this one function, so
// both sides agree on the order of type and slot.
uint64_t wearKey(uint8_t type, uint8_t slot) {
    return combineIndex(type, slot);
}

}  // namespace

/// One place for a piece of the type's gear.
class UI_HeroDetails_Troops_SoldierEquipItem final : public Component {
public:
    using Click = std::function<void(uint16_t itemId, uint8_t slot, uint8_t type)>;

    void describe(Fields& f) override {
        f.field("EquipItem", equipItem_);
        f.field("tips", tips_);
        f.field("tipsText", tipsText_);
        f.field("grayImg", grayImg_);
        f.field("showItem", showItem_);
    }

    // Called for a full rebuild of the place. The panel has to be stored before refresh, which
    // reaches the model through it.
    void Initialize(UI_HeroDetails_Troops_SoldierEquip& panel, HeroPtr hero, uint8_t type, Click click, uint16_t worn,
                    uint8_t slot, bool unlocked) {
        equipPnl_ = &panel;
        h_ = std::move(hero);
        soldierType_ = type;
        onClickItem_ = std::move(click);
        // This value lasts only when the type's level is above the top one; otherwise
        // initCellState replaces it with the piece that the place asks for.
        equipId_ = worn;
        index_ = slot;
        grayImg_->setActive(false);
        refresh(unlocked);
    }

    // Redraws for another hero, type or slot, but keeps the panel and the click handler, so
    // Initialize must have run before.
    void RefreshiCellState(HeroPtr hero, uint8_t type, bool unlocked, uint8_t slot) {
        h_ = std::move(hero);
        soldierType_ = type;
        index_ = slot;
        refresh(unlocked);
    }

    void ShowItemAni() { showItem_->setEnabled(true); }

private:
    // initCellState goes first because it settles equipId_, which UpdateItemCellState then looks
    // for among the player's items. For a hero the player does not own the tip is hidden and no
    // wear state is written.
    void refresh(bool unlocked) {
        initCellState(unlocked);
        tips_->setActive(h_->haveOwned());
        if (h_->haveOwned()) UpdateItemCellState();
    }

    // Chooses the piece to show. An unlocked type at level 3 shows, in slot 2, need_item_2 of its
    // level 3 row; a locked type shows need_item_2 of its type row.
    void initCellState(bool unlocked) {
        const auto soldiers = h_->growth<HeroSoldiers>();
        const uint8_t level = soldiers.soldiers_level(soldierType_);
        const uint8_t top = HeroSoldiers::get_max_soldiers_level();
        uint16_t shown = 0;
        // Above the top level the piece of the top row is shown, without the gray cover, and
        // equipId_ is left as it was.
        if (level > top) {
            shown = GetUnLockSoldierEquipID(soldierType_, top, index_);
            grayImg_->setActive(false);
        } else {
            equipId_ = unlocked ? GetUnLockSoldierEquipID(soldierType_, level, index_)
                                : GetLockSoldierEquipID(soldierType_, index_);
            shown = equipId_;
            // The gray cover marks a place where nothing is worn yet. It depends on the place
            // alone, so it also appears on heroes the player does not own.
            grayImg_->setActive(soldiers.findSordiersEquip(soldierType_, index_) == 0);
        }
        UIItemSettings& settings = equipItem_->Setting();
        settings.Listen = settings.HideCount = true;
        settings.ShowTips = false;
        equipItem_->InitByItem(shown);
        equipItem_->Events().AddEvent(PointerEventKind::Click, [this] { OnClick(); });
    }

    // Works out the wear state of the place, writes it to the model and sets the tip to match. It
    // runs on a redraw and again when the item watched since the last tap changes.
    void UpdateItemCellState() {
        const auto soldiers = h_->growth<HeroSoldiers>();
        haveEquip_ = soldiers.findSordiersEquip(soldierType_, index_) != 0;
        tips_->setActive(false);
        const bool belowTop = soldiers.soldiers_level(soldierType_) <= HeroSoldiers::get_max_soldiers_level();
        // A type without a button state compares unequal to Unlock, so it can show the tip as
        // well. At the top level itself the tip is still possible; above it, it is not.
        if (equipPnl_->model().buttonStateOf(soldierType_) != SoldierButtonListState::Unlock)
            tips_->setActive(!haveEquip_ && belowTop);
        SoldierEquipWear state = SoldierEquipWear::NoWear;
        // The order decides: a worn piece wins over one that lies ready, and that wins over one
        // that can be compounded. With one copy in stock and enough parts for another, the state
        // is CanWear.
        if (haveEquip_) {
            state = SoldierEquipWear::Worn;
        } else if (isEnoughItem(h_->owner(), equipId_, 1)) {
            state = SoldierEquipWear::CanWear;
            tipsText_->setText("ui_com_heroequip");
        } else if (soldiers.can_compound_soldiers_equip(equipId_) == HeroSoldiers::compound_soldiers_equip::ok) {
            state = SoldierEquipWear::CanCompound;
            tipsText_->setText("ui_com_btn_compound");
        } else {
            // Nothing can be done for this place now, so the tip switched on above is taken back
            // and the state stays NoWear.
            tips_->setActive(false);
        }
        // isWornFourEquip reads this entry, so it must be written before the panel decides on its
        // buttons.
        equipPnl_->model().SoldierEquipWearState[wearKey(soldierType_, index_)] = state;
    }

    void OnClick() {
        // Drops the subscription of the previous tap first; otherwise repeated taps would pile up
        // handlers, and the cell would go on listening to an item it no longer asks for.
        itemState_.cancelOwned();
        if (!h_->haveOwned() && !onClickItem_) return;
        // An id of 0 means that the place asks for no item, so there is nothing to watch.
        if (h_->haveOwned() && equipId_ != 0) {
            h_->owner().feature<Items>().at(equipId_)->eventUpdate.subscribe(
                &itemState_, [this](auto&&...) { UpdateItemCellState(); });
        }
        // Runs for heroes the player does not own too; the panel decides what such a tap may do.
        if (onClickItem_) onClickItem_(equipId_, index_, soldierType_);
    }

    Ref<UIItem> equipItem_;
    Ref<Node> tips_, grayImg_;
    Ref<UIText> tipsText_;
    Ref<Animator> showItem_;
    Ref<UI_HeroDetails_Troops_SoldierEquip> equipPnl_;
    HeroPtr h_;
    // The item handed to the click handler. It is usually the piece asked for, which need not be
    // worn yet.
    uint16_t equipId_ = 0;
    uint8_t index_ = 0;
    uint8_t soldierType_ = 0;
    bool haveEquip_ = false;
    Click onClickItem_;
    // Holds the subscription to the tapped item's changes, apart from whatever else the cell may
    // own, so that a tap can cancel just that one.
    Owner itemState_;
};
LEGIONS_COMPONENT(UI_HeroDetails_Troops_SoldierEquipItem);

LEGIONS_COMPONENT(UI_HeroDetails_Troops_SoldierEquip);

void UI_HeroDetails_Troops_SoldierEquip::describe(Fields& f) {
    f.field("oneKeyEquipBtn", oneKeyEquipBtn_);
    f.field("updateBtn", updateBtn_);
    f.field("maxLevelTips", maxLevelTips_);
    f.field("HeroIcon", heroIcon_);
    f.field("coinIconDB", coinIconDB_);
    f.field("updateCostImg", updateCostImg_);
    f.field("updateCostText", updateCostText_);
    f.field("fragmentAddIcon", fragmentAddIcon_);
    f.field("updataBtnText", updataBtnText_);
    f.field("itemMash", itemMash_);
    f.field("itemPlus", itemPlus_);
    f.field("EquipItemList", equipItemList_);
    f.field("EquipFlyAni", equipFlyAni_);
    f.field("EffectObj", effectObj_);
    f.field("SameNameTips", sameNameTips_);
    f.field("LevelBtnPos1", levelBtnPos1_);
    f.field("LevelBtnPos2", levelBtnPos2_);
    f.method("OnClickOneButton", &UI_HeroDetails_Troops_SoldierEquip::OnClickOneButton);
    f.method("OnClickLevelUpButton", &UI_HeroDetails_Troops_SoldierEquip::OnClickLevelUpButton);
    f.method("OnClickFragmentItem", &UI_HeroDetails_Troops_SoldierEquip::OnClickFragmentItem);
}

// The animator stays off until playLeveluPAni needs it, so nothing plays merely because the panel
// appears.
void UI_HeroDetails_Troops_SoldierEquip::onEnable() {
    equipFlyAni_->setEnabled(false);
}

// Lets go of the heroes and cells. The model is not released, as the panel only points to it.
void UI_HeroDetails_Troops_SoldierEquip::onDestroy() {
    selectedHeros_.clear();
    equipCells_.clear();
    heroL_.clear();
    h_ = nullptr;
}

// The model must be in place before updateEquipPnl, which writes wear states into it at once.
void UI_HeroDetails_Troops_SoldierEquip::Initialize(TroopsModel& model, HeroPtr hero, uint8_t type) {
    model_ = &model;
    h_ = std::move(hero);
    soldierType_ = type;
    updateEquipPnl(h_, type);
}

// The full redraw. The hero and type are stored first because the steps below read them from the
// members; the cells then fill the wear states, and the last two calls read them.
void UI_HeroDetails_Troops_SoldierEquip::updateEquipPnl(HeroPtr hero, uint8_t type) {
    // The picked heroes and their guids are cleared together, since heroL_ is the list sent with
    // the request and must match what the player sees as picked.
    selectedHeros_.clear();
    heroL_.clear();
    h_ = std::move(hero);
    soldierType_ = type;
    sameNameTips_->format("UI_HeroDetail_Troops_SameNameItem_context", GetSameItemNeed(),
                          StringUtil::ToLocal(g_item_k.at(globalCount(E_g_global_var::soldier_hero_item_id)).name));
    OnSoldierSelectChange(type);
    RefreshEquipCellState();
    OnSoldierEquipStateChange();
    InitFragmentIcon();
}

// Maps slot numbers to cells: the first cell of the list becomes slot 1, matching the numbering in
// slotOf.
void UI_HeroDetails_Troops_SoldierEquip::CreateEquipCell() {
    equipCells_.clear();
    for (uint8_t slot = 1; slot <= equipItemList_.size(); ++slot) equipCells_[slot] = equipItemList_[slot - 1];
}

void UI_HeroDetails_Troops_SoldierEquip::OnSoldierSelectChange(uint8_t type) {
    CreateEquipCell();
    soldierType_ = type;
    const auto soldiers = h_->growth<HeroSoldiers>();
    const auto worn = soldiers.get_all_soldiers_equip(type);
    for (auto& [slot, cell] : equipCells_) {
        // Resets the entry before the cell runs. For a hero the player does not own the cell
        // writes nothing, so NoWear stays and the type never counts as fully equipped.
        model_->SoldierEquipWearState[wearKey(type, slot)] = SoldierEquipWear::NoWear;
        // The cell stores this callback and hands back its item, slot and type, so one handler
        // serves all places.
        cell->Initialize(
            *this, h_, type, [this](uint16_t item, uint8_t at, uint8_t of) { OnClickEquipItem(item, at, of); },
            slotOf(worn, slot), slot, soldiers.soldiers_is_unlock(type));
    }
}

void UI_HeroDetails_Troops_SoldierEquip::RefreshEquipCellState() {
    const bool open = h_->growth<HeroSoldiers>().soldiers_is_unlock(soldierType_);
    for (auto& [slot, cell] : equipCells_) cell->RefreshiCellState(h_, soldierType_, open, slot);
}

bool UI_HeroDetails_Troops_SoldierEquip::unlocked() const {
    return h_->growth<HeroSoldiers>().soldiers_is_unlock(soldierType_);
}

uint8_t UI_HeroDetails_Troops_SoldierEquip::level() const {
    return h_->growth<HeroSoldiers>().soldiers_level(soldierType_);
}

const g_soldiers_levelup* UI_HeroDetails_Troops_SoldierEquip::SoldierLevelData() const {
    return g_soldiers_levelup_k.find(soldierType_, level());
}

// How many extra heroes of the same kind the next step takes. No level row and a row that asks for
// none both give 0.
uint32_t UI_HeroDetails_Troops_SoldierEquip::neededHeroes() const {
    const g_soldiers_levelup* row = SoldierLevelData();
    return row ? row->need_additional_sum : 0;
}

// True when slots 1 to 4 are all marked Worn in the model. A missing entry counts as not worn:
// three worn pieces and one that could be worn give false.
bool UI_HeroDetails_Troops_SoldierEquip::isWornFourEquip() const {
    for (uint8_t slot = 1; slot <= 4; ++slot) {
        const auto found = model_->SoldierEquipWearState.find(wearKey(soldierType_, slot));
        if (found == model_->SoldierEquipWearState.end() || found->second != SoldierEquipWear::Worn) return false;
    }
    return true;
}

// Whether extra heroes matter now. It moves the level button, shows the icon for picking and
// decides whether OnClickLevelUpButton may ask its question. With 2 heroes needed, four pieces
// worn and a top level of 10, level 9 gives true and level 10 gives false.
bool UI_HeroDetails_Troops_SoldierEquip::FragmentShow() const {
    // Fully trained soldiers take no further step, so no copies either.
    return neededHeroes() != 0 && isWornFourEquip() && level() < HeroSoldiers::get_max_soldiers_level();
}

// How many substitute items stand in for one missing hero, by the rarity of the hero on show.
// Rarities outside 2 to 5 take the white count.
uint32_t UI_HeroDetails_Troops_SoldierEquip::GetSameItemNeed() const {
    using Var = E_g_global_var;
    switch (h_->rarity()) {
        case 2: return globalCount(Var::soldiers_green_need_item);
        case 3: return globalCount(Var::soldiers_blue_need_item);
        case 4: return globalCount(Var::soldiers_purple_need_item);
        case 5: return globalCount(Var::soldiers_gold_need_item);
        default: return globalCount(Var::soldiers_white_need_item);
    }
}

// Sets the two buttons and the price from the wear states and the level. Later steps override
// earlier ones, so their order matters.
void UI_HeroDetails_Troops_SoldierEquip::OnSoldierEquipStateChange() {
    const bool fragment = FragmentShow();
    updateBtn_->setLocalPosition((fragment ? levelBtnPos2_ : levelBtnPos1_)->localPosition());
    const bool allWorn = isWornFourEquip();
    // One of the two buttons shows at this point: wearing while a piece is missing, raising once
    // all four are worn.
    oneKeyEquipBtn_->setActive(!allWorn);
    updateBtn_->setActive(allWorn);
    maxLevelTips_->setActive(false);
    if (level() == HeroSoldiers::get_max_soldiers_level()) {
        // No step is left to pay for: the price of the last one would stay behind.
        updateBtn_->setActive(false);
        updateCostText_->setActive(false);
        updateCostImg_->setActive(false);
        // With a piece still missing at the top level, this tip stays hidden and the button for
        // wearing remains.
        maxLevelTips_->setActive(allWorn);
    } else if (model_->soldierStateOf(soldierType_) == TroopsModel::SoldierState::Lock) {
        updataBtnText_->setText("ui_hero_troops_btntext_active");
        const g_soldiers_type& row = g_soldiers_type_k.at(soldierType_);
        // A free activation hides the amount, and a row without a resource type hides the coin.
        updateCostText_->setActive(row.need_res_sum != 0);
        updateCostText_->setTranslate(false);
        updateCostText_->setText(std::to_string(row.need_res_sum));
        updateCostImg_->setActive(row.need_res_type != E_g_res_type{});
        // The default type means no resource, so its row is not looked up.
        if (row.need_res_type != E_g_res_type{})
            updateCostImg_->setSprite(coinIconDB_->find(g_res_type_k.at(row.need_res_type).icon));
    } else {
        updataBtnText_->setText("ui_hero_troops_btntext_levelip");
        const g_soldiers_levelup* row = SoldierLevelData();
        // Without a level row there is no price, so text and coin are hidden together.
        updateCostText_->setActive(row != nullptr);
        updateCostImg_->setActive(row != nullptr);
        if (row) {
            updateCostText_->setTranslate(false);
            updateCostText_->setText(std::to_string(row->need_res_sum));
            updateCostImg_->setSprite(coinIconDB_->find(g_res_type_k.at(row->need_res_type).icon));
        }
    }
    // Comes last so that it overrides the branches above: a hero the player does not own can be
    // looked at but not changed.
    if (!h_->haveOwned()) {
        oneKeyEquipBtn_->setActive(false);
        updateBtn_->setActive(false);
    }
}

// Shows picked against needed heroes, such as 1 of 2. The two marks over the icon vanish with the
// first pick, even when more are needed. It runs again after each answer of the picker.
void UI_HeroDetails_Troops_SoldierEquip::InitFragmentIcon() {
    fragmentAddIcon_->setActive(FragmentShow());
    heroIcon_->Setting().ZeroHideCount = false;
    heroIcon_->InitByHero(h_->hero_id(), static_cast<uint32_t>(selectedHeros_.size()), neededHeroes());
    itemMash_->setActive(selectedHeros_.empty());
    itemPlus_->setActive(selectedHeros_.empty());
}

void UI_HeroDetails_Troops_SoldierEquip::OnClickFragmentItem() {
    SelectOptions options(SeMode::MultipleSelect);
    // Hands over the earlier picks, so reopening the window does not lose them.
    options.SetSelectedHeros(selectedHeros_);
    options.MaxSelectNum = static_cast<int>(neededHeroes());
    // Offers other heroes of the same template that may be used for training, never the hero on
    // show. The hero is captured by value, so the filter keeps its meaning if the panel moves to
    // another one meanwhile.
    options.Filter = [hero = h_](const HeroPtr& candidate) {
        return candidate->hero_guid() != hero->hero_guid() && candidate->hero_id() == hero->hero_id() &&
               candidate->growth<HeroTraining>().CanBeTrain();
    };
    options.SelectedCallback = [self = Ref(this)](const std::vector<HeroPtr>& picked) {
        // The panel may be gone by the time the picker answers.
        if (!self) return;
        self->selectedHeros_ = picked;
        self->InitFragmentIcon();
        // Rebuilt from the new picks; without this the next request would carry the guids of the
        // old ones.
        self->heroL_ = self->getHeroL();
    };
    UIWindowMgr::open("UI_HeroSelect", options);
}

void UI_HeroDetails_Troops_SoldierEquip::OnClickEquipItem(uint16_t itemId, uint8_t slot, uint8_t type) {
    using enum SoldierButtonListState;
    const auto button = model_->buttonStateOf(type);
    // A tap does nothing while the type has no button state or is in Lock or Unlock.
    if (!button || *button == Lock || *button == Unlock) return;
    const SoldierEquipWear state = model_->SoldierEquipWearState[wearKey(type, slot)];
    // A piece not worn opens its details. The window gets a callback that plays the animation of
    // the place, guarded in case the panel is destroyed before it fires.
    if (state != SoldierEquipWear::Worn) {
        model_->PrevSoldierType = type;
        if (!h_->haveOwned()) return;
        UIWindowMgr::open("UI_SoldierEquipDetails",
                          UI_SoldierEquipDetails::Data(h_, itemId, type, slot, [self = Ref(this)](uint8_t at) {
                              if (self) self->equipItemCallBack(at);
                          }));
        return;
    }
    if (h_->haveOwned()) UIDlgMgr::showMessage("ui_hero_troops_tips_worn");
}

void UI_HeroDetails_Troops_SoldierEquip::equipItemCallBack(uint8_t slot) {
    // A slot without a cell, or with an empty reference, is passed over.
    if (const auto found = equipCells_.find(slot); found != equipCells_.end() && found->second)
        found->second->ShowItemAni();
}

void UI_HeroDetails_Troops_SoldierEquip::OnClickOneButton() {
    model_->PrevSoldierType = soldierType_;
    // Cache comes before the request and Show after its success, so the pair encloses the change
    // in power.
    PowerCacher::Cache();
    h_->growth<HeroSoldiers>().request_ghost_wear(
        whileWaiting(onSuccess([self = keep(this), hero = h_, type = soldierType_] {
            PowerCacher::Show();
            // While the request was under way the panel may have been destroyed or given another
            // hero; in both cases there is nothing to redraw here.
            if (self && self->h_ == hero) self->updateEquipPnl(hero, type);
        })),
        soldierType_);
}

Guids UI_HeroDetails_Troops_SoldierEquip::getHeroL() const {
    Guids guids;
    for (const HeroPtr& hero : selectedHeros_) guids.push_back(hero->hero_guid());
    return guids;
}

// The question about the stand-ins comes only before a step that may be taken.
void UI_HeroDetails_Troops_SoldierEquip::OnClickLevelUpButton() {
    // The rules are checked with the picked guids before any question is asked, so a refused step
    // ends here.
    if (!allowed(h_->growth<HeroSoldiers>().mayLevelupSoldiers(heroL_, soldierType_))) return;
    const uint32_t need = neededHeroes();
    const auto picked = static_cast<uint32_t>(selectedHeros_.size());
    // Nothing needs replacing when no heroes are asked for or enough are picked. Past this point
    // picked is below need, so the unsigned subtraction below cannot wrap.
    if (!FragmentShow() || picked >= need) return RequestLevelUp();
    const std::string substitute =
        StringUtil::ToLocal(g_item_k.at(globalCount(E_g_global_var::soldier_hero_item_id)).name);
    // With 3 heroes needed, 1 picked and 20 items for each missing one, the question names 40
    // items in place of 2 heroes. The request goes out only on a yes.
    UIDlgMgr::messageBoxYN(
        [self = keep(this)](bool yes) {
            if (yes && self) self->RequestLevelUp();
        },
        "UI_HeroDetail_Troops_SameNameItem", true, {(need - picked) * GetSameItemNeed(), substitute, need - picked});
}

// Serves both activation and raising, since the same button leads to both.
void UI_HeroDetails_Troops_SoldierEquip::RequestLevelUp() {
    model_->PrevSoldierType = soldierType_;
    PowerCacher::Cache();
    h_->growth<HeroSoldiers>().request_levelup_soldiers(
        whileWaiting(onSuccess([self = keep(this), hero = h_, type = soldierType_] {
            PowerCacher::Show();
            // The power display above appears even if the panel is gone; what follows belongs to
            // the hero who was raised, so it needs the panel still on that hero.
            if (!self || self->h_ != hero) return;
            self->playLeveluPAni();
            // These heroes were sent with the step just taken and must not be sent again with the
            // next one.
            self->selectedHeros_.clear();
            self->heroL_.clear();
            // The push of a type that the hero does not lead redraws nothing, so the tab is redrawn on it here.
            self->model_->eventTrained.raise(type);
        })),
        heroL_, soldierType_);
}

// Plays the effect, waits for the length of the animation and only then raises eventLevelReached.
// Listeners to that event therefore run after the show, while eventTrained is raised without
// waiting.
void UI_HeroDetails_Troops_SoldierEquip::playLeveluPAni() {
    effectObj_->setActive(true);
    equipFlyAni_->setEnabled(true);
    equipFlyAni_->playDefault();
    start([this]() -> Routine {
        co_await seconds(equipFlyAni_->length());
        model_->eventLevelReached.raise();
        equipFlyAni_->play("itemList", 0);
        equipFlyAni_->setEnabled(false);
        effectObj_->setActive(false);
    });
}

}  // namespace legions
