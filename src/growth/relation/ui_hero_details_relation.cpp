/*
 * Fills the relation tab with one cell per bond and lets the player act on bonds that lack
 * something. OnUpdate asks the hero state for its bonds, picks a place for each through
 * GetContainer and hands the bond to a relation cell, which fills in its description, its
 * attributes and its need cells in turn. Cells at all three levels are kept and reused: they are
 * hidden first, then shown again as far as the data reaches, so each fill must set whatever the
 * previous one may have left behind. The buttons work later from the bond the cell has stored.
 */
#include "core/text/display_names.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "heroes/attrs/ui_battle_attr_cell.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "modes/trace/source_trace_data.h"
#include "player/cells/ui_item.h"
#include "player/cells/ui_item_display.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/colorful_text.h"
#include "ui/text/ui_text.h"
#include "ui/util/object_util.h"
#include "ui/widgets/buttons/pointer_event_kind.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HeroTabPage page(HeroPageHost::details, E_g_function::hero_details_tab_relation);

using Relation = HeroState::RelationState;
using Need = HeroState::RelationNeedState;

// The id means nothing without the type, which decides the table it is looked up in. Other types
// give an empty name.
std::string GetNeedName(E_g_hero_relation_type type, uint16_t id) {
    switch (type) {
        case E_g_hero_relation_type::hero: return StringUtil::GetHeroFullName(id);
        case E_g_hero_relation_type::hero_equip: return StringUtil::ToLocal(g_hero_equip_k.at(id).name);
        case E_g_hero_relation_type::hero_magic_weapon: return StringUtil::ToLocal(g_hero_magic_weapon_k.at(id).name);
        default: return {};
    }
}

// Compares template ids across the roster of the given hero's owner, so any owned hero made from
// that template counts.
bool ownsHeroOf(const HeroState& hero, uint16_t templateId) {
    for (const HeroPtr& owned : hero.owner().feature<HeroRoster>().heroStates().Values()) {
        if (owned->hero_id() == templateId) return true;
    }
    return false;
}

/// One need of a bond: a hero to fight beside, or a piece to wear.
class UI_HeroDetails_Relation_NeedCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("OnHero", onHero_);
        f.field("OnLegion", onLegion_);
        f.field("ItemCellLoader", itemCell_);
        f.field("CanGoFight", canGoFight_);
    }

    void Initizlize(E_g_hero_relation_type type, const Need& need) {
        const bool heroBond = type == E_g_hero_relation_type::hero;
        // A met need carries one of two marks: onLegion_ for a hero bond, onHero_ for gear. An
        // unmet need shows neither, and its icon is greyed at the end.
        onHero_->setActive(need.Active && !heroBond);
        onLegion_->setActive(need.Active && heroBond);
        UIItemSettings& settings = itemCell_->Setting();
        // The settings are changed before the InitBy call below, so that the item is filled with
        // them already in place.
        settings.HideCount = settings.TipsShowTrace = true;
        switch (type) {
            case E_g_hero_relation_type::hero_magic_weapon: itemCell_->InitByHeroTreasure(need.Param); break;
            case E_g_hero_relation_type::hero_equip: itemCell_->InitByHeroEquip(need.Param); break;
            case E_g_hero_relation_type::hero: showHero(need.Param); break;
            default: break;
        }
        itemCell_->Display().SetIconGray(!need.Active);
    }

    void showCanGoFight(bool shown) { canGoFight_->setActive(shown); }
    void showOnLegion(bool shown) { onLegion_->setActive(shown); }

private:
    /// A hero of the story alone cannot be had, and says so.
    void showHero(uint16_t templateId) {
        const bool npc = g_hero_k.at(templateId).isNPC == 1;
        // A hero who cannot be had gets no tips; a click brings up the message instead.
        itemCell_->Setting().ShowTips = !npc;
        itemCell_->InitByHero(templateId);
        if (npc)
            itemCell_->Events().AddEvent(PointerEventKind::Click,
                                         [] { UIDlgMgr::showMessage("ui_failTips_hero_isnpc_relation"); });
    }

    Ref<Node> onHero_, onLegion_, canGoFight_;
    Ref<UIItem> itemCell_;
};
LEGIONS_COMPONENT(UI_HeroDetails_Relation_NeedCell);

/// One bond: its name, what it asks, what it gives, and whether it is in force.
class UI_HeroDetails_RelationCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("AttrCell", attrCell_);
        f.field("AttrContainer", attrContainer_);
        f.field("NeedCell", needCell_);
        f.field("NeedContainer", needContainer_);
        f.field("DescPanel", descPanel_);
        f.field("RelationName", relationName_);
        f.field("Description", description_);
        f.field("ActiveText", activeText_);
        f.field("InactiveText", inactiveText_);
        f.field("AttrDescActive1", attrDescActive1_);
        f.field("AttrDescActive2", attrDescActive2_);
        f.field("AttrDescDeactive1", attrDescDeactive1_);
        f.field("AttrDescDeactive2", attrDescDeactive2_);
        f.field("AttrValueActive", attrValueActive_);
        f.field("AttrValueDeactive", attrValueDeactive_);
        f.field("HeroBondWidth", heroBondWidth_);
        f.field("GearBondWidth", gearBondWidth_);
        f.field("GoGetBtn", goGetBtn_);
        f.field("GoFightBtn", goFightBtn_);
        f.method("OnButtonGoGet", &UI_HeroDetails_RelationCell::OnButtonGoGet);
        f.method("OnButtonGoFight", &UI_HeroDetails_RelationCell::OnButtonGoFight);
    }

    void Initialize(const HeroPtr& hero, const Relation& bond, E_g_hero_atk_type atkType) {
        // The three helpers below take no arguments and read these fields, so they have to be
        // stored first.
        hero_ = hero;
        bond_ = bond;
        atkType_ = atkType;
        relationName_->setText(bond.RelationName);
        activeText_->setActive(bond.Actve);
        inactiveText_->setActive(!bond.Actve);
        SetDescription();
        InitAttr();
        InitNeed();
        // Gear is sought where it can be had; heroes are put into the line-up.
        goGetBtn_->setActive(bond.Type != E_g_hero_relation_type::hero);
        // The line-up button needs the viewed hero to be owned as well. A hero bond of a hero not
        // yet owned therefore shows neither button.
        goFightBtn_->setActive(bond.Type == E_g_hero_relation_type::hero && hero->haveOwned());
        if (bond.Type == E_g_hero_relation_type::hero)
            descPanel_->setWidth(heroBondWidth_);
        else
            descPanel_->setWidth(gearBondWidth_);
    }

private:
    void SetDescription() {
        // front() below needs at least one entry.
        if (bond_.NeedState.empty()) return;
        // Each further name follows the first after a "、", so that a bond of one hero reads as well as one of three.
        std::string others;
        // Starts at 1 because the first name is passed on its own. Needs A, B and C give first "A"
        // and others "、B、C"; a single need leaves others empty.
        for (size_t need = 1; need < bond_.NeedState.size(); ++need)
            others += "、" + GetNeedName(bond_.Type, bond_.NeedState[need].Param);
        const std::string first = GetNeedName(bond_.Type, bond_.NeedState.front().Param);
        switch (bond_.Type) {
            case E_g_hero_relation_type::hero:
                return description_->format("ui_herodetails_relationcell_herodesc", first, others);
            case E_g_hero_relation_type::hero_equip:
            case E_g_hero_relation_type::hero_magic_weapon:
                // The gear text takes just the first name; others goes unused here.
                return description_->format("ui_herodetails_relationcell_equipdesc", first);
            default: return;
        }
    }

    void InitAttr() {
        // Cells from an earlier bond are hidden first. If that one had three buffs and this one
        // has two, the third cell stays hidden for later use.
        for (auto& cell : attrCells_) cell->setActive(false);
        for (size_t buff = 0; buff < bond_.Buffs.size(); ++buff) {
            // buff climbs by one from 0 and a cell is added as soon as it reaches the size, so the
            // index below is always valid.
            if (buff == attrCells_.size())
                attrCells_.emplace_back(&ObjectUtil::CopyToCurrent(*attrContainer_, *attrCell_));
            UI_BattleAttrCell& cell = *attrCells_[buff];
            cell.setActive(true);
            cell.Initialize(E_g_battle_prop{bond_.Buffs[buff].Type}, 0, atkType_);
            cell.ImbueInitType(bond_.Buffs[buff].Value, false, true, false);
            // The gradient is set just where the cell has a ColorfulText below it. Both branches
            // assign colours, since a reused cell may still wear those of a bond in the other
            // state.
            if (const Ref<ColorfulText> name = cell.node().findDown<ColorfulText>()) {
                name->setStartColor(bond_.Actve ? attrDescActive1_ : attrDescDeactive1_);
                name->setEndColor(bond_.Actve ? attrDescActive2_ : attrDescDeactive2_);
            }
            cell.SetImbueStyle(bond_.Actve ? attrValueActive_ : attrValueDeactive_);
        }
    }

    void InitNeed() {
        for (auto& cell : needCells_) cell->setActive(false);
        const bool heroBond = bond_.Type == E_g_hero_relation_type::hero;
        for (size_t index = 0; index < bond_.NeedState.size(); ++index) {
            if (index == needCells_.size())
                needCells_.emplace_back(&ObjectUtil::CopyToCurrent(*needContainer_, *needCell_));
            UI_HeroDetails_Relation_NeedCell& cell = *needCells_[index];
            const Need& need = bond_.NeedState[index];
            cell.setActive(true);
            cell.Initizlize(bond_.Type, need);
            // Marks a hero who is missing from the bond but could be fielded: with the viewed hero
            // owned, an unmet need for an owned hero shows the mark, and one for a hero not in the
            // roster does not. Initizlize leaves this mark alone, so it has to be set on each
            // fill.
            cell.showCanGoFight(heroBond && !need.Active && hero_->haveOwned() && ownsHeroOf(*hero_, need.Param));
            cell.showOnLegion(heroBond && need.Active);
        }
    }

    void OnButtonGoGet() {
        if (bond_.NeedState.empty()) return;
        // The trace follows the first need, the same one the gear description names. A hero bond
        // matches neither test below and opens nothing.
        const uint16_t id = bond_.NeedState.front().Param;
        if (bond_.Type == E_g_hero_relation_type::hero_equip)
            UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::hero_equip_special, id));
        if (bond_.Type == E_g_hero_relation_type::hero_magic_weapon)
            UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::hero_treasure, id));
    }

    void OnButtonGoFight() {
        // The order matters: closing everything after opening would take the line-up window away
        // too.
        UIWindowMgr::closeAll();
        UIWindowMgr::open("UI_Lineup");
    }

    Ref<UI_BattleAttrCell> attrCell_;
    Ref<Node> attrContainer_, needContainer_, activeText_, inactiveText_, goGetBtn_, goFightBtn_;
    Ref<UI_HeroDetails_Relation_NeedCell> needCell_;
    Ref<UiRect> descPanel_;
    Ref<UIText> relationName_, description_;
    Color attrDescActive1_, attrDescActive2_, attrDescDeactive1_, attrDescDeactive2_;
    std::shared_ptr<UITextStyle> attrValueActive_, attrValueDeactive_;
    // Defaults for the width of the description panel; describe exposes both under their field
    // names.
    float heroBondWidth_ = 320, gearBondWidth_ = 230;
    std::vector<Ref<UI_BattleAttrCell>> attrCells_;
    std::vector<Ref<UI_HeroDetails_Relation_NeedCell>> needCells_;
    HeroPtr hero_;
    // Held by value, because the list built in OnUpdate is gone by the time a button is pressed.
    Relation bond_;
    E_g_hero_atk_type atkType_{};
};
LEGIONS_COMPONENT(UI_HeroDetails_RelationCell);

/// The relation tab of "UI_HeroDetails": the hero's bonds in the order of the table, the bonds of gear two to a row.
class UI_HeroDetails_Relation final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("Container", container_);
        f.field("EquipRelationContainer", equipRelationContainer_);
        f.field("RelationCell", relationCell_);
        f.field("EmptyTips", emptyTips_);
    }

protected:
    void OnUpdate() override {
        // The gear rows of the last update are cleared below, so the count starts at "full". The
        // first gear bond then makes a new row instead of joining one that was cleared.
        mark_ = 2;
        for (auto& cell : relationCells_) {
            cell->setActive(false);
            // Cells sit in container_ or in its rows. Moving them under this node first keeps them
            // out of the clearing that follows, so they can be used again.
            cell->node().setParent(&node(), Placement::Local);
        }
        ObjectUtil::Clear(*container_, true);
        const std::vector<Relation> bonds = heroState->GenerateRelationInfo();
        emptyTips_->setActive(bonds.empty());
        for (size_t index = 0; index < bonds.size(); ++index) {
            Node* place = GetContainer(bonds[index].Type);
            if (!place) continue;
            if (index == relationCells_.size())
                relationCells_.emplace_back(&ObjectUtil::CopyToCurrent(*place, *relationCell_));
            UI_HeroDetails_RelationCell& cell = *relationCells_[index];
            // A reused cell is still parked under this node from the step above and has to be
            // moved to its place; for one just copied there the parent stays the same.
            cell.node().setParent(place, Placement::Local);
            cell.setActive(true);
            cell.Initialize(heroState, bonds[index], heroState->atkType());
        }
    }

private:
    void CheckMark() {
        if (mark_ != 2) return;
        mark_ = 0;
        curEquipRelationContainer_ = &ObjectUtil::CopyToCurrent(*container_, *equipRelationContainer_);
    }

    // Gives the parent for the next cell and, for gear, also takes up a slot in the current row,
    // so it must be called once per bond. Three gear bonds run as follows: the first makes a row
    // and leaves mark_ at 1, the second joins it and brings mark_ to 2, the third makes a second
    // row. A hero bond in between goes straight into container_ and leaves mark_ as it is, so the
    // gear bonds around it can still share a row.
    Node* GetContainer(E_g_hero_relation_type type) {
        switch (type) {
            case E_g_hero_relation_type::hero: return &*container_;
            case E_g_hero_relation_type::hero_equip:
            case E_g_hero_relation_type::hero_magic_weapon:
                CheckMark();
                ++mark_;
                return &*curEquipRelationContainer_;
            default: return nullptr;
        }
    }

    Ref<Node> container_, equipRelationContainer_, emptyTips_, curEquipRelationContainer_;
    Ref<UI_HeroDetails_RelationCell> relationCell_;
    std::vector<Ref<UI_HeroDetails_RelationCell>> relationCells_;
    // Slots used in the current gear row; 2 means that it is full or that there is none yet.
    int mark_ = 2;
};
LEGIONS_COMPONENT(UI_HeroDetails_Relation);

}  // namespace
}  // namespace legions
