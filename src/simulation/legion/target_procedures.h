#pragma once

// The few procedures that the target rules share. Their quirks (short candidate ranges, repeated picks, the order of
// draws) decide battles, and the verifying server has them too.

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "base/containers/kept_blocks.h"
#include "script/fixed/vector2.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class RandomNumPool;

namespace targeting {

/// The candidates and picks of a rule. A cast makes several, so they live in blocks kept from one cast to the next.
using List = std::vector<BattleLegion*, KeptAllocator<BattleLegion*>>;
/// Legions that a procedure only reads: a player's list or a rule's own.
using Pool = std::span<BattleLegion* const>;
/// The list that a caster keeps its targets in.
using Targets = std::vector<BattleLegion*>;

/// Orders legions by a key.
struct Ranking {
    std::function<FP::Number(const BattleLegion&)> key;
    bool higherIsBetter = false;

    bool isBetter(FP::Number a, FP::Number b) const { return higherIsBetter ? a > b : a < b; }
};

/// Keeps blocks for the lists of casts among as many as `legions`: a few of every length, as many as one rule
/// holds at once, so that the first cast of a kind takes no new room either.
void keepRoom(KeptRoom& room, std::size_t legions);

List copied(Pool pool);
List filtered(Pool pool, const std::function<bool(const BattleLegion&)>& keep);
List joined(Pool first, Pool second);

/// The `count` best. Each better candidate takes the place of the first of the worst so far.
List keepBest(Pool pool, std::size_t count, const Ranking& ranking);
/// The same into a list whose room is kept from one use to the next.
void keepBest(Pool pool, std::size_t count, const Ranking& ranking, Targets& kept);
/// As `keepBest`, except that the last `count` of the pool are never looked at as challengers.
List keepBestOfShortRange(Pool pool, std::size_t count, const Ranking& ranking);
/// A better candidate overwrites the legions it beats, so it may come out several times.
List overwriteWithBetter(Pool pool, std::size_t count, const Ranking& ranking);

List drawWithRepetition(RandomNumPool& random, Pool pool, std::size_t count);
/// Draws `first` empty, then `second`; when that is not enough, repeats earlier picks.
List drawWithoutRepetition(RandomNumPool& random, List first, List second, std::size_t count);
/// A chain that never stays on one legion, and can come back to `origin` from its second link on.
List drawChainFrom(RandomNumPool& random, List pool, BattleLegion& origin, std::size_t count);
/// A chain that never stays on one legion, unless there is only one.
List drawChain(RandomNumPool& random, List pool, std::size_t count);

/// Whether the legion's circle touches the circle around `centre`.
bool touchesCircle(const BattleLegion& legion, FP::Vector2 centre, FP::Number radius);
template <class Legions>
void keepInCircle(Legions& pool, FP::Vector2 centre, FP::Number radius) {
    std::erase_if(pool, [&](const BattleLegion* legion) { return !touchesCircle(*legion, centre, radius); });
}
List inCircle(List pool, FP::Vector2 centre, FP::Number radius);

struct Quad {
    FP::Vector2 p1, p2, p3, p4;
};

/// The rectangle that reaches `length` from `base` along `forward`.
Quad orientedRectangle(FP::Vector2 base, FP::Vector2 forward, FP::Number width, FP::Number length);
Quad centredRectangle(FP::Vector2 centre, FP::Number width, FP::Number height);
/// The edges count as inside.
bool IsPointInMatrix(const Quad& quad, FP::Vector2 point);
bool isInQuad(const BattleLegion& legion, const Quad& quad);
template <class Legions>
void keepInQuad(Legions& pool, const Quad& quad) {
    std::erase_if(pool, [&](const BattleLegion* legion) { return !isInQuad(*legion, quad); });
}
List inQuad(List pool, const Quad& quad);

}  // namespace targeting
}  // namespace legions
