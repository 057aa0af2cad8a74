#pragma once

#include <functional>
#include <vector>

#include "tables/enums.h"

namespace legions {

class PlayerState;

/// A shortcut in the task area to a timed mode that is open right now. A static one stands in the mode's own file:
///
///     const TaskTip tip(20, E_g_function::worldBoss, [](const PlayerState& player) { return ...; });
struct TaskTip {
    /// `isOpen` is asked only while the function is usable. Without `onClick` a tap opens the function.
    TaskTip(int order, E_g_function function, std::function<bool(const PlayerState&)> isOpen,
            std::function<void()> onClick = {});
    ~TaskTip();
    TaskTip(const TaskTip&) = delete;

    /// In their order.
    static const std::vector<const TaskTip*>& all();

    const int order;
    const E_g_function function;
    const std::function<bool(const PlayerState&)> isOpen;
    const std::function<void()> onClick;
};

}  // namespace legions
