// What the cultivate tab shows of the four cultivated properties: the saved values, the unsaved change, the rolls.
#include "growth/gear/ui_hero_equip_cultivate_views.h"

#include <algorithm>

#include "base/text/number_format.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas/image.h"
#include "heroes/attrs/ui_battle_attr_cell.h"
#include "heroes/gear/hero_equip_state.h"
#include "protocol/records.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using Props = decltype(HeroEquipState::CultivateProps);
// Position in this list is what links everything below: cell i, bar i and change i all belong to
// kProps[i].
constexpr const Props& kProps = HeroEquipState::CultivateProps;

/// The four changes of one roll, in the order of the properties.
std::array<float, 4> changesOf(const cs_hero_equip_cultivate_single_result& roll) {
    // The order must match kProps, because CreateAttrCells pairs the two by index. Swapping two
    // entries would compile and show one property's change under another's name.
    return {roll.critical, roll.critical_resist, roll.evade, roll.evade_resist};
}

}  // namespace

void UI_HeroEquipEducate_Cultivate_AttrCell::describe(Fields& f) {
    f.field("AttrName", AttrName);
    f.field("Slider", Slider);
    f.field("CurrentAttr", CurrentAttr);
    f.field("MaxAttr", MaxAttr);
    f.field("FullIcon", FullIcon);
    f.optional("ShineAnim", ShineAnim);
    f.field("AttrNormalColor", AttrNormalColor);
    f.field("AttrReduceColor", AttrReduceColor);
    f.field("AttrAddColor", AttrAddColor);
}

void UI_HeroEquipEducate_Cultivate_AttrCell::Initialize(E_g_battle_prop property) {
    AttrName->setText(StringUtil::ToLocal(g_battle_prop_k.at(property).local_text) + StringUtil::Colon);
}

void UI_HeroEquipEducate_Cultivate_AttrCell::SetInfo(float current, float most) {
    // The check on `most` avoids a division by zero, and the clamp keeps the bar within its ends:
    // 30 of 120 fills 0.25, 130 of 120 fills 1, and anything of 0 fills 0.
    Slider->setFillAmount(most <= 0 ? 0 : std::clamp(current / most, 0.0f, 1.0f));
    CurrentAttr->setText(formatFloat(current));
    MaxAttr->setText(formatFloat(most));
    // Compares the raw values and not the formatted texts, so a value slightly below the limit is
    // not marked full.
    FullIcon->setActive(current == most);
}

void UI_HeroEquipEducate_Cultivate_AttrCell::SetSliderColor(int change) {
    // Only -1, 0 and 1 are known here; any other number leaves the former colour, so callers must
    // reduce a change to its sign first.
    if (change == 0) Slider->setColor(AttrNormalColor);
    if (change == 1) Slider->setColor(AttrAddColor);
    if (change == -1) Slider->setColor(AttrReduceColor);
}

void UI_HeroEquipEducate_Cultivate_AttrCell::Shine() {
    if (ShineAnim) ShineAnim->play("Effect_tishi_01");
}

void UI_HeroEquipEducate_Cultivate_Attr::describe(Fields& f) {
    f.field("Container", Container);
    f.field("AttrCell", AttrCell);
}

void UI_HeroEquipEducate_Cultivate_Attr::Appear() {
    UI_HeroEquipEducate_Base::Appear();
    SetInfo();
}

const std::vector<Ref<UI_HeroEquipEducate_Cultivate_AttrCell>>& UI_HeroEquipEducate_Cultivate_Attr::Cells() {
    // The cells are made on first use and not in Appear, so RefreshColorState and ShineAll can
    // also be called before the page has appeared. They are added in the order of kProps, which
    // lets callers index them by property.
    if (cells_.empty()) {
        for (const E_g_battle_prop property : kProps) {
            auto& cell = addCell(*Container, *AttrCell);
            cell.Initialize(property);
            cells_.emplace_back(&cell);
        }
    }
    return cells_;
}

void UI_HeroEquipEducate_Cultivate_Attr::SetInfo() {
    const PropertyMap saved = state->propertyCultivate();
    for (size_t i = 0; i < kProps.size(); ++i)
        Cells()[i]->SetInfo(saved.valueOr0(kProps[i]), state->GetCultivateMaxAttr(kProps[i]));
    // The colours come from the unsaved change, not from the saved values just drawn, and so need
    // their own pass.
    RefreshColorState();
}

void UI_HeroEquipEducate_Cultivate_Attr::RefreshColorState() {
    const PropertyMap unsaved = state->propertyCultivateUnsave();
    for (size_t i = 0; i < kProps.size(); ++i) {
        // A change of less than one whole point leaves the bar as it is.
        const float change = std::clamp(unsaved.valueOr0(kProps[i]), -1.0f, 1.0f);
        // The cast cuts towards zero after the clamp: 3.5 becomes 1, -2 becomes -1, and 0.6 or
        // -0.6 becomes 0, which gives the normal colour.
        Cells()[i]->SetSliderColor(static_cast<int>(change));
    }
}

void UI_HeroEquipEducate_Cultivate_Attr::ShineAll() {
    // Looks at the previous unsaved change instead of the current one, so a bar shines for what
    // was pending before. A property whose earlier change was 0 stays still.
    const PropertyMap before = state->heroPropertyPrevCultivateUnsave();
    for (size_t i = 0; i < kProps.size(); ++i) {
        if (before.valueOr0(kProps[i]) != 0) Cells()[i]->Shine();
    }
}

void UI_HeroEquipEducate_Cultivate_AttrChangeCell::describe(Fields& f) {
    f.field("AttrCell", AttrCell);
}

void UI_HeroEquipEducate_Cultivate_AttrChangeCell::Initialize(E_g_battle_prop property, E_g_hero_atk_type attackType) {
    AttrCell->Initialize(property, 0, attackType);
    // Starts the row at zero with its comparison drawn; SetValue repeats CompareValue because each
    // new value needs it again.
    AttrCell->CompareValue(0, true);
}

void UI_HeroEquipEducate_Cultivate_AttrChangeCell::SetValue(float value) {
    AttrCell->ImbueInitType(value, true, false, false);
    AttrCell->CompareValue(0, true);
}

void UI_HeroEquipEducate_Cultivate_AttrChange::describe(Fields& f) {
    f.field("Container", Container);
    f.field("AttrCell", AttrCell);
    f.optional("Effect", Effect);
}

void UI_HeroEquipEducate_Cultivate_AttrChange::Appear() {
    UI_HeroEquipEducate_Base::Appear();
    // The cells are made only the first time; a later Appear keeps them and just refreshes the
    // numbers.
    if (cells_.empty()) {
        for (const E_g_battle_prop property : kProps) {
            auto& cell = addCell(*Container, *AttrCell);
            cell.Initialize(property, state->atkType());
            cells_.emplace_back(&cell);
        }
    }
    ForceUpdate();
}

void UI_HeroEquipEducate_Cultivate_AttrChange::ForceUpdate() {
    SetValue(state->propertyCultivateUnsave());
}

void UI_HeroEquipEducate_Cultivate_AttrChange::ForceUpdateToZero() {
    // An empty map reads as 0 for each property. Only the display is cleared: the unsaved change
    // stays in the state, and ForceUpdate brings it back.
    SetValue({});
}

void UI_HeroEquipEducate_Cultivate_AttrChange::SetValue(const PropertyMap& values) {
    // Counts the cells and not the properties, so a call before the first Appear does nothing.
    for (size_t i = 0; i < cells_.size(); ++i) cells_[i]->SetValue(values.valueOr0(kProps[i]));
}

void UI_HeroEquipEducate_Cultivate_AttrChange::PlayEffect() {
    if (Effect) Effect->play("Effect_tishi");
}

void UI_HeroEquipEducate_Cultivate_AttrRollCell::describe(Fields& f) {
    f.field("IndexText", IndexText);
    f.field("AttrContainer", AttrContainer);
    f.field("AttrCell", AttrCell);
    f.field("Save", Save);
    f.field("UnSave", UnSave);
    f.field("AttrNameStyleNormal", AttrNameStyleNormal);
    f.field("AttrNameStyleRed", AttrNameStyleRed);
    f.field("AttrNameStyleGreen", AttrNameStyleGreen);
}

void UI_HeroEquipEducate_Cultivate_AttrRollCell::Initialize(int number,
                                                            const cs_hero_equip_cultivate_single_result& result,
                                                            E_g_hero_atk_type attackType) {
    attackType_ = attackType;
    IndexText->setText(std::to_string(number));
    CreateAttrCells(result);
    // Exactly one of the two marks is on, according to whether this roll was saved.
    Save->setActive(result.isSave);
    UnSave->setActive(!result.isSave);
}

void UI_HeroEquipEducate_Cultivate_AttrRollCell::CreateAttrCells(const cs_hero_equip_cultivate_single_result& result) {
    // The rows are reused: all are hidden, the counter goes back to the start, and each property
    // then takes the next row and shows it. The first result makes four rows; a second one on the
    // same cell makes none.
    for (const Ref<UI_BattleAttrCell>& row : rows_) row->node().setActive(false);
    nextRow_ = 0;
    const std::array<float, 4> changes = changesOf(result);
    for (size_t i = 0; i < kProps.size(); ++i) CreateAttrCell(kProps[i], changes[i]);
}

void UI_HeroEquipEducate_Cultivate_AttrRollCell::CreateAttrCell(E_g_battle_prop property, float value) {
    // Runs only when the earlier rows are used up, which keeps the index on the next line within
    // range.
    if (nextRow_ == rows_.size()) rows_.emplace_back(&addCell(*AttrContainer, *AttrCell));
    UI_BattleAttrCell& row = *rows_[nextRow_++];
    row.ImbueInit(property, value, true, false, attackType_, false);
    row.CompareValue(0, true);
    // The label is found by its node name inside the row; a row without such a node keeps its
    // style and is still shown.
    if (const Ref<Node> name = row.node().findDescendant("AttrName")) {
        name->get<UIText>().setStyle(value > 0   ? AttrNameStyleGreen
                                     : value < 0 ? AttrNameStyleRed
                                                 : AttrNameStyleNormal);
    }
    // Needed for reused rows, which CreateAttrCells hid before this call.
    row.node().setActive(true);
}

void UI_HeroEquipEducate_Cultivate_AttrRoll::describe(Fields& f) {
    f.field("BottomPne", BottomPne);
    f.field("Block", Block);
    f.field("Container", Container);
    f.field("RollCell", RollCell);
    f.field("GapTime", GapTime);
    f.method("RollToEnd", &UI_HeroEquipEducate_Cultivate_AttrRoll::RollToEnd);
    f.method("OnButtonOK", &UI_HeroEquipEducate_Cultivate_AttrRoll::OnButtonOK);
}

void UI_HeroEquipEducate_Cultivate_AttrRoll::StartRoll(
    const std::vector<cs_hero_equip_cultivate_single_result>& results, std::function<void()> done,
    E_g_hero_atk_type attackType) {
    attackType_ = attackType;
    // The order matters: the former routine must stop before its rows go, since it would otherwise
    // resume and write to them. The references in rows_ are then dropped before the container is
    // cleared, so none is left to a removed cell.
    rolling_.stop();
    rows_.clear();
    clearCells(*Container, RollCell->node());
    node().setActive(true);
    rolling_ = start(Roll(results, std::move(done)));
}

// The results and the callback are taken by value. The routine lives on past its first wait, when
// a reference to the caller's vector might no longer be valid.
Routine UI_HeroEquipEducate_Cultivate_AttrRoll::Roll(std::vector<cs_hero_equip_cultivate_single_result> results,
                                                     std::function<void()> done) {
    // Block is on only while the rows come in. BottomPne is not restored at the end of the roll
    // but in OnButtonOK or by other code.
    BottomPne->setActive(false);
    Block->setActive(true);
    for (const Ref<UI_HeroEquipEducate_Cultivate_AttrRollCell>& row : rows_) row->node().setActive(false);
    for (size_t i = 0; i < results.size(); ++i) {
        if (i == rows_.size()) rows_.emplace_back(&addCell(*Container, *RollCell));
        UI_HeroEquipEducate_Cultivate_AttrRollCell& row = *rows_[i];
        // The number shown counts from 1, the index from 0.
        row.Initialize(static_cast<int>(i + 1), results[i], attackType_);
        row.node().setActive(true);
        // skip_ is read anew for each row. With ten results and a GapTime of 0.2 the roll takes 2
        // seconds, including a wait after the last row. If skip_ is set during the third wait,
        // that wait runs out and rows 4 to 10 then appear together.
        if (!skip_) co_await seconds(GapTime);
    }
    Block->setActive(false);
    // Cleared for the next roll, which would otherwise show its rows without pauses.
    skip_ = false;
    // Called last, when the block is lifted and skip_ is reset, so the callback may start another
    // roll from a settled state.
    if (done) done();
}

void UI_HeroEquipEducate_Cultivate_AttrRoll::OnButtonOK() {
    node().setActive(false);
    // Undoes what Roll did at its start, so the bottom pane is back once the results are closed.
    BottomPne->setActive(true);
}

LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_AttrCell);
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_Attr);
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_AttrChangeCell);
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_AttrChange);
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_AttrRollCell);
LEGIONS_COMPONENT(UI_HeroEquipEducate_Cultivate_AttrRoll);

}  // namespace legions
