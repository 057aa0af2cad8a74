#pragma once

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class UI_HeroCard;
class UI_HeroInfo;
class UI_Hero_PassivelySkills;

/// A hero that is offered for sale, by its card, its summary and its passive skills: `<UI_HeroInfoPlus/>`. A tap on
/// the card opens its details.
class UI_HeroInfoPlus final : public Component {
public:
    void Init(HeroPtr hero);

    void describe(Fields& f) override;

private:
    void OnHeroCardClick();

    HeroPtr h_;
    Ref<UI_HeroInfo> heroInfo_;
    Ref<Node> cardButton_;
    Ref<UI_HeroCard> heroCard_;
    Ref<UI_Hero_PassivelySkills> skills_;
};

}  // namespace legions
