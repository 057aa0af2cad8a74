// "UI_HeroEquipMastery": the four masteries of a hero's gear, each with its bonuses now, the next level and how far
// every piece has come.
#include "base/text/number_format.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/gear/equip_mastery_data.h"
#include "heroes/attrs/ui_battle_attr.h"
#include "heroes/attrs/ui_battle_attr_cell.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_magic_weapon_state.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/model/hero_state.h"
#include "player/cells/ui_item.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/widgets/toggles/ui_toggle_container.h"

namespace legions {

using Mastery = E_g_hero_mastery_type;

namespace UI_HeroEquipMastery {

// A null row from GetCurMasteryStat means that the hero has not reached the first level of this
// mastery.
bool CheckMasteryActive(const legions::HeroState& hero, Mastery type) {
    return hero.GetCurMasteryStat(type) != nullptr;
}

// Goes through the kinds in table order and returns the first active one, so with several active
// the table decides. No active mastery gives nullopt, which a caller must test before using the
// result.
std::optional<Mastery> AnyoneMasteryActive(const legions::HeroState& hero) {
    for (const g_hero_mastery_type& row : g_hero_mastery_type_k) {
        if (CheckMasteryActive(hero, Mastery{row.id})) return Mastery{row.id};
    }
    return std::nullopt;
}

}  // namespace UI_HeroEquipMastery

namespace {

struct Buff {
    E_g_battle_prop type;
    float value;
};

// Splits the four kinds into two groups: these two count equipment, the others magic weapons. The
// choice of pieces to follow, cells to show, toggles to enable and texts to use rests on it, so a
// new equipment kind has to be added here.
bool ofEquipment(Mastery type) {
    return type == Mastery::equip_levelup || type == Mastery::equip_inlay;
}

// The map is built on the first call and lives to the end of the program, so the returned
// reference stays valid. A kind without an entry makes at() throw.
const std::string& operationKey(Mastery type) {
    static const std::map<Mastery, std::string> keys{{Mastery::equip_levelup, "ui_hero_equip_intensify"},
                                                     {Mastery::equip_inlay, "ui_hero_equip_inlay"},
                                                     {Mastery::magic_weapon_levelup, "ui_hero_treasure_promote"},
                                                     {Mastery::magic_weapon_upgrade, "ui_hero_treasure_break"}};
    return keys.at(type);
}

// The property types belong to the kind and the amounts to a level, in separate tables. Slot k
// here goes with slot k of valuesOf, so both functions must keep the same order.
std::array<E_g_battle_prop, 4> propertiesOf(Mastery type) {
    const g_hero_mastery_type& row = g_hero_mastery_type_k.at(type);
    return {E_g_battle_prop{row.prop0_type}, E_g_battle_prop{row.prop1_type}, E_g_battle_prop{row.prop2_type},
            E_g_battle_prop{row.prop3_type}};
}

std::array<float, 4> valuesOf(const g_hero_mastery& row) {
    return {static_cast<float>(row.prop0_value), static_cast<float>(row.prop1_value),
            static_cast<float>(row.prop2_value), static_cast<float>(row.prop3_value)};
}

// Pairs types and values by slot and leaves out slots without a type or with a value of 0. With
// three types set and values 100, 0, 50, 0, the result holds slots 0 and 2. A null row, for a
// level that does not exist, gives an empty list.
std::vector<Buff> GetMasteryBuffs(Mastery type, const g_hero_mastery* row) {
    std::vector<Buff> buffs;
    if (!row) return buffs;
    const auto types = propertiesOf(type);
    const auto values = valuesOf(*row);
    for (size_t k = 0; k < types.size(); ++k) {
        if (types[k] != E_g_battle_prop{} && values[k] != 0) buffs.push_back({types[k], values[k]});
    }
    return buffs;
}

/// The level of a piece that counts for a kind.
uint8_t countedLevel(Mastery type, const HeroEquipState* equip, const HeroMagicWeaponState* treasure) {
    // Each kind reads only the pointer of its own group, so callers pass null for the other one. A
    // missing piece counts as level 0.
    switch (type) {
        case Mastery::equip_levelup: return equip ? equip->level() : 0;
        case Mastery::equip_inlay: return equip ? equip->inlayLevel() : 0;
        case Mastery::magic_weapon_levelup: return treasure ? treasure->level() : 0;
        case Mastery::magic_weapon_upgrade: return treasure ? treasure->stage() : 0;
    }
    return 0;
}

/// One piece of a group and how far it is from the level that the next mastery needs.
class UI_HeroEquipMasteryEquipCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ItemCell", ItemCell);
        f.field("Progress", Progress);
        f.field("LevelText", LevelText);
        f.field("NameText", NameText);
    }

    // Like InitByHeroTreasure, fills the icon and the name from its own kind of piece and leaves
    // the level text and the bar to `show`. The target is the level that the next mastery asks of
    // a piece.
    void InitByHeroEquip(const EquipPtr& equip, uint8_t target, Mastery type) {
        ItemCell->InitByHeroEquip(equip->id());
        NameText->setText(StringUtil::ToLocal(equip->heroEquipStat().name));
        show(countedLevel(type, equip.get(), nullptr), target);
    }

    void InitByHeroTreasure(const TreasurePtr& treasure, uint8_t target, Mastery type) {
        ItemCell->InitByHeroTreasure(treasure->id());
        NameText->setText(StringUtil::ToLocal(g_hero_magic_weapon_k.at(treasure->id()).name));
        show(countedLevel(type, nullptr, treasure.get()), target);
    }

private:
    // A target of 0 means that there is no further mastery: the level is then shown against itself
    // and the bar is full, which also avoids a division by zero. Level 30 with target 40 reads
    // 30/40 and fills 0.75 of the bar.
    void show(uint8_t level, uint8_t target) {
        LevelText->setText(fmt::format("{}<size=16>/</size>{}", level, target == 0 ? level : target));
        Progress->setFillAmount(target == 0 ? 1.0f : static_cast<float>(level) / static_cast<float>(target));
    }

    Ref<UIItem> ItemCell;
    Ref<Image> Progress;
    Ref<UIText> LevelText, NameText;
};
LEGIONS_COMPONENT(UI_HeroEquipMasteryEquipCell);

/// The bonuses of one level of a mastery.
class UI_HeroEquipMastery_Buff final : public Component {
public:
    void describe(Fields& f) override {
        f.field("BattleAttr", BattleAttr);
        f.field("TitleText", TitleText);
    }

    /// With `compare`, each line shows what the hero would have at that level, and the increase.
    void Initialize(const HeroState& hero, Mastery type, const g_hero_mastery& row, const std::vector<Buff>& buffs,
                    E_g_hero_atk_type attackType, bool compare, uint8_t currentLevel) {
        // Has to come before the lines are created, because showTitle also hides the ones left
        // from the last fill.
        showTitle(type, row.level);
        // Level 0 stands for no mastery yet and has no row to look up; `had` then stays 0 and the
        // whole value counts as increase.
        const g_hero_mastery* current = currentLevel == 0 ? nullptr : g_hero_mastery_k.find(type, currentLevel);
        const PropertyMap present = hero.getHeroMasteryPropertyOfType(type);
        const auto types = propertiesOf(type);
        for (const auto& [property, value] : buffs) {
            if (!compare) {
                BattleAttr->CreateAttr(property, value, attackType);
                continue;
            }
            // What the current level gives for this property, found through the slot that the
            // property has in the kind's list.
            float had = 0;
            if (current) {
                const auto found = std::ranges::find(types, property);
                if (found != types.end()) had = valuesOf(*current)[static_cast<size_t>(found - types.begin())];
            }
            // The current level's share is taken out before the new one goes in, since a level
            // replaces the one before it. With 120 present, 100 of it from this level, and 150 at
            // the next, the line shows 120 + 150 - 100 = 170 and an increase of 50.
            BattleAttr->CreateAttr(property, present.valueOr0(property) + value - had, attackType);
            BattleAttr->Imbue(property, value - had, true);
        }
    }

    // Stands in for Initialize while no level is reached. It goes over the kind's properties
    // directly, because GetMasteryBuffs would drop the zeros that are to be shown here.
    void InitZero(Mastery type, E_g_hero_atk_type attackType) {
        showTitle(type, 0);
        for (const E_g_battle_prop property : propertiesOf(type)) {
            if (property != E_g_battle_prop{}) BattleAttr->CreateAttr(property, 0, attackType);
        }
    }

private:
    void showTitle(Mastery type, uint8_t level) {
        TitleText->setText(
            StringUtil::ToLocal("ui_hero_equip_promote_mastery_level", StringUtil::ToLocal(operationKey(type)), level));
        BattleAttr->HideAll();
    }

    Ref<UI_BattleAttr> BattleAttr;
    Ref<UIText> TitleText;
};
LEGIONS_COMPONENT(UI_HeroEquipMastery_Buff);

/// What the window and the brief panel share: a hero, a kind, and the pieces of its group followed.
class UI_HeroEquipMasetry_Base : public UI_HeroDetails_Base {
public:
    using UI_HeroDetails_Base::Initialize;
    // The kind is set before the base class takes the hero, so an OnUpdate that runs from there
    // already draws and follows the right group.
    void Initialize(HeroPtr hero, Mastery kind) {
        type = kind;
        UI_HeroDetails_Base::Initialize(std::move(hero));
    }

protected:
    // Redraws the derived panel. It runs on an update of the hero page and again when a followed
    // piece changes, so it must be able to run repeatedly on the same cells.
    virtual void OnMasteryUpdate() {}

    // Old subscriptions are cancelled before new ones are made; otherwise pieces taken off would
    // still cause redraws, and those kept would cause several. Only the group of the current kind
    // is followed, and empty slots are skipped. The handlers call OnMasteryUpdate and not
    // OnUpdate, so a piece's event does not cancel and renew the subscriptions while it is being
    // delivered.
    void OnUpdate() override {
        OnMasteryUpdate();
        pieces_.cancelOwned();
        if (ofEquipment(type)) {
            for (const auto& [slot, equip] : heroState->equipStates()) {
                if (equip) equip->eventUpdate.subscribe(&pieces_, [this] { OnMasteryUpdate(); });
            }
        } else {
            for (const auto& [slot, treasure] : heroState->weaponStates()) {
                if (treasure) treasure->eventUpdate.subscribe(&pieces_, [this] { OnMasteryUpdate(); });
            }
        }
    }

    // The handlers hold a plain `this`, so the pieces are let go together with the rest of the
    // state.
    void ClearState() override {
        UI_HeroDetails_Base::ClearState();
        pieces_.cancelOwned();
    }

    // The brief panel exposes this as a field; the window sets it through Initialize when it opens
    // and when a toggle is checked.
    Mastery type = Mastery::equip_levelup;

private:
    Owner pieces_;
};

/// One bonus of a mastery as a line: the property's name and what it adds.
class UI_HeroEquipMastery_BuffCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("NameText", NameText);
        f.field("ValueText", ValueText);
    }

    void Initialize(E_g_battle_prop property, float value, E_g_hero_atk_type attackType) {
        NameText->setText(StringUtil::BattleAttrName(property, attackType) + "：");
        // A value of 0 leaves only the name in view. Percent properties are stored as fractions,
        // so 0.125 reads +12.5%, while a plain 350 reads +350.
        ValueText->node().setActive(value != 0);
        ValueText->setText(
            "+" + (IsPercentProp(property) ? formatFloat(value * 100, "0.##") + "%" : formatFloat(value, "0")));
    }

private:
    Ref<UIText> NameText, ValueText;
};
LEGIONS_COMPONENT(UI_HeroEquipMastery_BuffCell);

/// One mastery of a hero and its bonuses, unseen while the hero has not reached it. The kind is set on the panel.
class UI_HeroEquipMasteryBrief final : public UI_HeroEquipMasetry_Base {
public:
    void describe(Fields& f) override {
        f.field("type", type);
        f.field("NameText", NameText);
        f.field("AttrCell", AttrCell);
        f.field("AttrContainer", AttrContainer);
        f.field("Content", Content);
    }

private:
    void OnMasteryUpdate() override {
        const g_hero_mastery* current = heroState->GetCurMasteryStat(type);
        // Hidden by transparency, so the node stays active while the mastery is out of reach. The
        // return below leaves the old lines in place, but they cannot be seen and are cleared
        // before the next fill.
        AlphaGroup::of(*Content).setAlpha(current ? 1.0f : 0.0f);
        if (!current) return;
        NameText->setText(StringUtil::ToLocal("ui_hero_equip_mastery_" + enumName(type), current->level));
        // AttrCell is the pattern from which the lines are made, so it is passed along to be kept
        // when the old ones are cleared.
        clearCells(*AttrContainer, AttrCell->node());
        for (const auto& [property, value] : GetMasteryBuffs(type, current))
            addCell(*AttrContainer, *AttrCell).Initialize(property, value, heroState->atkType());
    }

    Ref<UIText> NameText;
    Ref<UI_HeroEquipMastery_BuffCell> AttrCell;
    Ref<Node> AttrContainer, Content;
};
LEGIONS_COMPONENT(UI_HeroEquipMasteryBrief);

// Shows one kind at a time: OnOpen builds a toggle per kind, a checked toggle calls Initialize
// with the same hero and another kind, and OnMasteryUpdate redraws both bonus panels and the
// pieces.
class UI_HeroEquipMasteryWindow final : public UI_HeroEquipMasetry_Base {
public:
    void describe(Fields& f) override {
        f.field("TitleText", TitleText);
        f.field("CurLevelText", CurLevelText);
        f.field("EquipCell", EquipCell);
        f.field("EquipContainer", EquipContainer);
        f.field("CurBuff", CurBuff);
        f.field("NextPne", NextPne);
        f.field("FullTips", FullTips);
        f.field("NextBuff", NextBuff);
        f.field("ToggleContainer", ToggleContainer);
        f.field("ToTips", ToTips);
        f.method("OnOpen", &UI_HeroEquipMasteryWindow::OnOpen);
    }

private:
    // These counts only go into the tip text; showPieces lists whatever pieces the hero wears.
    static constexpr int EQUIPCOUNT = 4;
    static constexpr int TREASURECOUNT = 2;

    void OnOpen(const UI_HeroEquipMastery::Data& data) {
        Initialize(data.HeroState, data.Type);
        ToggleContainer->ResetAll();
        for (const g_hero_mastery_type& row : g_hero_mastery_type_k) {
            const auto kind = Mastery{row.id};
            UIToggle& toggle = ToggleContainer->CreateOne(static_cast<int>(toggles_.size()));
            toggle.SetText(StringUtil::ToLocal("ui_hero_equip_mastery_toggle_name_" + enumName(kind)));
            // The test keeps a toggle of the kind already shown from initializing the window a
            // second time.
            toggle.EventChecked.subscribe(this, [this, kind] {
                if (type != kind) Initialize(heroState, kind);
            });
            // Explains a locked toggle: a click on one that cannot be used shows which group of
            // gear is incomplete. Usable toggles return at once and leave the switch to
            // EventChecked.
            toggle.EventPointerClick.subscribe(this, [kind, &toggle] {
                if (toggle.interactable) return;
                UIDlgMgr::showMessage(ofEquipment(kind) ? "ui_failTips_hero_mastery_inactive_equip"
                                                        : "ui_failTips_hero_mastery_inactive_treasure");
            });
            toggles_[kind] = &toggle;
        }
        // Turns the kind's id into a toggle position, so id 3 checks position 2. This relies on
        // the table listing the kinds in id order, starting at 1.
        ToggleContainer->SetChecked(static_cast<int>(data.Type) - 1, false);
        RefreshToggles();
    }

    // A kind can be chosen only with its whole group worn. The wearing is read afresh on each
    // call, so the toggles follow when a piece is put on or taken off.
    void RefreshToggles() {
        const HeroWearing wearing = heroState->growth<HeroWearing>();
        for (const auto& [kind, toggle] : toggles_)
            toggle->interactable = ofEquipment(kind) ? wearing.HasAllEquip() : wearing.HasAllTreasure();
    }

    void OnMasteryUpdate() override {
        const std::string operation = StringUtil::ToLocal(operationKey(type));
        const g_hero_mastery* current = heroState->GetCurMasteryStat(type);
        // Level 0 stands for a mastery not reached yet, so the lookup of level + 1 below finds the
        // first row. At level 3 it looks for 4, and a null result means that the top is reached:
        // the next panel and the tip give way to FullTips.
        const uint8_t level = current ? current->level : 0;
        if (current) {
            CurBuff->Initialize(*heroState, type, *current, GetMasteryBuffs(type, current), heroState->atkType(), false,
                                level);
        } else {
            CurBuff->InitZero(type, heroState->atkType());
        }
        TitleText->setText(StringUtil::ToLocal("ui_hero_equip_promote_mastery_title", operation));
        CurLevelText->setText(StringUtil::ToLocal("ui_hero_equip_promote_mastery_level", operation, level));

        const g_hero_mastery* next = g_hero_mastery_k.find(type, level + 1);
        NextPne->setActive(next != nullptr);
        ToTips->node().setActive(next != nullptr);
        FullTips->setActive(next == nullptr);
        if (next) {
            // Compares with the current level: `level` is passed so that the panel can take out
            // what the hero already has from this mastery.
            NextBuff->Initialize(*heroState, type, *next, GetMasteryBuffs(type, next), heroState->atkType(), true,
                                 level);
            const bool equipment = ofEquipment(type);
            ToTips->setText(
                StringUtil::ToLocal("ui_hero_equip_promote_mastery_toTips", equipment ? EQUIPCOUNT : TREASURECOUNT,
                                    StringUtil::ToLocal(equipment ? "ui_com_heroequip" : "ui_com_herotreasure"),
                                    operation, next->need_level, next->level));
        }
        // At the top the target is 0, which the cells show as complete.
        showPieces(next ? next->need_level : 0);
        // OnOpen calls Initialize before it creates the toggles, so a redraw may come while there
        // are none yet; OnOpen refreshes them itself at the end.
        if (!toggles_.empty()) RefreshToggles();
    }

    // Rebuilds the list from the worn pieces of the current group. Slots may hold null and get no
    // cell, so the list can be shorter than the number in the tip.
    void showPieces(uint8_t target) {
        clearCells(*EquipContainer, EquipCell->node());
        if (ofEquipment(type)) {
            for (const auto& [slot, equip] : heroState->equipStates()) {
                if (equip) addCell(*EquipContainer, *EquipCell).InitByHeroEquip(equip, target, type);
            }
        } else {
            for (const auto& [slot, treasure] : heroState->weaponStates()) {
                if (treasure) addCell(*EquipContainer, *EquipCell).InitByHeroTreasure(treasure, target, type);
            }
        }
    }

    Ref<UIText> TitleText, CurLevelText;
    Ref<UI_HeroEquipMasteryEquipCell> EquipCell;
    Ref<Node> EquipContainer;
    Ref<UI_HeroEquipMastery_Buff> CurBuff;
    Ref<Node> NextPne, FullTips;
    Ref<UI_HeroEquipMastery_Buff> NextBuff;
    Ref<UIToggleContainer> ToggleContainer;
    Ref<UIText> ToTips;
    // Plain pointers to toggles that the container creates and owns; they are valid only while the
    // container keeps those toggles.
    std::map<Mastery, UIToggle*> toggles_;
};
// Ties the window's name to its class. The class itself is called differently, since
// UI_HeroEquipMastery already names the namespace above.
const ComponentName windowName("UI_HeroEquipMastery", &componentTypeOf<UI_HeroEquipMasteryWindow>);

}  // namespace
}  // namespace legions
