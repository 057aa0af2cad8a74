#pragma once

#include "engine/object/component.h"

namespace legions {

class Image;
class UIHeroSkill;
class UIText;

/// The tower's side of "UI_Skill_Tower_Import_Export", and the empty places on the hero's side before a hero is chosen.
class UI_Skill_Tower_IE_Clear_Cell final : public Component {
public:
    /// Skill 0 is an empty place.
    void Initializ(uint32_t skillId, uint8_t level);
    void SetGray(bool gray);
    /// The marks of what the tower is about to gain: a plus for a skill learned, a grade for one raised.
    void HideState(bool hide);
    void ShowAdd(bool show, bool learns);

    void describe(Fields& f) override;

private:
    Ref<UIHeroSkill> skillItem_;
    Ref<UIText> skillName_, skillLevelLabel_;
    Ref<Node> levelObj_, emptyPne_, shadow_, addImg_, gradeImg_, cantSelectImg_;
};

}  // namespace legions
