#pragma once

#include <functional>
#include <variant>

#include "engine/object/component.h"
#include "heroes/heroes_fwd.h"

namespace legions {

class UIItem;

/// One thing to be used up by a growth step, a hero or a treasure, with a button that takes it out again:
/// `<UI_AddExp_Card/>`.
class UI_AddExp_Card final : public Component {
public:
    using Material = std::variant<HeroPtr, TreasurePtr>;

    void Initialize(HeroPtr hero, std::function<void(const HeroPtr&)> onRemoved);
    void Initialize(TreasurePtr treasure, std::function<void(const TreasurePtr&)> onRemoved);

    void describe(Fields& f) override;

private:
    void OnButtonRemove();
    void prepareCell() const;

    Ref<UIItem> ItemCellLoader;
    Material _data;
    std::function<void()> _onRemoved;
};

}  // namespace legions
