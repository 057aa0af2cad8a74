/*
 * Runs the top panel, which shows either the troop bars or a score. init makes that choice once
 * and keeps it in score_: while it is empty the bars are in use, and the later methods test it
 * instead of the battle's kind. show and hide slide the panel and switch the clock and the score
 * along with it. Share moves both panels away and pauses the battle for the preview, and its
 * callback undoes this.
 */
#include "battle/interface/panels/battle_panel_top.h"

#include "battle/interface/panels/battle_countdown.h"
#include "battle/interface/panels/battle_panel_bottom.h"
#include "battle/interface/panels/panel_slide.h"
#include "battle/interface/panels/person_bar_mgr.h"
#include "battle/interface/tools/battle_kind.h"
#include "engine/ui/layout/ui_rect.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sharing/share_mgr.h"

namespace legions {
namespace {

/// Type 4 collects data too, but has no score to show.
bool showsScore(const BattleField& field) {
    return field.info().data_collection_type != 0 && field.info().data_collection_type != 4;
}

}  // namespace

LEGIONS_COMPONENT(BattlePanel_Top);

void BattlePanel_Top::describe(Fields& f) {
    f.field("personBarMgr", personBarMgr_);
    f.optional("battleCollectionMgr", battleCollectionMgr_);
    f.field("BattleTime", BattleTime_);
    f.field("m_DoubleClickCameraBtn", m_DoubleClickCameraBtn_);
    f.field("m_Buttons", m_Buttons);
    f.field("m_Share_Btn", m_Share_Btn_);
    f.method("DoubleClickCamera", &BattlePanel_Top::DoubleClickCamera);
    f.method("Share", &BattlePanel_Top::Share);
}

void BattlePanel_Top::init(BattleField& field) {
    bf_ = &field;
    const bool canShare = ShareMgr::inst() && ForSDK::CanShare();
    m_Share_Btn_->setActive(canShare && battleTypeOf(field) != E_g_battle_type::pvp);
    m_DoubleClickCameraBtn_->setActive(battleTypeOf(field) != E_g_battle_type::first_battle);
    // score_ stays empty when the battle has no score to show or the optional node is absent, and
    // the troop bars then serve instead.
    if (showsScore(field) && battleCollectionMgr_) score_ = battleCollectionMgr_->find<IBattleScorePanel>();
    personBarMgr_->setActive(!score_);
    if (!score_) return personBarMgr_->init(field);
    battleCollectionMgr_->setActive(true);
    score_->init(field);
}

void BattlePanel_Top::updateFrame(float seconds) {
    if (score_) score_->updateFrame(seconds);
}

void BattlePanel_Top::refreshPersonBar(bool isOffensive, float fraction) {
    personBarMgr_->refresh(isOffensive, fraction);
}

void BattlePanel_Top::show(float seconds) {
    // The position is that of the panel's middle, measured up from the top edge, so minus half the
    // height puts it just inside: a height of 160 gives -80.
    slidePanel(*this, -UiRect::of(*this).height() / 2, seconds);
    showClockAndScore(true);
}

void BattlePanel_Top::hide(float seconds, float offset) {
    // Positive heights lie above the screen's edge. The offset of 100 from Share makes it 320.
    slidePanel(*this, 220 + offset, seconds);
    showClockAndScore(false);
}

void BattlePanel_Top::showClockAndScore(bool isShown) {
    BattleTime_->setActive(isShown);
    // onCreate hides the panel before init has run, when score_ is still empty. The same test
    // keeps the score's node hidden in a battle with troop bars.
    if (battleCollectionMgr_) battleCollectionMgr_->setActive(isShown && score_);
}

void BattlePanel_Top::DoubleClickCamera() {
    bf_->listeners().stage->OnDoubleClick(false, true);
}

void BattlePanel_Top::Share() {
    const Ref<BattlePanel_Bottom> bottom = bf_->listeners().find<BattlePanel_Bottom>();
    // A skill that is being aimed keeps its pause.
    const bool wasPaused = bf_->isPause();
    // With zero seconds slidePanel sets the positions at once, so both panels are away before the
    // preview is asked for.
    hide(0, 100);
    bottom->hide(0);
    m_Buttons->setActive(false);
    bf_->setPause(true);
    ShareMgr::inst()->ShowBattlePreview(whileAlive(this, [this, bottom, wasPaused] {
        show(0);
        bottom->show(0);
        m_Buttons->setActive(true);
        bf_->setPause(wasPaused);
    }));
}

std::vector<Rect> BattlePanel_Top::coveredAreas() const {
    std::vector<Rect> areas;
    // The first two may be null. A part that is hidden, by itself or through a parent, covers
    // nothing and is left out.
    for (Node* part : {personBarMgr_ ? &personBarMgr_->node() : nullptr, battleCollectionMgr_.get(), m_Buttons.get()}) {
        if (part && part->activeInTree()) areas.push_back(UiRect::of(*part).worldBounds());
    }
    return areas;
}

}  // namespace legions
