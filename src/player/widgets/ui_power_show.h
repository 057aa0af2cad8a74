#pragma once

#include "engine/object/component.h"

namespace legions {

/// A power with a word before it. The block is `PowerShow`.
class UI_PowerShow final : public Component {
public:
    enum class DescType { None, PowerBrief, Power, FullPower };

    void Initialize(int64_t power, DescType type) { Initialize(std::to_string(power), type); }
    void Initialize(std::string_view power, DescType type);

    /// Shows what `power` gives, now and whenever `changed` is raised, until it is initialised again.
    template <class... Args>
    void follow(Event<Args...>& changed, std::function<int64_t()> power, DescType type) {
        Initialize(power(), type);
        changed.subscribe(&following_, [this, power] { SetHeroPower(std::to_string(power())); });
    }

    void SetHeroPower(std::string_view power);

private:
    void onDestroy() override { following_.cancelOwned(); }

    DescType descType_{};
    Owner following_;
};

/// Remembers the player's power before an operation, to show afterwards how it has changed.
namespace PowerCacher {

void Cache();
void Show();
/// The same tip for a power that the caller keeps; nothing when it has not changed.
void ShowChange(int64_t oldPower, int64_t newPower);

/// For an operation whose result opens a window first.
void WaitAnyWindowCloseThenShow();

}  // namespace PowerCacher
}  // namespace legions
