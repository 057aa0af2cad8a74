/*
 * Shows one passive skill slot of a hero: its skill, lock, grade and buttons. `OnUpdate` reads the
 * slot afresh from the hero and sets the fields that the other methods rely on, so it has to run
 * before them. The selection methods then lay their marks over that picture, and `SetDefaultState`
 * takes the selection marks off again. A target skill in the settings is shown in place of the
 * slot's own, and the slot then counts as unlocked and filled.
 */
#include "heroes/views/ui_hero_passively_cell.h"

#include "core/text/string_util.h"
#include "heroes/card_hooks.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/skills/hero_passive_skills.h"
#include "heroes/views/skill_views.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/leads_somewhere.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroPassivelyCell);

namespace {

/// The grades up to this one may also be written as digits.
constexpr int highestCountedGrade = 5;

}  // namespace

void UI_HeroPassivelyCell::describe(Fields& f) {
    f.field("SkillIcon", skillIcon_);
    f.field("SkillName", skillName_);
    f.field("LockDesc", lockDesc_);
    f.field("grade", grade_);
    f.field("Lock", lock_);
    f.field("Mask", mask_);
    f.field("BradeBg", gradeBg_);
    f.field("UpDate", upDate_);
    f.field("SkyEyebtn", skyEyeBtn_);
    f.field("Replace", replace_);
    f.field("Add", add_);
    f.field("CantSelect", cantSelect_);
    f.field("Up", up_);
    f.field("UpGrand", upGrand_);
    f.field("OldGrade", oldGrade_);
    f.field("NewGrade", newGrade_);
    f.field("occupation", occupation_);
    f.optional("LimitDesc", limitDesc_);
    f.method("OnButtonClick", &UI_HeroPassivelyCell::OnButtonClick);
    f.method("OnButtonUpDate", &UI_HeroPassivelyCell::OnButtonUpDate);
    f.method("EyeButtonOnClick", &UI_HeroPassivelyCell::EyeButtonOnClick);
}

void UI_HeroPassivelyCell::Initialize(HeroPtr hero, uint8_t slot, Settings settings) {
    TryClear();
    MarkBeReady();
    hero_ = std::move(hero);
    slot_ = slot;
    settings_ = std::move(settings);
    IsSkyEyeSlot_ = HeroPassiveSkills::is_sky_eye(slot_);
    occupation_->setActive(IsSkyEyeSlot_ && FuncUtil::IsFuncDisabled(E_g_function::hero_sky_eye));
    // Stays last, because `Appear` draws from the hero, slot and settings stored above.
    TryListen();
}

void UI_HeroPassivelyCell::Appear() {
    EventBehaviour::Appear();
    OnUpdate();
    listen(hero_->eventUpdate, &UI_HeroPassivelyCell::OnUpdate);
}

// Goes by the skill the hero has in the slot, not by a target skill. An empty slot gives 0 without
// a lookup.
uint32_t UI_HeroPassivelyCell::SkillTemplteID() const {
    return skillInfo_.skill_id == 0 ? 0 : HeroState::heroSkillStat(skillInfo_.skill_id).template_id;
}

bool UI_HeroPassivelyCell::IsSkyEyeUnlock() const {
    return hero_->growth<HeroPassiveSkills>().is_show_sky_eye_button(slot_);
}

// Gives the row of the next level, not of the highest: at level 4 it looks for level 5. Callers
// take null to mean that the skill can rise no further.
const g_hero_skill_level* UI_HeroPassivelyCell::skillmax() const {
    return HeroState::heroSkillLevelStat(skillInfo_.skill_id, skillInfo_.skill_level + 1);
}

// Judges the skill on show, which is the target if there is one; false when no row was found.
bool UI_HeroPassivelyCell::skillNot() const {
    return skillStat_ && skillStat_->replace_condition_type == E_g_hero_skill_replace_condition_type::not_;
}

// Digits are used only for grades up to 5 and only with `isCount` false. So 3 with false gives
// `3`, while 3 with true gives the local text of `ui_skillgrade_3`, and 7 gives a local text
// either way.
std::string UI_HeroPassivelyCell::skillLevel(int level, bool isCount) {
    if (level <= highestCountedGrade && !isCount) return std::to_string(level);
    return StringUtil::ToLocal(fmt::format("ui_skillgrade_{}", level));
}

// Reads the node itself, so the answer is as of the last `OnUpdate` and is also false when a guide
// setting keeps the lock hidden.
bool UI_HeroPassivelyCell::lockShown() const {
    return lock_->activeSelf();
}

void UI_HeroPassivelyCell::OnUpdate() {
    skillInfo_ = hero_->getHeroPassivelySkill(slot_);
    const bool target = settings_.targetSkillID != 0;
    isUnlock_ = target || hero_->isUnlockPassivelySlot(slot_);
    isEmpty_ = !target && skillInfo_.skill_id == 0;
    mask_->setActive(settings_.shadow || !isUnlock_);

    // A sky-eye slot is closed by its task too, but it no longer looks locked once the stage allows the task.
    const int skyEyeStage = TableUtil::GetGlobalVarInt(E_g_global_var::hero_skill_passively_unlock_4_need_hero_stage);
    // For a sky eye this can be true while `isUnlock_` is still false: the stage is reached but
    // the slot is not yet unlocked. The cell then has the mask without the lock.
    const bool open = IsSkyEyeSlot_ ? hero_->stage() >= skyEyeStage : isUnlock_;
    lock_->setActive(!open && !settings_.isguide);
    showIfItLeads(*skyEyeBtn_, settings_.isShowEyeBtn && IsSkyEyeSlot_ && IsSkyEyeUnlock() && hero_->haveOwned() &&
                                   CardHooks::openSkyEye);
    // The stage that opens the slot is told only while the hero has not reached it: a sky eye whose stage is reached
    // waits for its task alone, which its button leads to.
    const bool waitsForStage = !isUnlock_ && !open;
    lockDesc_->setActive(waitsForStage);
    if (waitsForStage)
        lockDesc_->format("ui_passively_skill_lockdesc", int{HeroPassiveSkills::GetPassivelySkillUnlockStage(slot_)});

    const uint32_t shownSkill = target ? settings_.targetSkillID : skillInfo_.skill_id;
    skillStat_ = g_hero_skill_k.find(shownSkill);
    skillIcon_->Init(shownSkill, false, skillInfo_.skill_level);
    if (limitDesc_) limitDesc_->setActive(false);

    // Measured on the slot's own skill, even when a target is on show.
    const bool belowTop = skillInfo_.skill_level < HeroUtil::GetSkillMaxLevel(skillInfo_.skill_id);
    showIfItLeads(*upDate_, open && settings_.isUpdateBtn && skillInfo_.skill_id != 0 && hero_->haveOwned() &&
                                belowTop && CardHooks::openSkillLevelUp);
    // Hidden first, since `showName` brings it back only when there is a skill to grade.
    gradeBg_->setActive(false);
    showName();
}

void UI_HeroPassivelyCell::showName() {
    // Sets a text for an empty or closed slot, which the skill's name replaces further down if
    // there is one. With a target this step is skipped.
    if (settings_.targetSkillID == 0) {
        const char* closed = IsSkyEyeSlot_ ? "ui_passively_skill_eye_empty" : "ui_noAcquisition";
        skillName_->setText(isUnlock_ ? "ui_passively_skill_empty" : closed);
    }
    if (isEmpty_ || !skillStat_) return;
    grade_->setText(skillLevel(skillInfo_.skill_level, true));
    gradeBg_->setActive(true);
    skillName_->setText(skillStat_->name);
}

void UI_HeroPassivelyCell::OnButtonUpDate() {
    if (skillNot()) return UIDlgMgr::showMessage("ui_skill_notmessage");
    if (!skillmax()) return UIDlgMgr::showMessage("ui_skill_maxlevel");
    CardHooks::openSkillLevelUp(hero_, slot_);
}

// The first check that fits takes the tap, so the order matters: refusals come before the caller's
// callback, and the way to the sky eye is the last resort.
void UI_HeroPassivelyCell::OnButtonClick() {
    if (settings_.materials && skillInfo_.skill_id != 0 && skillNot())
        return UIDlgMgr::showMessage("ui_skill_notmessage");
    if (cantSelectShow_ && !lockShown()) return CardHooks::openSkillTowerMonsterTips();
    if (cantSelectInHero_) return UIDlgMgr::showMessage("ui_skill_tower_cant_select_monster_skill_in_hero");
    // Asks the hero again instead of using `isUnlock_`, which a target skill forces to true.
    if (settings_.clickcallback && canClick_ && hero_->isUnlockPassivelySlot(slot_)) return settings_.clickcallback();
    // A sky eye whose stage the hero has reached waits for its task, which its button leads to; so does the slot.
    if (skyEyeBtn_->activeSelf() && !hero_->isUnlockPassivelySlot(slot_)) EyeButtonOnClick();
}

void UI_HeroPassivelyCell::EyeButtonOnClick() {
    if (!FuncUtil::GetFuncUnlocked(E_g_function::hero_sky_eye))
        return FuncUtil::FunctionIsCloseTip(E_g_function::hero_sky_eye, true);
    CardHooks::openSkyEye(hero_);
}

// Without `skills` only the mask changes and the mark of a refused choice is forgotten. Otherwise
// an empty slot may offer to add and a filled, unlocked one to replace, never both.
void UI_HeroPassivelyCell::SetHighlight(bool v, const cs_hero_passively_skill* skills, bool showImg) {
    mask_->setActive(!v);
    cantSelectShow_ = false;
    if (!skills) return;
    add_->setActive(v && isEmpty_ && showImg);
    replace_->setActive(v && !isEmpty_ && showImg && isUnlock_);
    cantSelect_->setActive(false);
    skillName_->setText(isEmpty_ || !skillStat_ ? std::string("ui_passively_skill_empty") : skillStat_->name);
}

void UI_HeroPassivelyCell::SetCantSelect(bool v) {
    add_->setActive(false);
    replace_->setActive(!v);
    cantSelect_->setActive(v && !lockShown() && settings_.targetSkillID != 0);
    // Remembered even if the mark stays hidden, as it does without a target; `OnButtonClick` tests
    // the lock for itself.
    cantSelectShow_ = v;
}

void UI_HeroPassivelyCell::SetUpdateSkill(bool v) {
    upGrand_->setActive(v);
    up_->setActive(v);
    gradeBg_->setActive(!v);
    if (!v) return;
    oldGrade_->setText(skillLevel(skillInfo_.skill_level, true));
    // At level 4 with a level above it, the old grade is the local text and the new one the digit
    // `5`; from level 5 the new one is the local text of 6. At the top 0 is added, so both name
    // the same level.
    newGrade_->setText(skillLevel(skillInfo_.skill_level + (skillmax() ? 1 : 0), false));
}

void UI_HeroPassivelyCell::SetDefaultState() {
    add_->setActive(false);
    replace_->setActive(false);
    cantSelect_->setActive(false);
    cantSelectShow_ = false;
    // Restores the mask and the name, which `SetHighlight` may have changed.
    OnUpdate();
}

}  // namespace legions
