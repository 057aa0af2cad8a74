#pragma once

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"
#include "protocol/messages/hero.h"

namespace legions {

class UIHeroSkill;
class UIText;

/// One place of the strip of passive skills: `<UI_Hero_PassivelySkillCell/>`.
class UI_Hero_PassivelySkillCell final : public Component {
public:
    /// `slot` counts from 1 across the pages.
    void Initialize(const HeroState& hero, const cs_hero_passively_skill& record, uint8_t slot);
    void InitEmpty();

    void describe(Fields& f) override;

private:
    Ref<UIHeroSkill> skillIcon_;
    Ref<Node> emptyIcon_, lockIcon_;
    Ref<UIText> skillName_;
};

/// A hero's passive skills, a page of four at a time, which the arrows turn round: `<UI_Hero_PassivelySkills/>`. It
/// shows the hero as it was given and does not follow it.
class UI_Hero_PassivelySkills final : public Component {
public:
    void Initialize(HeroPtr hero);
    void LeftButtonClick();
    void RightButtonClick();
    /// Turn without showing the page.
    void PrePage();
    void NextPage();
    void InitPage();

    uint8_t currentPage() const { return currentPage_; }

    void describe(Fields& f) override;

private:
    Ref<Node> container_;
    Ref<UI_Hero_PassivelySkillCell> skillCell_;
    uint8_t currentPage_ = 0;
    HeroPtr hs_;
};

}  // namespace legions
