#pragma once

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class UIItem;
class UIText;

/// What a buyer or seller is told of the hero, with a button to its details: `<SoldHeroPanel/>`.
class SoldHeroPanel final : public Component {
public:
    void show(HeroPtr hero);

    void describe(Fields& f) override;

private:
    void OnButtonLookHeroDetails();

    HeroPtr hero_;
    Ref<UIItem> portrait_;
    Ref<UIText> name_, level_, stage_, power_, skills_;
    Ref<Node> look_;
};

}  // namespace legions
