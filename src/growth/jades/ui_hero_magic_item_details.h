#pragma once

#include <functional>
#include <memory>

#include "ui/windows/event_behaviour.h"

namespace legions {

class ItemState;
class MagicItemState;
class UI_HeroEquipmentInfo;

/// One jade beside a list: its item, its bonus, and the ways to compound more of it or to find it.
/// `<UI_HeroMagicItemDetails/>`.
class UI_HeroMagicItemDetails final : public EventBehaviour {
public:
    /// `compounded`, which may be empty, runs after a compound of this jade.
    void Initialize(const ItemState& jade, std::function<void()> compounded);

    void describe(Fields& f) override;

private:
    void Appear() override;
    void OnButtonCompound();
    void OnButtonTrace();

    Ref<UI_HeroEquipmentInfo> Info;
    std::shared_ptr<const MagicItemState> jade_;
    std::function<void()> compounded_;
};

}  // namespace legions
