/*
 * Runs the row of skill cells: it copies a template cell for a legion, keeps at most one selected
 * and ties that selection to the pause and the camera. A tap reaches select(), which either pauses
 * and opens the strategy view or goes on to the cast. A cast from a selection leaves its logic
 * frame in castFrame_, and update() watches it to learn whether the camera must be restored from
 * here. init() comes first, as bf_ is null until then.
 */
#include "battle/interface/skills/legions_skill_bar.h"

#include "battle/interface/skills/legions_skill_cell.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/interface/tools/battle_scene_input.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "core/game_mgr.h"
#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "player/functions/function_state.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {

LEGIONS_COMPONENT(BattleInputPanel_LegionsSkill);

void BattleInputPanel_LegionsSkill::describe(Fields& f) {
    f.field("m_Auto", m_Auto_);
    f.required("m_Sprite_AutoOn", m_Sprite_AutoOn_);
    f.required("m_Sprite_AutoOff", m_Sprite_AutoOff_);
    f.field("cell", cell_);
    f.field("m_Grid", m_Grid_);
    f.field("m_Grid_Image", layerRows_[0]);
    f.field("m_Grid_Name", layerRows_[1]);
    f.field("m_Grid_Select", layerRows_[2]);
    f.field("m_Grid_Other", layerRows_[3]);
    f.method("ClickAutomation", &BattleInputPanel_LegionsSkill::ClickAutomation);
    f.method("OnSceneClick", &BattleInputPanel_LegionsSkill::OnSceneClick);
}

void BattleInputPanel_LegionsSkill::onStart() {
    BattleSceneInput::inst()->addListener(node());
}

void BattleInputPanel_LegionsSkill::onDestroy() {
    // Written only where init() set a key, so a battle that offers no button leaves the stored
    // choice as it was.
    if (!automationKey_.empty()) Preferences::setInt(automationKey_, isAutomation_ ? 1 : 0);
}

void BattleInputPanel_LegionsSkill::init(BattleField& field) {
    bf_ = &field;
    m_Auto_->setActive(offersAutomation());
    if (offersAutomation()) automationKey_ = BattleUITools::preferenceKey("~BattleAutomation");
    setAutomation(!automationKey_.empty() && Preferences::getInt(automationKey_) == 1);
}

bool BattleInputPanel_LegionsSkill::offersAutomation() const {
    using enum E_g_battle_type;
    const E_g_battle_type type = battleTypeOf(*bf_);
    // Tested before the replay check, so this type offers the button even in a replay.
    if (type == battleED) return true;
    if (bf_->isReplay() || type == first_battle || type == study || type == rich || type == juezhan) return false;
    const auto player = GameMgr::findPlayerState();
    return player && FuncIsOpen(*player, E_g_function::automation_battle);
}

void BattleInputPanel_LegionsSkill::setAutomation(bool isOn) {
    isAutomation_ = isOn;
    m_Auto_->setSprite(isOn ? m_Sprite_AutoOn_ : m_Sprite_AutoOff_);
}

BattleInputPanel_LegionsSkill::Cell& BattleInputPanel_LegionsSkill::createOneCell(BattleHUDLegion& hud) {
    Cell& cell = copyOf(*cell_, m_Grid_.get());
    // The layers leave the cell's own node here, so destroying that node no longer takes them
    // along; the cell's destroyed() does it one by one.
    for (std::size_t i = 0; i < layerRows_.size(); ++i) cell.layers[i]->setParent(layerRows_[i].get());
    cell.init(hud, *this);
    cell.setActive(true);
    cells_.emplace_back(cell);
    fitRows();
    return cell;
}

/// A large army's cells shrink to stay between the buttons.
void BattleInputPanel_LegionsSkill::fitRows() {
    Node& rows = *m_Grid_->parent();
    // Ten cells of width 120 need 1200, so a row 900 wide is scaled to 0.75; five need 600 and
    // stay at 1 instead of growing.
    const float needed = static_cast<float>(cells_.size()) * UiRect::of(*cell_).width();
    rows.setLocalScale(Vec3(std::min(1.0f, UiRect::of(rows).width() / needed)));
}

void BattleInputPanel_LegionsSkill::updateFrame() {
    // Cells that are gone compare equal to null and must leave the list before the loop
    // dereferences them.
    std::erase(cells_, nullptr);
    for (const auto& cell : cells_) cell->updateFrame();
}

void BattleInputPanel_LegionsSkill::select(Cell& cell) {
    // In pvp a tap casts at once: nothing is ever selected, so castFrame_ stays empty and the
    // camera is left alone.
    if (selectCell_ == &cell || battleTypeOf(*bf_) == E_g_battle_type::pvp) return tryCastLegionActiveSkill(cell);
    bf_->setPause(true);
    // Going from one cell to another keeps the strategy view open and only swaps the marks. The
    // old selection must go before the new one is stored, because dropSelection() empties
    // selectCell_.
    if (!dropSelection()) strategyView();
    selectCell_ = cell;
    cell.showFlag();
}

void BattleInputPanel_LegionsSkill::tryCastLegionActiveSkill(Cell& cell) {
    if (std::exchange(selectCell_, nullptr)) castFrame_ = bf_->frameId();
    cell.delSelect();
    bf_->setPause(false);
    cell.bl().player().uiTryCastLegionActiveSkill(cell.bl());
}

void BattleInputPanel_LegionsSkill::update() {
    if (!castFrame_) return;
    // A show has begun and returns the camera itself, so the watch ends without normalView().
    // Without a show, a cast at frame 100 waits until frame 101.
    if (bf_->listeners().dlgMgr->isExec()) return castFrame_.reset();
    // The next logic frame has had the cast and started no show: it was refused, or the skill has none.
    if (bf_->frameId() > *castFrame_) normalView();
}

void BattleInputPanel_LegionsSkill::cancelSelection() {
    // Taps on the battlefield land here too; with nothing selected they must not lift a pause that
    // something else has set.
    if (!dropSelection()) return;
    normalView();
    bf_->setPause(false);
}

void BattleInputPanel_LegionsSkill::UnSelect() {
    dropSelection();
    castFrame_.reset();
}

bool BattleInputPanel_LegionsSkill::dropSelection() {
    const Ref<Cell> cell = std::exchange(selectCell_, nullptr);
    if (cell) cell->delSelect();
    return static_cast<bool>(cell);
}

void BattleInputPanel_LegionsSkill::strategyView() {
    // A cast still being watched would otherwise let update() restore the normal view under the
    // new selection.
    castFrame_.reset();
    bf_->listeners().stage->setCanDoubleClickOrder(false);
    bf_->listeners().dlgMgr->strategyView();
}

void BattleInputPanel_LegionsSkill::normalView() {
    castFrame_.reset();
    bf_->listeners().dlgMgr->normalView();
}

}  // namespace legions
