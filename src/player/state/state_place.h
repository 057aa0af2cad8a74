#pragma once

#include <algorithm>

namespace legions {

/// A place in the building of the player's state from the snapshot. Lower places come first, and a state or a step may
/// read what those before it have built. A state names its place in its class: just after the states that it reads,
/// or, when it reads none, the landmark `readsNoState`:
///
///     static constexpr StatePlace place = after<Items, DailyCounters>();
///     static constexpr StatePlace place = readsNoState;
///
/// States of one place are built in the order of their names, so that the order never falls to that in which the
/// program happened to register them.
struct StatePlace {
    int rank = 0;

    constexpr auto operator<=>(const StatePlace&) const = default;
};

/// The place of a state that reads no other state.
inline constexpr StatePlace readsNoState{0};

/// After every state: the steps that read them all. The heroes learn their line-ups, then their power is counted,
/// since line-ups, the guide, titles, professions and mounts all count.
inline constexpr StatePlace everyStateBuilt{1'000'000};
inline constexpr StatePlace lineUpsMarked = everyStateBuilt;
inline constexpr StatePlace powerCounted{lineUpsMarked.rank + 1};

/// Just after every one of the states `Read`.
template <class... Read>
constexpr StatePlace after() {
    static_assert(sizeof...(Read) > 0, "a state that reads none is at readsNoState");
    return {std::max({Read::place.rank...}) + 1};
}

}  // namespace legions
