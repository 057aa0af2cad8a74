#pragma once

#include <functional>
#include <vector>

namespace legions {

/// Receives what the player has confirmed in a picker window.
template <class TState>
using SeResultCallback = std::function<void(const std::vector<TState>& selected)>;

/// A receiver for a single choice; it gets an empty state when nothing was chosen.
template <class TState>
SeResultCallback<TState> SeResultSingle(std::function<void(TState)> resultCB) {
    return [resultCB](const std::vector<TState>& selected) {
        if (resultCB) resultCB(selected.empty() ? TState{} : selected.front());
    };
}

/// A picker's filter, or its test of what may be selected.
template <class T>
using SeRsItemCheck = std::function<bool(const T&)>;

}  // namespace legions
