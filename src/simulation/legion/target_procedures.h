#pragma once

// The few procedures that the target rules share. Their quirks (short candidate ranges, repeated picks, the order of
// draws) decide battles, and the verifying server has them too.

#include <functional>
#include <vector>

#include "script/fixed/vector2.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class RandomNumPool;

namespace targeting {

using List = std::vector<BattleLegion*>;

/// Orders legions by a key.
struct Ranking {
    std::function<FP::Number(const BattleLegion&)> key;
    bool higherIsBetter = false;

    bool isBetter(FP::Number a, FP::Number b) const { return higherIsBetter ? a > b : a < b; }
};

List filtered(List pool, const std::function<bool(const BattleLegion&)>& keep);
List joined(List first, const List& second);

/// The `count` best. Each better candidate takes the place of the first of the worst so far.
List keepBest(const List& pool, std::size_t count, const Ranking& ranking);
/// The same into a list whose room is kept from one use to the next.
void keepBest(const List& pool, std::size_t count, const Ranking& ranking, List& kept);
/// As `keepBest`, except that the last `count` of the pool are never looked at as challengers.
List keepBestOfShortRange(const List& pool, std::size_t count, const Ranking& ranking);
/// A better candidate overwrites the legions it beats, so it may come out several times.
List overwriteWithBetter(const List& pool, std::size_t count, const Ranking& ranking);

List drawWithRepetition(RandomNumPool& random, const List& pool, std::size_t count);
/// Draws `first` empty, then `second`; when that is not enough, repeats earlier picks.
List drawWithoutRepetition(RandomNumPool& random, List first, List second, std::size_t count);
/// A chain that never stays on one legion, and can come back to `origin` from its second link on.
List drawChainFrom(RandomNumPool& random, List pool, BattleLegion& origin, std::size_t count);
/// A chain that never stays on one legion, unless there is only one.
List drawChain(RandomNumPool& random, List pool, std::size_t count);

/// Whether the legion's circle touches the circle around `centre`.
bool touchesCircle(const BattleLegion& legion, FP::Vector2 centre, FP::Number radius);
List inCircle(List pool, FP::Vector2 centre, FP::Number radius);
void keepInCircle(List& pool, FP::Vector2 centre, FP::Number radius);

struct Quad {
    FP::Vector2 p1, p2, p3, p4;
};

/// The rectangle that reaches `length` from `base` along `forward`.
Quad orientedRectangle(FP::Vector2 base, FP::Vector2 forward, FP::Number width, FP::Number length);
Quad centredRectangle(FP::Vector2 centre, FP::Number width, FP::Number height);
/// The edges count as inside.
bool IsPointInMatrix(const Quad& quad, FP::Vector2 point);
List inQuad(List pool, const Quad& quad);
void keepInQuad(List& pool, const Quad& quad);

}  // namespace targeting
}  // namespace legions
