#pragma once

#include "engine/object/component.h"
#include "tables/rows_fwd.h"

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

}  // namespace legions
