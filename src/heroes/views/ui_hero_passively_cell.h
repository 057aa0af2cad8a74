#pragma once

#include <functional>

#include "heroes/heroes_fwd.h"
#include "protocol/messages/hero.h"
#include "tables/rows_fwd.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class UIHeroSkill;
class UIText;

/// How a window uses a passive slot's cell; by default it only shows the slot.
struct PassivelyCellSettings {
    /// Run by a tap on an open slot.
    std::function<void()> clickcallback;
    bool isUpdateBtn = false;
    /// Shades the cell whether or not it is open.
    bool shadow = false;
    /// Never shows the lock, for the forced guide.
    bool isguide = false;
    /// The slot is one of a hero that gives its skill away.
    bool materials = false;
    /// Shows this skill in place of the slot's own; 0 for none.
    uint32_t targetSkillID = 0;
    bool isShowEyeBtn = false;
};

/// One of a hero's twelve passive slots with its lock, skill and grade, and the marks that the windows which choose
/// slots switch: `<UI_HeroPassivelyCell/>`. It follows its hero.
class UI_HeroPassivelyCell final : public EventBehaviour {
public:
    using Settings = PassivelyCellSettings;

    /// `slot` counts from 1 across the three pages.
    void Initialize(HeroPtr hero, uint8_t slot, Settings settings = {});

    void CanClick(bool can) { canClick_ = can; }
    void CantSelectInHero(bool cant) { cantSelectInHero_ = cant; }
    /// Without `skills` only the shade follows `v`.
    void SetHighlight(bool v, const cs_hero_passively_skill* skills, bool showImg);
    void SetCantSelect(bool v);
    /// Shows the grade before and after a level-up.
    void SetUpdateSkill(bool v);
    void SetDefaultState();

    uint32_t SkillID() const { return skillInfo_.skill_id; }
    uint32_t SkillTemplteID() const;
    bool IsSkyEyeUnlock() const;
    /// The next level of the slot's skill; null at the top.
    const g_hero_skill_level* skillmax() const;
    /// Whether the skill may never be replaced nor raised.
    bool skillNot() const;
    /// "I", "II", ...; or up to the fifth level the digit, unless `isCount`.
    static std::string skillLevel(int level, bool isCount);

    void describe(Fields& f) override;

private:
    void Appear() override;
    void OnUpdate();
    void showName();
    bool lockShown() const;
    void OnButtonClick();
    void OnButtonUpDate();
    void EyeButtonOnClick();

    Ref<UIHeroSkill> skillIcon_;
    Ref<UIText> skillName_, lockDesc_, grade_, oldGrade_, newGrade_, limitDesc_;
    Ref<Node> lock_, mask_, gradeBg_, upDate_, skyEyeBtn_, replace_, add_, cantSelect_, up_, upGrand_, occupation_;
    HeroPtr hero_;
    uint8_t slot_ = 0;
    Settings settings_;
    cs_hero_passively_skill skillInfo_;
    const g_hero_skill* skillStat_ = nullptr;
    bool isUnlock_ = false;
    bool isEmpty_ = true;
    bool IsSkyEyeSlot_ = false;
    bool canClick_ = true;
    bool cantSelectShow_ = false;
    bool cantSelectInHero_ = false;
};

}  // namespace legions
