/*
 * Picks legions out of a pool by rank, by chance or by position. Ranked picks start from the first
 * legions of the pool and let later ones challenge them, so the pool's order decides between
 * equals. Random picks take one index from the RandomNumPool for each legion drawn, so both the
 * order of the pool and the number of draws shape what follows. The lists returned are separate
 * from the caller's pool, but point to the same legions.
 */
#include "simulation/legion/target_procedures.h"

#include <algorithm>

#include "simulation/field/random_num_pool.h"
#include "simulation/legion/battle_legion.h"

namespace legions::targeting {

using FP::Number;
using FP::Vector2;

namespace {

// A pool smaller than count is taken whole.
List firstOf(Pool pool, std::size_t count) {
    return copied(pool.first(std::min(count, pool.size())));
}

// Looks for the worst among the kept and the challenger, and gives its place to the challenger.
// Where lower is better, 5 against 4, 9, 7 replaces the 9 and leaves 4, 5, 7. If none is worse
// than the challenger, nothing changes. The result isn't sorted.
void replaceWorst(std::span<BattleLegion*> kept, BattleLegion* challenger, const Ranking& ranking) {
    Number worstKey = ranking.key(*challenger);
    BattleLegion** worst = nullptr;
    for (BattleLegion*& place : kept) {
        const Number key = ranking.key(*place);
        if (!ranking.isBetter(worstKey, key)) continue;
        worstKey = key;
        worst = &place;
    }
    if (worst) *worst = challenger;
}

// Removes one occurrence at most, and does nothing for a legion not in the pool or for null, on
// which drawChain relies.
void removeFirst(List& pool, const BattleLegion* legion) {
    const auto found = std::ranges::find(pool, legion);
    if (found != pool.end()) pool.erase(found);
}

// The pool must not be empty; the callers check this before each draw.
BattleLegion* drawFrom(RandomNumPool& random, Pool pool) {
    return pool[random.index(pool.size())];
}

// The sign tells on which side of the line from a to b the point lies, and zero means on it. From
// (0,0) to (1,0), the point (0,1) gives 1 and (0,-1) gives -1.
Number GetCross(Vector2 a, Vector2 b, Vector2 point) {
    return (b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y);
}

}  // namespace

void keepRoom(KeptRoom& room, std::size_t legions) {
    constexpr std::size_t listsAtOnce = 4;
    constexpr std::size_t step = 16;
    // Asks for room in steps of 16 bytes up to a list of one legion more than given. With 8-byte
    // pointers and 10 legions that is 88 bytes, so the sizes run from 16 to 96.
    for (std::size_t size = step; size < (legions + 1) * sizeof(BattleLegion*) + step; size += step) {
        room.add(size, listsAtOnce);
    }
}

List copied(Pool pool) {
    return {pool.begin(), pool.end()};
}

List filtered(Pool pool, const std::function<bool(const BattleLegion&)>& keep) {
    List kept;
    kept.reserve(pool.size());
    for (BattleLegion* legion : pool) {
        if (keep(*legion)) kept.push_back(legion);
    }
    return kept;
}

List joined(Pool first, Pool second) {
    List both;
    both.reserve(first.size() + second.size());
    both.assign(first.begin(), first.end());
    both.insert(both.end(), second.begin(), second.end());
    return both;
}

// Replaces whatever kept held. The pool must not be a view of kept itself, which is overwritten
// while the pool is read.
void keepBest(Pool pool, std::size_t count, const Ranking& ranking, Targets& kept) {
    kept.assign(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(std::min(count, pool.size())));
    for (std::size_t i = count; i < pool.size(); ++i) replaceWorst(kept, pool[i], ranking);
}

List keepBest(Pool pool, std::size_t count, const Ranking& ranking) {
    List kept = firstOf(pool, count);
    for (std::size_t i = count; i < pool.size(); ++i) replaceWorst(kept, pool[i], ranking);
    return kept;
}

List keepBestOfShortRange(Pool pool, std::size_t count, const Ranking& ranking) {
    List kept = firstOf(pool, count);
    // Challengers stop count places before the end: of 10 legions with a count of 3, those at 3 to
    // 6 are compared.
    for (std::size_t i = count; i + count < pool.size(); ++i) replaceWorst(kept, pool[i], ranking);
    return kept;
}

// A challenger goes on with the key it displaced and may take several places. Where lower is
// better, 3 against 5, 7 takes the first, then the second with the 5, and is listed twice.
List overwriteWithBetter(Pool pool, std::size_t count, const Ranking& ranking) {
    List kept = firstOf(pool, count);
    for (std::size_t i = count; i < pool.size(); ++i) {
        Number challenge = ranking.key(*pool[i]);
        for (BattleLegion*& place : kept) {
            const Number key = ranking.key(*place);
            if (!ranking.isBetter(challenge, key)) continue;
            challenge = key;
            place = pool[i];
        }
    }
    return kept;
}

// The pool isn't reduced, so a legion may be drawn repeatedly. An empty pool gives an empty list.
List drawWithRepetition(RandomNumPool& random, Pool pool, std::size_t count) {
    List drawn;
    while (!pool.empty() && drawn.size() < count) drawn.push_back(drawFrom(random, pool));
    return drawn;
}

// Empties first before touching second, then fills up with repeats from those drawn. With 2 and 1
// legions and a count of 5, three draws use up the pools and two repeat.
List drawWithoutRepetition(RandomNumPool& random, List first, List second, std::size_t count) {
    List drawn;
    for (List* pool : {&first, &second}) {
        while (!pool->empty() && drawn.size() < count) {
            drawn.push_back(drawFrom(random, *pool));
            removeFirst(*pool, drawn.back());
        }
    }
    while (!drawn.empty() && drawn.size() < count) drawn.push_back(drawFrom(random, drawn));
    return drawn;
}

// Each legion drawn sits out the next draw, so none follows itself. The pool must come without
// origin, which joins it after the first draw: from a pool of only A the chain is A, origin, A,
// origin.
List drawChainFrom(RandomNumPool& random, List pool, BattleLegion& origin, std::size_t count) {
    List drawn;
    for (BattleLegion* previous = &origin; !pool.empty() && drawn.size() < count; previous = drawn.back()) {
        drawn.push_back(drawFrom(random, pool));
        pool.push_back(previous);
        removeFirst(pool, drawn.back());
    }
    return drawn;
}

List drawChain(RandomNumPool& random, List pool, std::size_t count) {
    // A lone legion would leave nothing to draw once it sat out, so it is simply repeated.
    if (pool.size() == 1) return List(count, pool.front());
    List drawn;
    for (BattleLegion* previous = nullptr; !pool.empty() && drawn.size() < count; previous = drawn.back()) {
        // The previous legion is out only for this draw and then returns at the end of the pool,
        // which changes the order for later draws.
        removeFirst(pool, previous);
        drawn.push_back(drawFrom(random, pool));
        if (previous) pool.push_back(previous);
    }
    return drawn;
}

// Counts the legion's own radius and compares squares, which avoids a root. A radius of 5 and a
// legion of radius 1 still touch at a distance of exactly 6.
bool touchesCircle(const BattleLegion& legion, Vector2 centre, Number radius) {
    const Number reach = radius + legion.radius();
    return Vector2::sqrDistance(centre, legion.pos2D()) <= reach * reach;
}

List inCircle(List pool, Vector2 centre, Number radius) {
    keepInCircle(pool, centre, radius);
    return pool;
}

// base is the middle of the near side, and forward must have length 1 for the sizes to hold. From
// (0,0) towards (0,1), width 4 and length 10 give (-2,0), (-2,10), (2,10), (2,0).
Quad orientedRectangle(Vector2 base, Vector2 forward, Number width, Number length) {
    const Vector2 half = Vector2(-forward.y, forward.x) * width * Number::N05;
    return {base + half, base + half + forward * length, base - half + forward * length, base - half};
}

Quad centredRectangle(Vector2 centre, Number width, Number height) {
    // Halving rounds down, so each negative half is negated first.
    const Vector2 low = centre + Vector2(-width, -height) * Number::N05;
    const Vector2 high = centre + Vector2(width, height) * Number::N05;
    // The corners go round the edge as in orientedRectangle, because IsPointInMatrix pairs
    // opposite sides by their order.
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}

// A point between two opposite sides gets the same sign from both, so their product isn't
// negative. In a quad from (-2,0) to (2,10), the point (0,5) gives 20 * 20, while (3,5) gives 50 *
// -10 and is outside. Points on an edge count as inside.
bool IsPointInMatrix(const Quad& quad, Vector2 point) {
    const auto& [p1, p2, p3, p4] = quad;
    return GetCross(p2, p1, point) * GetCross(p4, p3, point) >= Number::N0 &&
           GetCross(p1, p4, point) * GetCross(p3, p2, point) >= Number::N0;
}

// Tests only the legion's position; unlike in touchesCircle, its radius doesn't count.
bool isInQuad(const BattleLegion& legion, const Quad& quad) {
    return IsPointInMatrix(quad, legion.pos2D());
}

List inQuad(List pool, const Quad& quad) {
    keepInQuad(pool, quad);
    return pool;
}

}  // namespace legions::targeting
