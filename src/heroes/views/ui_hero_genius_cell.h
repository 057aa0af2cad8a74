#pragma once

#include "engine/object/component.h"
#include "heroes/model/hero_state.h"

namespace legions {

class UI_BattleAttrCell;
class UIText;
struct UITextStyle;

/// One genius of a hero, looking owned, due at the next break, or further off: `<UI_HeroGeniusCell/>`.
class UI_HeroGeniusCell final : public Component {
public:
    void Initialize(const HeroState& hero, const HeroState::Genius& genius);

    void describe(Fields& f) override;

private:
    enum class Look { NotOwned, NextBreak, Owned };
    void show(Look look);

    Ref<Node> notOwnedBg_, nextBreakBg_, ownedBg_;
    Ref<UIText> name_, tip_;
    Ref<UI_BattleAttrCell> attr_;
    std::shared_ptr<UITextStyle> nameStyles_[3], valueStyles_[3];
    /// The attribute's name is drawn in a gradient of two colours, from the first to the second, for each look.
    Color attrFrom_[3], attrTo_[3];
};

}  // namespace legions
