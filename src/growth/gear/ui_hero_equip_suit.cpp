/*
 * Fills the parts of a gear set's display: its name with colours by rarity, the list of its
 * pieces, the bonuses by number worn, and icons that are grey until the piece is worn. The set
 * description gets its data from the piece's SuitInfos and makes one bonus cell per entry, telling
 * it whether to look active. The description text and the bonus list are optional, so one
 * component serves layouts with or without them. The caller supplies the number of worn pieces;
 * nothing here counts them.
 */
#include "growth/gear/ui_hero_equip_suit.h"

#include <algorithm>

#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "heroes/attrs/ui_battle_attr_cell.h"
#include "player/cells/ui_item.h"
#include "tables/rows.h"
#include "ui/text/colorful_text.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"
#include "ui/widgets/lists/cells.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroEquipSuitBuffCell);
LEGIONS_COMPONENT(UI_HeroEquipSuitDesc);
LEGIONS_COMPONENT(UI_HeroEquipSuitEquipCell);

void UI_HeroEquipSuitBuffCell::describe(Fields& f) {
    f.field("Desc", Desc);
    f.field("AttrName", AttrName);
    f.field("AttrValue", AttrValue);
    f.field("StyleActive", StyleActive);
    f.field("StyleDeactive", StyleDeactive);
}

// Needs a bonus with at least one property, because front() on an empty list is undefined.
// `active` changes only the style of the three texts, not their content.
void UI_HeroEquipSuitBuffCell::Initialize(const HeroEquipState::BuffInfo& bonus, E_g_hero_atk_type attackType,
                                          bool active) {
    Desc->format("ui_hero_equip_suitbuff_desc", bonus.Count);
    // A line names the first of its properties only.
    const HeroEquipState::PropInfo& first = bonus.Props.front();
    const auto property = E_g_battle_prop{first.Type};
    AttrName->setTranslateText(StringUtil::BattleAttrNameKey(property, attackType));
    AttrValue->setText("+" + FormatBattleAttrValue(property, first.Value));
    for (UIText* text : {Desc.get(), AttrName.get(), AttrValue.get()})
        text->setStyle(active ? StyleActive : StyleDeactive);
}

void UI_HeroEquipSuitDesc::SuitNameGradientColor::describe(Fields& f) {
    f.field("Rarity", Rarity);
    f.field("Start", Start);
    f.field("End", End);
}

void UI_HeroEquipSuitDesc::describe(Fields& f) {
    f.field("SuitName", SuitName);
    f.optional("SuitDesc", SuitDesc);
    f.optional("BuffContainer", BuffContainer);
    f.optional("BuffCell", BuffCell);
    f.field("colors", Colors);
}

// A piece without a set returns at once and leaves the texts as they were, so the caller has to
// hide the component if it should not be seen.
void UI_HeroEquipSuitDesc::Initialize(const HeroEquipState& equip, bool showActivity, int activeCount) {
    const std::optional<HeroEquipState::SuitInfo> suit = equip.SuitInfos();
    if (!suit) return;
    const auto colors = std::ranges::find(Colors, equip.heroEquipStat().rarity, &SuitNameGradientColor::Rarity);
    const Ref<ColorfulText> gradient = SuitName->node().find<ColorfulText>();
    // The glyphs take the colours when the name is next set.
    if (colors != Colors.end() && gradient) {
        // Must come before the name is set below. A rarity without an entry in Colors keeps the
        // gradient it has.
        gradient->setStartColor(colors->Start);
        gradient->setEndColor(colors->End);
    }
    SuitName->setTranslateText(suit->SuitName);
    if (SuitDesc) SuitDesc->setText(GenerateSuitDesc(*suit));

    if (!BuffContainer || !BuffCell) return;
    // With 3 pieces worn, a bonus for 2 looks active and one for 4 does not. Without showActivity
    // the count is ignored and they all look active.
    fillCells(*BuffContainer, *BuffCell, suit->Buffs, [&](UI_HeroEquipSuitBuffCell& cell, const auto& bonus) {
        cell.Initialize(bonus, equip.atkType(), !showActivity || activeCount >= bonus.Count);
    });
}

std::string UI_HeroEquipSuitDesc::GenerateSuitDesc(const HeroEquipState::SuitInfo& suit) {
    std::string text;
    // Counts from 1 so that odd places are followed by a comma and even ones by [N], except at the
    // end. Four names give A，B[N]C，D.
    for (size_t i = 1; i <= suit.Equips.size(); ++i) {
        text += StringUtil::ToLocal(g_hero_equip_k.at(suit.Equips[i - 1]).name);
        if (i % 2 == 1) {
            text += "，";
        } else if (i != suit.Equips.size()) {
            text += "[N]";
        }
    }
    return text;
}

void UI_HeroEquipSuitEquipCell::describe(Fields& f) {
    f.field("ItemCell", ItemCell);
    f.field("EquipedEffect", EquipedEffect);
    f.field("NotEquipEffect", NotEquipEffect);
}

void UI_HeroEquipSuitEquipCell::Initialize(uint16_t equipId, bool worn) {
    // Set before the item is filled, so the fill already finds it; the grey shades follow the fill
    // and apply to the icon and border it has just set.
    ItemCell->Setting().TipsShowTrace = true;
    ItemCell->InitByHeroEquip(equipId);
    ItemCell->Display().SetIconGray(!worn);
    ItemCell->Display().SetBorderGray(!worn);
    EquipedEffect->setActive(worn);
    NotEquipEffect->setActive(!worn);
}

}  // namespace legions
