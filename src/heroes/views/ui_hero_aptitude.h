#pragma once

#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

class PropertyMap;
class UIText;

/// A hero's five natures as numbers: `<UI_HeroAptitude/>`.
class UI_HeroAptitude final : public Component {
public:
    /// As they are at birth, and as they are now.
    void Initialize(const g_hero& row);
    void Initialize(const PropertyMap& properties);

    void describe(Fields& f) override;

private:
    Ref<UIText> force_, intelligence_, morality_, lead_, luck_;
};

}  // namespace legions
