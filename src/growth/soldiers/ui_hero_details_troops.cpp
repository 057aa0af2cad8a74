/*
 * Draws the tab in which a player looks over a hero's soldier types and switches the hero to
 * another one. A tap on a button raises the hero's OnSoldierSelectChange; the tab listens while it
 * appears, and answers by building the row of buttons anew and redrawing the picture, the gear
 * panel and the property rows. The type on show and the type the hero leads are kept apart:
 * looking changes only the tab, while the change button sends a request. The row writes the state
 * of each type into the TroopsModel that the gear panel shares, so it is built before that panel
 * is updated.
 */
#include "growth/soldiers/ui_hero_details_troops.h"

#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "growth/details/hero_tab_page.h"
#include "growth/soldiers/ui_troops_soldier_equip.h"
#include "heroes/model/hero_state.h"
#include "heroes/soldiers/hero_soldiers.h"
#include "player/functions/func_util.h"
#include "player/widgets/ui_power_show.h"
#include "resources/caches/sprite_database.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HeroTabPage page(HeroPageHost::details, E_g_function::hero_details_tab_soldiers);

// A yellow-green, about (0.88, 1, 0.35), for the button of the type that the hero leads now; the
// other buttons are tinted white, which leaves their pictures as they are.
const Color kCurrentTypeTint{225 / 255.f, 1, 88 / 255.f, 1};

/// The types that a hero's template offers, by their place 1 to 5; 0 outside them.
uint8_t getSoldierType(const HeroState& hero, uint8_t index) {
    const g_hero& row = hero.heroStat();
    switch (index) {
        case 1: return row.soldiers_type1;
        case 2: return row.soldiers_type2;
        case 3: return row.soldiers_type3;
        case 4: return row.soldiers_type4;
        case 5: return row.soldiers_type5;
        default: return 0;
    }
}

// Gives the highest place that holds a type, not the count of types. With types 3, 0, 7, 0, 0 the
// search starts at place 5 and stops at 3, so a loop up to the result still meets the empty place
// 2. InitButtonCell skips such a place.
uint8_t getSoldierTypeNum(const HeroState& hero) {
    for (uint8_t index = 5; index > 0; --index) {
        if (getSoldierType(hero, index) != 0) return index;
    }
    return 0;
}

/// The properties that the rows of the info show, in their order.
constexpr std::array kShownProps = {E_g_battle_prop::atk,      E_g_battle_prop::dfn,
                                    E_g_battle_prop::s_dfn,    E_g_battle_prop::hp_max,
                                    E_g_battle_prop::critical, E_g_battle_prop::critical_resist,
                                    E_g_battle_prop::evade,    E_g_battle_prop::evade_resist};

// The place of a row in the info decides its property: row 3 shows hp_max. A row past the eighth
// falls back to atk, so a longer list in the layout needs a longer kShownProps too.
E_g_battle_prop getPropType(size_t row) {
    return row < kShownProps.size() ? kShownProps[row] : E_g_battle_prop::atk;
}

}  // namespace

class UI_HeroDetails_Troops_HeroButtonList;

/// The button of one of a hero's soldier types.
class UI_heroDetails_Troops_SoldierButton final : public Component {
public:
    void describe(Fields& f) override {
        f.field("_soldierTypeIcon", soldierTypeIcon_);
        f.field("lockObj", lockObj_);
        f.field("DBSoldierTypeIcon", dbSoldierTypeIcon_);
        f.field("Tint", tint_);
        f.method("OnHeroButtonPressed", &UI_heroDetails_Troops_SoldierButton::OnHeroButtonPressed);
    }

    // The tab and the type are stored before the refresh, because RefreshButtonState uses the type
    // both as the key in the tab's ButtonStates and to look up the icon.
    void Initialize(UI_HeroDetails_Troops& tab, uint8_t type, HeroPtr hero, uint8_t index,
                    SoldierButtonListState state) {
        tab_ = &tab;
        soldierType_ = type;
        h_ = std::move(hero);
        index_ = index;
        RefreshButtonState(state);
    }

    /// Also records the state for the gear panel.
    void RefreshButtonState(SoldierButtonListState state) {
        ButtonType = state;
        if (tab_) tab_->model().ButtonStates[soldierType_] = state;
        RefeshUIState();
        SetButtonSoldierTypeIcon();
    }

    /// The name and the level of the type that must be trained first.
    static std::string GetPreSoldierName(uint8_t type) {
        const g_soldiers_type* before = g_soldiers_type_k.find(g_soldiers_type_k.at(type).need_soldiers_type);
        return before ? StringUtil::ToLocal(before->name) : std::string();
    }
    static uint16_t GetPreSoldierLevel(uint8_t type) { return g_soldiers_type_k.at(type).need_soldiers_level; }

    // ChangeButtonState of the row writes this directly and then redraws every button, so a new
    // value shows only after the next RefreshButtonState.
    SoldierButtonListState ButtonType = SoldierButtonListState::Unlock;

private:
    // Lock swaps the icon for the lock, Select enlarges the button to 1.1, and Choose tints it.
    // WaitUnlock has no look of its own here: it is drawn like Unlock, with the icon, plain size
    // and white tint. Every property is set on each call, so nothing is left over from the state
    // before.
    void RefeshUIState() {
        using enum SoldierButtonListState;
        lockObj_->setActive(ButtonType == Lock);
        soldierTypeIcon_->setActive(ButtonType != Lock);
        node().setLocalScale(Vec3(ButtonType == Select ? 1.1f : 1.f));
        tint_->setColor(ButtonType == Choose ? kCurrentTypeTint : Color{1, 1, 1, 1});
    }

    void SetButtonSoldierTypeIcon() {
        soldierTypeIcon_->setSprite(dbSoldierTypeIcon_->find(g_soldiers_type_k.at(soldierType_).icon));
    }

    void OnHeroButtonPressed();

    Ref<Image> soldierTypeIcon_, tint_;
    Ref<Node> lockObj_;
    std::shared_ptr<SpriteDatabase> dbSoldierTypeIcon_;
    Ref<UI_HeroDetails_Troops> tab_;
    HeroPtr h_;
    // Key of this button's entry in the model's ButtonStates.
    uint8_t soldierType_ = 0;
    // Place 1 to 5 in the hero's template, and the key of this button in ButtonDic. It outlasts a
    // rebuild of the row, as the new button for the same place has the same key.
    uint8_t index_ = 0;
};
LEGIONS_COMPONENT(UI_heroDetails_Troops_SoldierButton);

/// The row of a hero's soldier types. Each redraw of the tab builds it anew.
class UI_HeroDetails_Troops_HeroButtonList final : public Component {
public:
    void describe(Fields& f) override { f.field("buttonCell", buttonCell_); }

    void Initialize(UI_HeroDetails_Troops& tab, HeroPtr hero, uint8_t shownType) {
        troops_ = &tab;
        h_ = std::move(hero);
        soldierType_ = shownType;
        // The pressed button rebuilds the row from its own tap, so the old buttons go at the end of the frame.
        clearCells(node(), buttonCell_->node());
        // Both maps describe the old row and are emptied before the loop fills them again.
        // Otherwise a hero with three types, shown after one with five, would keep entries for
        // places 4 and 5 that point at the old buttons.
        tab.ButtonDic.clear();
        tab.model().ButtonStates.clear();
        for (uint8_t index = 1; index <= getSoldierTypeNum(*h_); ++index)
            InitButtonCell(getSoldierType(*h_, index), index);
    }

    /// Redraws the buttons of the row for another type on show.
    void updataButtonList(HeroPtr hero, uint8_t shownType) {
        h_ = std::move(hero);
        soldierType_ = shownType;
        // judgeButtonState writes to ButtonDic during this loop. That is harmless to the
        // iteration, since it assigns to a key that is already present, and a std::map keeps its
        // iterators valid then.
        for (auto& [index, button] : troops_->ButtonDic) {
            if (!button) continue;
            button->RefreshButtonState(judgeButtonState(getSoldierType(*h_, index), index, *button));
        }
    }

    /// Shows one button as the given state, and lets the others that were on show go back to plain.
    void ChangeButtonState(uint8_t index, SoldierButtonListState state) {
        using enum SoldierButtonListState;
        // Works on the states already held by the buttons and does not judge them again. With
        // place 1 as Choose, 2 as Select and 3 as Unlock, a call for place 3 with Select turns 2
        // back to Unlock and 3 to Select, while 1 keeps its tint.
        auto& buttons = troops_->ButtonDic;
        if (buttons.empty() || !buttons.contains(index)) return redrawAll();
        for (auto& [place, button] : buttons) {
            if (button && (button->ButtonType == Select || button->ButtonType == Unlock)) button->ButtonType = Unlock;
        }
        auto& chosen = buttons.at(index);
        // The hero's own type keeps Choose and a locked one keeps Lock, so a tap on either shows
        // its details below but does not enlarge its button.
        if (chosen && chosen->ButtonType != Choose && chosen->ButtonType != Lock) chosen->ButtonType = state;
        redrawAll();
    }

private:
    void redrawAll() {
        for (auto& [place, button] : troops_->ButtonDic) {
            if (!button) return;
            button->RefreshButtonState(button->ButtonType);
        }
    }

    // The new button is judged while the arguments are made ready, before its own Initialize runs.
    // It therefore stands in ButtonDic, and its type in SoldierTypeDic, by the time it first draws
    // itself.
    void InitButtonCell(uint8_t type, uint8_t index) {
        if (type == 0) return;
        auto& button = ObjectUtil::CopyToCurrent(node(), *buttonCell_);
        button.Initialize(*troops_, type, h_, index, judgeButtonState(type, index, button));
    }

    /// Also records the type's state for the equipment panel.
    SoldierButtonListState judgeButtonState(uint8_t type, uint8_t index, UI_heroDetails_Troops_SoldierButton& button) {
        using enum SoldierButtonListState;
        // Two tests decide here, whether the type is unlocked and whether its level condition is
        // met. Both true gives Unlock, the condition alone gives WaitUnlock, and a condition not
        // met gives Lock, unless the type is unlocked and on show. The gear panel gets a coarser
        // answer: WaitUnlock and Lock both count as Lock in SoldierTypeDic.
        const auto soldiers = h_->growth<HeroSoldiers>();
        const bool unlocked = soldiers.soldiers_is_unlock(type);
        const bool met = soldiers.is_meet_soldiers_level(type);
        const bool current = type == h_->Current_soldiers();
        SoldierButtonListState state = Unlock;
        TroopsModel::SoldierState soldierState = TroopsModel::SoldierState::Unlock;
        // Only an unlocked type that the hero does not lead can be Select. If the hero leads type
        // 4 and type 7 is on show, the button of 4 becomes Choose and that of 7 Select.
        if (!current && unlocked && type == soldierType_) {
            state = Select;
        } else if (met && unlocked) {
            state = Unlock;
        } else {
            state = met ? WaitUnlock : Lock;
            soldierState = TroopsModel::SoldierState::Lock;
        }
        // Comes last so that it overrides the tests above: the type the hero leads counts as
        // chosen and unlocked whatever they gave.
        if (current) {
            state = Choose;
            soldierState = TroopsModel::SoldierState::Unlock;
        }
        troops_->ButtonDic[index] = &button;
        troops_->model().SoldierTypeDic[type] = soldierState;
        return state;
    }

    Ref<UI_heroDetails_Troops_SoldierButton> buttonCell_;
    Ref<UI_HeroDetails_Troops> troops_;
    HeroPtr h_;
    // The type on show, which judgeButtonState compares with each button's type; the type the hero
    // leads is read from the hero each time.
    uint8_t soldierType_ = 0;
};
LEGIONS_COMPONENT(UI_HeroDetails_Troops_HeroButtonList);

void UI_heroDetails_Troops_SoldierButton::OnHeroButtonPressed() {
    using enum SoldierButtonListState;
    if (!tab_ || !h_) return;
    // The message names the type, the type to train before it and the level that one needs. The
    // tap then goes on, so a locked type can still be looked at.
    if (ButtonType == Lock) {
        UIDlgMgr::showMessage(StringUtil::ToLocal("ui_hero_troops_button_unlock_tips",
                                                  StringUtil::ToLocal(g_soldiers_type_k.at(soldierType_).name),
                                                  GetPreSoldierName(soldierType_), GetPreSoldierLevel(soldierType_)),
                              false);
    }
    // A tap is a fresh choice and drops the remembered type, which OnUpdate would otherwise put
    // back on show at the next redraw.
    tab_->model().PrevSoldierType = 0;
    // The place and the tab are copied to locals because raising the event replaces the row, and
    // this button with it. After that call the code uses the copies and none of the button's
    // fields.
    const uint8_t index = index_;
    const Ref<UI_HeroDetails_Troops> tab = tab_;
    h_->OnSoldierSelectChange.raise(soldierType_, *h_);
    // The row has been built anew, this button with it.
    if (tab) tab->selectButton(index);
}

/// One row of the info: a property of the type on show, with an arrow that compares it with the hero's current type.
class UI_heroDetails_Troops_SoldierInfoAttr final : public Component {
public:
    void describe(Fields& f) override {
        f.field("upImg", upImg_);
        f.field("downImg", downImg_);
        f.field("value", value_);
    }

    // Compares the hero's current type with the one on show: 120 now against 150 on show lights
    // the up arrow, 150 against 120 the down arrow, and equal values light neither.
    void showArrow(float current, float shown) {
        downImg_->setActive(current > shown);
        upImg_->setActive(current < shown);
    }

    void hideArrow() {
        upImg_->setActive(false);
        downImg_->setActive(false);
    }

    UIText& value() const { return *value_; }

private:
    Ref<Node> upImg_, downImg_;
    Ref<UIText> value_;
};
LEGIONS_COMPONENT(UI_heroDetails_Troops_SoldierInfoAttr);

/// What the type on show adds to the hero, and the stunts of its soldiers.
class UI_HeroDetails_Troops_SoldierInfo final : public UI_HeroDetails_Base {
public:
    using UI_HeroDetails_Base::Initialize;

    void describe(Fields& f) override {
        f.field("attrsObj", attrsObj_);
        f.field("SoldierStuntContainer", stuntContainer_);
        f.field("StuntCell", stuntCell_);
        f.field("Negative", negative_);
        f.field("Positive", positive_);
    }

    // The values of the type on show are loaded first, since InitStaticAttr reads them. The arrows
    // are hidden before the early return, so the hero's own type, which has nothing to be compared
    // with, shows none left from the type before. Only for another type are the current type's
    // values fetched and the arrows set.
    void Initialize(HeroPtr hero, uint8_t type) {
        UI_HeroDetails_Base::Initialize(std::move(hero));
        selectSoldier_ = type;
        const auto soldiers = heroState->growth<HeroSoldiers>();
        allProp_ = soldiers.get_all_soldiers_property(type);
        InitStaticAttr();
        ObjectUtil::Clear(*stuntContainer_, true);
        const g_soldiers_type& row = g_soldiers_type_k.at(type);
        for (const uint8_t stunt : {row.stunt1_id, row.stunt2_id, row.stunt3_id}) InitStuntCell(stunt);
        HideArrow();
        if (type == heroState->Current_soldiers()) return;
        chooseAllProp_ = soldiers.get_all_soldiers_property(heroState->Current_soldiers());
        ShowArrow();
    }

private:
    void HideArrow() {
        for (auto& attr : attrsObj_) attr->hideArrow();
    }

    void ShowArrow() {
        for (size_t row = 0; row < attrsObj_.size(); ++row) {
            const E_g_battle_prop prop = getPropType(row);
            attrsObj_[row]->showArrow(getChooseSoldierAttr(prop), getSoldierAttr(prop));
        }
    }

    // A property that a type does not have counts as 0, so a type that adds 30 where the current
    // one adds nothing gets an up arrow.
    float getChooseSoldierAttr(E_g_battle_prop prop) const { return chooseAllProp_.valueOr0(prop); }
    float getSoldierAttr(E_g_battle_prop prop) const { return allProp_.valueOr0(prop); }

    void InitStaticAttr() {
        for (size_t row = 0; row < attrsObj_.size(); ++row) {
            UIText& text = attrsObj_[row]->value();
            // The text is a finished number and not a text key, so translation is turned off
            // before it is set.
            text.setTranslate(false);
            text.setText(getSoldierAttrAndSetColor(getPropType(row), text));
        }
    }

    // Returns the text and, as a side effect, colours the label: below zero takes the negative
    // colour, zero and above the positive one. A property that is absent from the map reads "0".
    std::string getSoldierAttrAndSetColor(E_g_battle_prop prop, UIText& text) const {
        if (!allProp_.contains(prop)) return "0";
        const float value = allProp_.at(prop);
        text.setColor(value < 0 ? negative_ : positive_);
        return formatFloat(value);
    }

    void InitStuntCell(uint8_t stunt) {
        // A type has three stunt columns, and 0 marks one that is not used.
        if (stunt == 0) return;
        ObjectUtil::CopyToCurrent(*stuntContainer_, *stuntCell_).Initialize(stunt);
    }

    std::vector<Ref<UI_heroDetails_Troops_SoldierInfoAttr>> attrsObj_;
    Ref<Node> stuntContainer_;
    Ref<UI_HeroDetails_Troops_Stunt> stuntCell_;
    Color negative_{1, 0, 0, 1};
    Color positive_{0, 0, 0, 1};
    // Values of the type on show and of the type the hero leads. The second is loaded only when
    // the two differ, and is read only by ShowArrow right after that.
    PropertyMap allProp_, chooseAllProp_;
    uint8_t selectSoldier_ = 0;
};
LEGIONS_COMPONENT(UI_HeroDetails_Troops_SoldierInfo);

void UI_HeroDetails_Troops_Stunt::describe(Fields& f) {
    f.field("DBStunt", dbStunt_);
    f.field("Icon", icon_);
    f.field("Name", name_);
    f.method("OnClick", &UI_HeroDetails_Troops_Stunt::OnClick);
}

void UI_HeroDetails_Troops_Stunt::Initialize(uint8_t stuntId) {
    stuntId_ = stuntId;
    const g_stunt& row = g_stunt_k.at(stuntId);
    icon_->setSprite(dbStunt_->find(row.bgcolor));
    name_->setText(row.name);
}

void UI_HeroDetails_Troops_Stunt::OnClick() {
    // The tip gets the stunt's id and the position of this cell; its window reads the description
    // from the table by that id.
    UIWindowMgr::showTips("UITips_CorpsStunt", node().position(), UITips_CorpsStunt::Data(stuntId_));
}
LEGIONS_COMPONENT(UI_HeroDetails_Troops_Stunt);

namespace {

/// What a stunt does.
class UITips_CorpsStunt_Window final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Desc", desc_);
        f.method("OnOpen", &UITips_CorpsStunt_Window::OnOpen);
    }

private:
    void OnOpen(const UITips_CorpsStunt::Data& data) { desc_->setText(g_stunt_k.at(data.IconID).desc); }

    Ref<UIText> desc_;
};
// The same string as the one that UI_HeroDetails_Troops_Stunt::OnClick passes to showTips; change
// both together.
const ComponentName tipName("UITips_CorpsStunt", &componentTypeOf<UITips_CorpsStunt_Window>);

}  // namespace

LEGIONS_COMPONENT(UI_HeroDetails_Troops);

void UI_HeroDetails_Troops::describe(Fields& f) {
    f.field("SoldierInfo", soldierInfo_);
    f.field("SoldierEquip", soldierEquip_);
    f.field("SoldierButtonList", soldierButtonList_);
    f.field("DBSoldierTypeIcon", dbSoldierTypeIcon_);
    f.field("_soldierTypeIcon", soldierTypeIcon_);
    f.field("_soldierImg", soldierImg_);
    f.field("_soldierName", soldierName_);
    f.field("_soldierLevel", soldierLevel_);
    f.field("changeSoldierButton", changeSoldierButton_);
    f.field("changeSoldierBtnText", changeSoldierBtnText_);
    f.field("mainBody", mainBody_);
    f.field("funcOpenTips", funcOpenTips_);
    f.field("soldierChangeEffect", soldierChangeEffect_);
    f.method("OnClickChangeSoldierButton", &UI_HeroDetails_Troops::OnClickChangeSoldierButton);
}

void UI_HeroDetails_Troops::Initialize(HeroPtr hero) {
    // Must come before the base call: the hero is moved into it, and heroState is then the new
    // hero, so the two could no longer be compared.
    if (hero != heroState) model_.PrevSoldierType = 0;
    UI_HeroDetails_Base::Initialize(std::move(hero));
}

bool UI_HeroDetails_Troops::opensForHero() const {
    // The level needed is included: if it is 30, a hero of level 30 sees the tab and one of level
    // 29 the notice.
    return heroState->level() >= HeroState::NeedLevel();
}

void UI_HeroDetails_Troops::showLockedNotice() {
    mainBody_->setActive(false);
    funcOpenTips_->setActive(true);
    funcOpenTips_->format("ui_hero_troops_failTips_funcOpen", HeroState::NeedLevel());
}

void UI_HeroDetails_Troops::FirstAppear() {
    UI_HeroDetails_Base::FirstAppear();
    // The model's events are subscribed before the level test, so they are in place even if the
    // tab starts with the notice. A trained type is put on show through the same path as a tap,
    // and a level that was reached makes the number pulse.
    model_.eventTrained.subscribe(&modelEvents_, [this](uint8_t type) { OnSoldierSelectChange(type, *heroState); });
    model_.eventLevelReached.subscribe(&modelEvents_, [this] { SoldierLevelTween(); });
    if (!opensForHero()) return showLockedNotice();
    mainBody_->setActive(true);
    funcOpenTips_->setActive(false);
    selectSoldierType_ = heroState->Current_soldiers();
    // Hands the shared model to the gear panel after building the row, so the panel starts with
    // the states of the types already recorded.
    InitChildUI(selectSoldierType_);
    InitializeUI(selectSoldierType_);
    updateChangeSoldierButton();
    // The change button is hidden altogether for a hero the player does not own; for an owned one
    // updateChangeSoldierButton decides whether it can be pressed.
    changeSoldierButton_->setActive(heroState->haveOwned());
}

void UI_HeroDetails_Troops::Appear() {
    UI_HeroDetails_Base::Appear();
    soldierChangeEffect_->setActive(false);
    // The redraw of the appearance has honoured a remembered type; later ones take the hero's own.
    model_.PrevSoldierType = 0;
    // The event belongs to the hero and the callback holds this tab, so the subscription is tied
    // to soldierSelect_. ClearState and onDestroy cancel it, which keeps a hero from calling a tab
    // that has been left.
    heroState->OnSoldierSelectChange.subscribe(
        &soldierSelect_, [this](uint8_t type, HeroState& hero) { OnSoldierSelectChange(type, hero); });
}

void UI_HeroDetails_Troops::ClearState() {
    UI_HeroDetails_Base::ClearState();
    soldierSelect_.cancelOwned();
}

void UI_HeroDetails_Troops::onDestroy() {
    UI_HeroDetails_Base::onDestroy();
    model_.SoldierTypeDic.clear();
    model_.PrevSoldierType = 0;
    soldierSelect_.cancelOwned();
}

void UI_HeroDetails_Troops::OnUpdate() {
    if (!opensForHero()) return showLockedNotice();
    mainBody_->setActive(true);
    funcOpenTips_->setActive(false);
    // A remembered type wins over the one the hero leads; 0 means that none is remembered.
    OnSoldierSelectChange(model_.PrevSoldierType != 0 ? model_.PrevSoldierType : heroState->Current_soldiers(),
                          *heroState);
}

// The type is stored first because updateChangeSoldierButton reads it from the field. The row
// comes before the gear panel, as building it refills the model that they share. The hero passed
// with the event is not used: the tab draws its own heroState.
void UI_HeroDetails_Troops::OnSoldierSelectChange(uint8_t type, HeroState&) {
    selectSoldierType_ = type;
    updateChangeSoldierButton();
    soldierButtonList_->get<UI_HeroDetails_Troops_HeroButtonList>().Initialize(*this, heroState, type);
    InitializeUI(type);
    soldierEquip_->updateEquipPnl(heroState, type);
    soldierInfo_->Initialize(heroState, type);
}

void UI_HeroDetails_Troops::handleSoldierChange(uint8_t type) {
    OnSoldierSelectChange(type, *heroState);
    // Runs on the row that the line above has just built, and judges its buttons once more against
    // the type the hero now leads.
    soldierButtonList_->get<UI_HeroDetails_Troops_HeroButtonList>().updataButtonList(heroState, type);
}

void UI_HeroDetails_Troops::InitChildUI(uint8_t type) {
    selectSoldierType_ = type;
    soldierButtonList_->get<UI_HeroDetails_Troops_HeroButtonList>().Initialize(*this, heroState, type);
    soldierEquip_->Initialize(model_, heroState, type);
}

void UI_HeroDetails_Troops::InitializeUI(uint8_t type) {
    const g_soldiers_type& row = g_soldiers_type_k.at(type);
    soldierName_->setText(row.name);
    soldierLevel_->setTranslate(false);
    soldierLevel_->setText(std::to_string(heroState->growth<HeroSoldiers>().soldiers_level(type)));
    soldierTypeIcon_->setSprite(dbSoldierTypeIcon_->find(row.icon));
    soldierImg_->SetPath("UI/Soldier_ShowIcon/" + row.soldiers_icon);
}

// The caption depends on the lock alone, while pressing also needs a type other than the current
// one. On the hero's own unlocked type the button therefore keeps the caption for changing but is
// disabled.
void UI_HeroDetails_Troops::updateChangeSoldierButton() {
    const bool unlocked = heroState->growth<HeroSoldiers>().get_soldier_isUnlock(selectSoldierType_);
    const bool interactable = selectSoldierType_ != heroState->Current_soldiers() && unlocked;
    changeSoldierButton_->SetEnabled(interactable);
    changeSoldierBtnText_->setText(unlocked ? "ui_hero_troops_change_soldier" : "ui_hero_troops_changesoldier_btntext");
}

void UI_HeroDetails_Troops::OnClickChangeSoldierButton() {
    if (!FuncUtil::GetFuncUnlocked(E_g_function::soldiers))
        return UIDlgMgr::showMessage("Hero_soldiers_change_is_lock");
    UIDlgMgr::messageBoxYN(
        [self = keep(this), hero = heroState, type = selectSoldierType_](bool yes) {
            if (!yes) return;
            // The power is cached before the request goes out, so that Show in the reply has the
            // value from before the change.
            PowerCacher::Cache();
            hero->growth<HeroSoldiers>().request_soldiers_change(
                whileWaiting(onSuccess([self, hero] {
                    PowerCacher::Show();
                    // The reply may come after the tab has closed or moved to another hero. The
                    // power is still shown then, but this tab is left as it is.
                    if (!self || self->heroState != hero) return;
                    self->SoldierEffectPlay();
                    self->handleSoldierChange(hero->Current_soldiers());
                })),
                type);
        },
        "ui_hero_troops_message_verify");
}

// Takes the place 1 to 5 and not the type. OnHeroButtonPressed calls it after the rebuild, so it
// reaches the new button at that place.
void UI_HeroDetails_Troops::selectButton(uint8_t index) {
    soldierButtonList_->get<UI_HeroDetails_Troops_HeroButtonList>().ChangeButtonState(index,
                                                                                      SoldierButtonListState::Select);
}

// Grows the number to 1.6 times its size in 0.2 seconds and back in another 0.2. The second step
// has to end at 1, or the number would stay enlarged.
void UI_HeroDetails_Troops::SoldierLevelTween() {
    Node& level = soldierLevel_->node();
    Sequence(level).append(tweenScale(level, Vec3(1.6f), 0.2f)).append(tweenScale(level, Vec3(1.f), 0.2f));
}

void UI_HeroDetails_Troops::SoldierEffectPlay() {
    soldierChangeEffect_->setActive(true);
    soldierChangeEffect_->playDefault();
    // Waits in a routine for the length of the effect and then hides it, so the caller can redraw
    // the tab at once while the effect plays.
    start([this]() -> Routine {
        co_await seconds(soldierChangeEffect_->length());
        soldierChangeEffect_->setActive(false);
    });
}

}  // namespace legions
