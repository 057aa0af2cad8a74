/*
 * Shows battle properties as rows in a container and puts increases beside their values. An
 * Initialize or Init call makes the rows through CreateAttr, which keeps them in cells_ by
 * property, and a later Imbue call adds the difference between two states of a hero or profession.
 * Rows must come first, because Imbue and UpdateAttr throw for a property that has none, while
 * ImbueByCustom and imbueDifferences pass over it. A listening panel rewrites its values whenever
 * the hero's properties change.
 */
#include "heroes/attrs/ui_battle_attr.h"

#include "heroes/attrs/ui_battle_attr_cell.h"
#include "heroes/collections/professions.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"
#include "ui/util/object_util.h"

namespace legions {

LEGIONS_COMPONENT(UI_BattleAttr);

namespace {

using enum E_g_battle_prop;
using Props = std::vector<E_g_battle_prop>;

// The order in these lists is the order of the rows on screen, which is why statFour exists beside
// mainFour with its last two swapped.
const Props mainFour{hp_max, atk, dfn, s_dfn};
const Props statFour{hp_max, atk, s_dfn, dfn};
const Props sevenTotals{hp_max, atk, dfn, s_dfn, atk_dist, evade, critical};
const Props troopTotals{hp_max, atk};
const Props treasureTotals{hp_max, atk, dfn};

// A missing row gives an empty map, and valueOr0 then reads every property as 0, so callers can
// subtract two parts without checking either.
PropertyMap stagePart(const g_hero_stage* row) {
    if (!row) return {};
    return {{hp_max, row->hero_hp}, {atk, row->hero_atk}, {dfn, row->hero_dfn}, {s_dfn, row->hero_s_dfn}};
}

PropertyMap promotionPart(const g_profession_promotion* row) {
    if (!row) return {};
    return {{hp_max, row->hero_hp}, {atk, row->hero_atk}, {dfn, row->hero_dfn}, {s_dfn, row->hero_s_dfn}};
}

/// The hero's total without what its equipment adds, for the four main properties.
PropertyMap withoutEquipment(const HeroState& hero) {
    const PropertyMap& all = hero.heroPropertyDict();
    const PropertyMap equipment = hero.heroPropertyHeroEquip();
    PropertyMap result;
    // All seven start from the total, and only the main four are reduced. With 1200 attack, 200 of
    // it from equipment, the result is 1000, while attack distance, evasion and critical keep
    // their totals.
    for (E_g_battle_prop property : sevenTotals) result[property] = all.valueOr0(property);
    for (E_g_battle_prop property : mainFour) result[property] -= equipment.valueOr0(property);
    return result;
}

}  // namespace

void UI_BattleAttr::describe(Fields& f) {
    f.field("AttrCell", attrCell_);
    f.field("Container", container_);
}

// Panels filled from a profession may have no hero and then use the enum's default value.
E_g_hero_atk_type UI_BattleAttr::atkType() const {
    return hero_ ? hero_->atkType() : E_g_hero_atk_type{};
}

// Null both for a property never shown and for one whose row no longer exists.
UI_BattleAttrCell* UI_BattleAttr::cell(E_g_battle_prop property) const {
    const auto found = cells_.find(property);
    return found == cells_.end() || !found->second ? nullptr : found->second.get();
}

// The hero must not be null, as its properties are read at once. A panel that already has a hero
// is cleared before it takes the new one.
void UI_BattleAttr::Initialize(HeroPtr hero, BattleAttrType kind, bool listen) {
    if (hero_) TryClear();
    MarkBeReady();
    hero_ = std::move(hero);
    // Read before the switch, because showRows and imbueStatPercents take their values from
    // attrs_.
    attrs_ = hero_->heroPropertyDict();
    listen_ = listen;
    kind_ = kind;
    switch (kind) {
        using enum BattleAttrType;
        // The rows come first, since the percentages are imbued into them.
        case HeroStat: showRows(statFour), imbueStatPercents(); break;
        case HeroUpgrade:
        case HeroBreak: showRows(mainFour); break;
        case EquipMeatery: {
            // These are the values without equipment; InitByHeroEquip adds the equipment's part as
            // the increase.
            const PropertyMap base = withoutEquipment(*hero_);
            for (E_g_battle_prop property : sevenTotals) CreateAttr(property, base.valueOr0(property), atkType());
            break;
        }
        case InlayUpgrade: showRows(sevenTotals); break;
        case TroopsUpgrade:
        case TroopsBreak: showRows(troopTotals); break;
        // Any other kind makes no rows here.
        default: break;
    }
    TryListen();
}

// Both kinds show the profession's present values, and only NextCorpsEducate adds what the next
// promotion brings. Other kinds leave the panel untouched.
void UI_BattleAttr::Initialize(const ProfessionState& profession, BattleAttrType kind) {
    if (kind != BattleAttrType::CurCorpsEducate && kind != BattleAttrType::NextCorpsEducate) return;
    const PropertyMap properties = profession.propertyDict();
    for (E_g_battle_prop property : mainFour) CreateAttr(property, properties.valueOr0(property), atkType());
    if (kind != BattleAttrType::NextCorpsEducate) return;
    const g_profession_promotion* next = profession.getPromotionStat(profession.promotionLevel() + 1);
    // At the last promotion there is no next row, so the values stand without increases.
    if (!next) return;
    const PropertyMap nextPart = promotionPart(next);
    // Only the promotion rows are compared, not the whole properties. Health of 200 now and 300
    // next shows an increase of 100; if the present level has no row, the full 300 shows.
    const PropertyMap currentPart = promotionPart(profession.getPromotionStat(profession.promotionLevel()));
    for (E_g_battle_prop property : mainFour) {
        Imbue(property, nextPart.valueOr0(property) - currentPart.valueOr0(property), true);
    }
}

// Remembers the properties so that ImbueByCustom can find their rows later. A list of values that
// is too short is filled up with 0: three properties with two values give the third a 0.
void UI_BattleAttr::InitializeByCustom(const std::vector<E_g_battle_prop>& properties, const std::vector<float>& values,
                                       E_g_hero_atk_type attackType) {
    listen_ = false;
    customProps_ = properties;
    for (size_t i = 0; i < properties.size(); ++i) {
        CreateAttr(properties[i], i < values.size() ? values[i] : 0.0f, attackType);
    }
}

void UI_BattleAttr::ImbueByCustom(const HeroState& current, const HeroState& previous) {
    for (E_g_battle_prop property : customProps_) {
        UI_BattleAttrCell* row = cell(property);
        if (!row) continue;
        // The increase comes from the two heroes' totals, whatever values the rows were given.
        const float increase =
            current.heroPropertyDict().valueOr0(property) - previous.heroPropertyDict().valueOr0(property);
        row->ImbueInitType(increase, true, true, false);
    }
}

void UI_BattleAttr::InitByHeroBreach(const HeroState& hero) {
    const PropertyMap stage = hero.heroPropertyStage(hero.stage());
    for (E_g_battle_prop property : mainFour) CreateAttr(property, stage.valueOr0(property), hero.atkType());
}

void UI_BattleAttr::InitByNextHeroBreach(const HeroState& hero, uint8_t targetStage) {
    const PropertyMap next = hero.heroPropertyStage(hero.stage() + 1);
    for (E_g_battle_prop property : mainFour) CreateAttr(property, next.valueOr0(property), hero.atkType());
    const g_hero_stage* target = g_hero_stage_k.find(hero.hero_id(), targetStage);
    // Without a row for the target stage the values stay and no increase is shown.
    if (!target) return;
    const PropertyMap targetPart = stagePart(target);
    const PropertyMap currentPart = stagePart(g_hero_stage_k.find(hero.hero_id(), hero.stage()));
    for (E_g_battle_prop property : mainFour) {
        Imbue(property, targetPart.valueOr0(property) - currentPart.valueOr0(property), false, {}, true);
    }
}

void UI_BattleAttr::InitByHeroEquip(HeroPtr hero) {
    // Listening is off because OnHeroPropertyUpdate writes full totals, which would count the
    // equipment twice beside its increase. The hero is passed as a copy, since it is used again
    // below.
    Initialize(hero, BattleAttrType::EquipMeatery, false);
    const PropertyMap equipment = hero->heroPropertyHeroEquip();
    for (E_g_battle_prop property : sevenTotals) {
        // The other three get an increase of 0 because their base value still includes the
        // equipment. Attack shows 1000 and 200 more, while an evasion of 50 shows 50 and 0.
        const bool mainProperty = std::ranges::find(mainFour, property) != mainFour.end();
        Imbue(property, mainProperty ? equipment.valueOr0(property) : 0.0f, true);
    }
}

void UI_BattleAttr::imbueDifferences(const std::vector<E_g_battle_prop>& properties, const PropertyMap& current,
                                     const PropertyMap& previous) {
    for (E_g_battle_prop property : properties) {
        // The check lets a list name more properties than the panel shows; without it Imbue would
        // throw at the first one missing.
        if (cell(property)) Imbue(property, current.valueOr0(property) - previous.valueOr0(property), true);
    }
}

void UI_BattleAttr::ImbueHeroPropUpdate(const HeroState& current, const HeroState& previous) {
    // Compares only the part that comes from levels, so a change of equipment or stage between the
    // two states does not count.
    imbueDifferences(mainFour, current.heroPropertyLevelUp(), previous.heroPropertyLevelUp());
}

void UI_BattleAttr::ImbuHeroBreak(const HeroState& current, const HeroState& previous) {
    // Each state is read at its own stage, so the difference is what the break itself added.
    imbueDifferences(mainFour, current.heroPropertyStage(current.stage()),
                     previous.heroPropertyStage(previous.stage()));
}

void UI_BattleAttr::ImbueEquipMastery(const HeroState& current, const HeroState& previous) {
    // Compares whole totals, so everything that changed between the two states is in the increase.
    imbueDifferences(sevenTotals, current.heroPropertyDict(), previous.heroPropertyDict());
}

void UI_BattleAttr::ImbueInlayUpgrade(const HeroState& current, const HeroState& previous) {
    imbueDifferences(sevenTotals, current.heroPropertyDict(), previous.heroPropertyDict());
}

void UI_BattleAttr::ImbueTroopsUpgrade(const HeroState& current, const HeroState& previous) {
    imbueDifferences(troopTotals, current.heroPropertyDict(), previous.heroPropertyDict());
}

void UI_BattleAttr::ImbueTroopsBreak(const HeroState& current, const HeroState& previous) {
    ImbueTroopsUpgrade(current, previous);
}

void UI_BattleAttr::ImbueTreasureUpgrade(const HeroState& current, const HeroState& previous) {
    imbueDifferences(treasureTotals, current.heroPropertyDict(), previous.heroPropertyDict());
}

void UI_BattleAttr::ImbueTreasureBreak(const HeroState& current, const HeroState& previous) {
    ImbueTreasureUpgrade(current, previous);
}

/// The stat tab shows each percentage bonus beside the property it raises.
void UI_BattleAttr::imbueStatPercents() {
    const std::pair<E_g_battle_prop, E_g_battle_prop> bonuses[]{
        {hp_max, hp_max_percent}, {atk, atk_percent}, {dfn, dfn_percent}, {s_dfn, s_dfn_percent}};
    // The row is found by the property, but the figure goes in under the percentage's own type.
    for (const auto& [property, percent] : bonuses) Imbue(property, attrs_.valueOr0(percent), true, percent);
}

void UI_BattleAttr::showRows(const std::vector<E_g_battle_prop>& properties) {
    for (E_g_battle_prop property : properties) CreateAttr(property, attrs_.valueOr0(property), atkType());
}

UI_BattleAttrCell& UI_BattleAttr::CreateAttr(E_g_battle_prop property, float value, E_g_hero_atk_type attackType) {
    UI_BattleAttrCell* row = cell(property);
    // A row is used again if there is one. It may have been hidden by HideAll, and moving it to
    // the end makes the rows follow the order of the latest calls: asking for attack and then
    // health puts attack first.
    if (row) {
        row->node().setActive(true);
        row->node().moveToLast();
    } else {
        row = &ObjectUtil::CopyToCurrent(*container_, *attrCell_);
        cells_[property] = Ref<UI_BattleAttrCell>(row);
    }
    row->Initialize(property, value, attackType);
    return *row;
}

UI_BattleAttrCell& UI_BattleAttr::CreateAttr(E_g_battle_prop property) {
    return CreateAttr(property, attrs_.valueOr0(property), E_g_hero_atk_type{});
}

UI_BattleAttrCell& UI_BattleAttr::CreateAttr(E_g_battle_prop property, float value, float value2,
                                             E_g_hero_atk_type attackType) {
    UI_BattleAttrCell& row = CreateAttr(property, value, attackType);
    row.SetValue2(value2);
    return row;
}

void UI_BattleAttr::UpdateAttr(E_g_battle_prop property, float value) {
    cells_.at(property)->SetValue(value);
}

void UI_BattleAttr::Imbue(E_g_battle_prop property, float increase, bool withPlus, E_g_battle_prop customType,
                          bool showUp) {
    UI_BattleAttrCell& row = *cells_.at(property);
    // The enum's default value means that no other type was given, and the increase then takes the
    // row's own property.
    row.ImbueCustomType(customType == E_g_battle_prop{} ? property : customType, increase, withPlus, true, showUp);
}

// The rows are hidden and stay in cells_, so that CreateAttr can bring them back without copying
// the template again.
void UI_BattleAttr::HideAll() {
    for (auto& [property, row] : cells_) {
        if (row) row->node().setActive(false);
    }
}

// Writes the hero's full totals into every row, hidden ones too, and leaves the increases as they
// are.
void UI_BattleAttr::OnHeroPropertyUpdate() {
    attrs_ = hero_->heroPropertyDict();
    for (auto& [property, row] : cells_) {
        if (row) row->SetValue(attrs_.valueOr0(property));
    }
}

void UI_BattleAttr::Appear() {
    EventBehaviour::Appear();
    // Needs both the wish to listen and a hero; rows made by InitializeByCustom have listen_ off
    // and keep the values they were given.
    if (listen_ && hero_) listen(hero_->eventUpdatePropertyPower, &UI_BattleAttr::OnHeroPropertyUpdate);
}

}  // namespace legions
