/*
 * Draws one skill place from an id and a level, then lets the owner switch the marks laid over it.
 * Initializ hides those marks and sets the gray state itself, so ShowAdd, HideState or a differing
 * SetGray must come after it.
 */
#include "growth/tower/ui_skill_tower_ie_clear_cell.h"

#include "heroes/views/skill_views.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_Skill_Tower_IE_Clear_Cell);

void UI_Skill_Tower_IE_Clear_Cell::describe(Fields& f) {
    f.field("itemLoader", skillItem_);
    f.field("skillName", skillName_);
    f.field("skillLevelLabel", skillLevelLabel_);
    f.field("levelObj", levelObj_);
    f.field("emptyPne", emptyPne_);
    f.field("shadow", shadow_);
    f.field("addImg", addImg_);
    f.field("gradeImg", gradeImg_);
    f.field("cantSelectImg", cantSelectImg_);
}

void UI_Skill_Tower_IE_Clear_Cell::Initializ(uint32_t skillId, uint8_t level) {
    const g_hero_skill* skill = g_hero_skill_k.find(skillId);
    // An id with no row in the table is drawn as an empty place: a fixed name, skill 0 in the
    // icon, gray and shadowed.
    if (skill) {
        skillName_->setText(skill->name);
        skillLevelLabel_->setText("ui_skillgrade_" + std::to_string(level));
        skillItem_->Init(skillId, skill->is_passitively_skill != 1, level);
    } else {
        skillName_->setText("ui_passively_skill_empty");
        skillItem_->Init(0, false, 0);
    }
    SetGray(skill == nullptr);
    levelObj_->setActive(level != 0);
    emptyPne_->setActive(level == 0);
    addImg_->setActive(false);
    gradeImg_->setActive(false);
    cantSelectImg_->setActive(false);
    shadow_->setActive(skill == nullptr);
}

void UI_Skill_Tower_IE_Clear_Cell::SetGray(bool gray) {
    skillItem_->SetIconGray(gray);
}

void UI_Skill_Tower_IE_Clear_Cell::HideState(bool hide) {
    for (const Ref<Node>& mark : {addImg_, gradeImg_, cantSelectImg_}) mark->setActive(!hide);
}

// With show set, learns picks the mark: true shows addImg_, false gradeImg_. Without show both are
// hidden and the empty pane returns.
void UI_Skill_Tower_IE_Clear_Cell::ShowAdd(bool show, bool learns) {
    emptyPne_->setActive(!show);
    addImg_->setActive(show && learns);
    gradeImg_->setActive(show && !learns);
}

}  // namespace legions
