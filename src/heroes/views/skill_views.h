#pragma once

#include "heroes/heroes_fwd.h"
#include "tables/rows_fwd.h"
#include "ui/windows/event_behaviour.h"

namespace legions {

class Image;
class UIText;

/// The icon of a skill, which a tap explains: `<UIHeroSkill/>`.
class UIHeroSkill final : public Component {
public:
    /// Id 0 shows an empty place.
    void Init(uint32_t skillId, bool isActive, uint8_t level);
    void SetIconGray(bool gray);
    /// Shades the part of the levels that is still missing.
    void ShowLevelShadow(bool show, int current, int max);

    void describe(Fields& f) override;

private:
    void showFrame(bool monster);
    void OnPointerClick();

    Ref<Image> border_, icon_, type_, levelShadow_;
    Ref<Node> info_, empty_;
    const g_hero_skill* skill_ = nullptr;
    uint8_t level_ = 0;
    bool isActive_ = false;
};

/// One of a hero's twelve passive slots with its lock, skill and grade: `<UI_HeroPassivelyCell/>`. It follows its hero.
class UI_HeroPassivelyCell final : public EventBehaviour {
public:
    void Initialize(HeroPtr hero, uint8_t slot);

    void describe(Fields& f) override;

private:
    void Appear() override;
    void OnUpdate();

    Ref<UIHeroSkill> skillIcon_;
    Ref<UIText> skillName_, lockDesc_, grade_;
    Ref<Node> lock_, mask_, gradeBg_;
    HeroPtr hero_;
    uint8_t slot_ = 0;
};

}  // namespace legions
