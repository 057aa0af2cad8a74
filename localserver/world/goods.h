#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "base/math/capped_sum.h"
#include "localserver/world/player.h"
#include "tables/enums.h"

namespace legions::localserver {

/// The most of one thing that a count of goods, a purse or an item's cell holds.
constexpr uint64_t kMostHeld = std::numeric_limits<uint32_t>::max();

/// `each` taken `count` times, where the count comes from a request: taken in 64 bits, and the request refused as
/// invalid when the total passes what can be held, so that no count wraps a price or a grant round to a small one.
uint32_t timesCount(uint64_t each, uint64_t count);
/// What is held with `more` added, refused as `timesCount` refuses.
uint32_t addedCount(uint64_t held, uint64_t more);
/// A price of `base` that grows by `step` with each of the `times` paid before, refused as `timesCount` refuses.
uint32_t steppedPrice(uint64_t base, uint64_t step, uint64_t times);

/// So many of one thing, as reward and cost columns name it.
struct Goods {
    E_g_reward_type type{};
    uint32_t id = 0;
    uint32_t count = 0;

    static Goods resource(E_g_res_type type, uint32_t count);
    static Goods item(uint32_t id, uint32_t count);
    /// From the three numeric columns of a row.
    static Goods of(int type, uint32_t id, uint32_t count);

    /// These goods `count` times over, refused as `timesCount` refuses.
    Goods times(uint64_t count) const;
};

/// How one reward type is kept. The feature that owns the things registers it with `Feature::goods`.
struct GoodsKind {
    /// Adds to the player, pushes the change, and notes in `shown` what the client is to display.
    std::function<void(Player&, const Goods&, cs_rewards& shown)> give{};
    /// Only for what can be spent: how many the player has, and taking some with a push.
    std::function<uint32_t(Player&, uint32_t id)> held{};
    std::function<void(Player&, const Goods&)> take{};
};

/// The rows of one set of `g_rewards`, each `times` over, refused as `timesCount` refuses.
std::vector<Goods> rewardSet(uint32_t rewardId, uint64_t times = 1);

/// Whether the player could hold the goods on top of what he has.
bool hasRoomFor(Player& player, const std::vector<Goods>& goods);
/// Refuses the request as invalid when he could not (`hasRoomFor`).
void requireRoomFor(Player& player, const std::vector<Goods>& goods);

/// Gives the goods, with their pushes, and returns the bundle to answer with. Refuses, giving nothing, when the
/// player could not hold them (`requireRoomFor`).
cs_rewards grant(Player& player, const std::vector<Goods>& goods);
cs_rewards grantRewardSet(Player& player, uint32_t rewardId, uint64_t times = 1);
/// The items and resources among the goods as a bundle to show, without giving them.
cs_rewards listed(const std::vector<Goods>& goods);

/// Takes all the costs, with their pushes, or takes nothing and refuses the request as not affordable: with the code
/// that the client of the request tells a shortage by.
void spend(Player& player, const std::vector<Goods>& costs, cs_error whenShort = cs_error::COMMON_TIPS_not_enough_res);

/// A deposit: takes the costs as `spend` does, but none of the `AfterSpending` listeners counts them yet, as they may
/// be given back. `countAsSpent` tells the listeners once they are spent for good; a deposit given back is granted
/// again and never counted, so that paying and taking back counts nothing.
void holdDeposit(Player& player, const std::vector<Goods>& costs,
                 cs_error whenShort = cs_error::COMMON_TIPS_not_enough_res);
void countAsSpent(Player& player, const std::vector<Goods>& costs);

/// A purchase: takes the costs and gives the goods, or refuses having moved nothing, when the player is short
/// (`whenShort`) or could not hold what he buys. Returns the bundle to answer with.
cs_rewards trade(Player& player, const std::vector<Goods>& costs, const std::vector<Goods>& gains,
                 cs_error whenShort = cs_error::COMMON_TIPS_not_enough_res);

/// Hears every spending once it is taken: the activities that count what is spent listen, as a static object
/// `const AfterSpending counted([](Player& player, const std::vector<Goods>& costs) { ... });`.
class AfterSpending {
public:
    using Listener = std::function<void(Player&, const std::vector<Goods>&)>;

    explicit AfterSpending(Listener listener);
    ~AfterSpending();
    AfterSpending(const AfterSpending&) = delete;

private:
    Listener listener_;
};

}  // namespace legions::localserver
