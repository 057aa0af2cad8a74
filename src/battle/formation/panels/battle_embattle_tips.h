#pragma once

#include "battle/formation/panels/skill_tips_info.h"
#include "engine/object/component.h"

namespace legions {

class Battle_EmBattle_Tips_Skill;
class DigitRow;
class UIText;

/// A hero's name, power and first four skills, shown at the pointer. The block is `EmbattleTips`.
class Battle_EmBattle_Tips final : public Component {
public:
    using SkillTipsInfo = legions::SkillTipsInfo;

    void describe(Fields& f) override;

    /// A power that is not shown keeps its place.
    void init(const SkillTipsInfo& info, bool isShowPower);

private:
    Ref<UIText> m_HeroName_;
    Ref<Node> m_PowerParent_;
    Ref<DigitRow> m_Power_;
    Ref<Node> m_SkillParent_;
    Ref<Battle_EmBattle_Tips_Skill> m_Skill_;
};

}  // namespace legions
