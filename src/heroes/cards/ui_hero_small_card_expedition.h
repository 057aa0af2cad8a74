#pragma once

#include "engine/tween/tween.h"
#include "heroes/cards/ui_hero_small_card.h"

namespace legions {

/// A small card with what is left of its hero on an expedition: `<UI_HeroSmallCard_Expedition/>`.
class UI_HeroSmallCard_Expedition final : public Component {
public:
    UI_HeroSmallCard& heroSmallCard() const { return *card_; }

    void Initialize(const HeroPtr& hero, HeroAction click, SmallCardLook look);
    /// Health and fury are raw fixed-point values.
    void Initialize(const HeroPtr& hero, int64_t remainHp, int64_t remainFury, HeroAction click = {},
                    SmallCardLook look = {});
    /// Counts the damage that the hero dealt up from 0.
    Tween DoShow(uint32_t damage);

    void describe(Fields& f) override;

private:
    Ref<UI_HeroSmallCard> card_;
    Ref<Node> death_, damageObj_;
    Ref<Image> hp_, fury_;
    Ref<UIText> damageValue_;
};

}  // namespace legions
