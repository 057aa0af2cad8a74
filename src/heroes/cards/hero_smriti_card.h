#pragma once

#include "heroes/cards/ui_hero_small_card.h"
#include "heroes/picker/hero_se_rs_data.h"

namespace legions {

class Button;
class HeroSmritiCardInfo;

/// A card whose worth lies in its passive skills, with a row for each: `<HeroSmritiCard/>`.
class HeroSmritiCard final : public Component {
public:
    /// A card that the player does not own (`SkillFalse`) leads to its sources instead of being chosen.
    void Initialized(HeroPtr hero, HeroAction click, HeroRSListCellType type, bool shadow);
    void SetSelect(bool chosen);
    void OnClick();

    void describe(Fields& f) override;

private:
    void showSkills();
    static void reportStraySkill(uint32_t skillId);
    void showSources();

    Ref<UIText> name_, level_;
    Ref<HeroSmritiCardInfo> cardInfo_;
    Ref<UI_PowerShow> power_;
    Ref<Node> rows_, shadow_, tick_, hang_, goGet_;
    Ref<Image> icon_, background_, prof_;
    HeroAction click_;
    HeroPtr hero_;
    bool owned_ = false;
};

}  // namespace legions
