#pragma once

namespace legions {

/// A place in the building of the player's state from the snapshot. Lower places come first, and a state or a step may
/// read what those before it have built. A state names its own place in its class, as a landmark that docs/player.md
/// lists or just after the state that it reads:
///
///     static constexpr StatePlace place = after<Items>();
struct StatePlace {
    int rank = 0;

    constexpr auto operator<=>(const StatePlace&) const = default;
};

/// A place after that of the state `T`.
template <class T>
constexpr StatePlace after(int gap = 1) {
    return {T::place.rank + gap};
}

}  // namespace legions
