/*
 * Moves goods to and from a player through the handlers that the features register for each reward
 * type. Giving and taking both go over the whole list before they touch anything, so a refusal
 * found there moves nothing. A purchase checks the room for its gains, takes the costs, tells the
 * spending listeners, and then grants. Counts are multiplied and added under the cap `kMostHeld`,
 * so that they fit 32 bits.
 */
#include "localserver/world/goods.h"

#include <algorithm>

#include "base/failure.h"
#include "localserver/feature.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

const GoodsKind& kindOf(E_g_reward_type type) {
    const auto& kinds = Features::all().goods;
    const auto found = kinds.find(type);
    if (found == kinds.end()) fail("no feature of the local server keeps goods of type {}", enumName(type));
    return found->second;
}

// Kept inside the function so that it exists when a static `AfterSpending` in another source
// registers, whatever the order of initialization, and outlives it.
std::vector<const AfterSpending::Listener*>& spendListeners() {
    static std::vector<const AfterSpending::Listener*> registered;
    return registered;
}

// The same thing may stand in a list more than once. Against 100 held, two costs of 60 would each
// pass alone; their total of 120 does not.
uint64_t totalOf(const std::vector<Goods>& costs, const Goods& wanted) {
    uint64_t total = 0;
    for (const Goods& cost : costs) {
        if (cost.type == wanted.type && cost.id == wanted.id) total += cost.count;
    }
    return total;
}

}  // namespace

uint32_t timesCount(uint64_t each, uint64_t count) {
    // Divides instead of multiplying, as the product itself could wrap. With 5 each, a count of
    // 858993459 gives exactly 4294967295 and passes; one more is refused.
    require(each == 0 || count <= kMostHeld / each);
    return static_cast<uint32_t>(each * count);
}

uint32_t addedCount(uint64_t held, uint64_t more) {
    // The first test keeps the subtraction in the second from wrapping below zero.
    require(held <= kMostHeld && more <= kMostHeld - held);
    return static_cast<uint32_t>(held + more);
}

uint32_t steppedPrice(uint64_t base, uint64_t step, uint64_t times) {
    // A base of 100 and a step of 20 after 3 times give 160.
    return addedCount(base, timesCount(step, times));
}

Goods Goods::resource(E_g_res_type type, uint32_t count) {
    return {E_g_reward_type::resource, static_cast<uint32_t>(type), count};
}

Goods Goods::item(uint32_t id, uint32_t count) {
    return {E_g_reward_type::item, id, count};
}

Goods Goods::of(int type, uint32_t id, uint32_t count) {
    return {static_cast<E_g_reward_type>(type), id, count};
}

Goods Goods::times(uint64_t times) const {
    return {type, id, timesCount(count, times)};
}

std::vector<Goods> rewardSet(uint32_t rewardId, uint64_t times) {
    std::vector<Goods> goods;
    // Several rows share one id, so the whole table is read; an id without rows gives an empty
    // list, and granting that gives nothing.
    for (const g_rewards& row : g_rewards_k) {
        if (row.id == rewardId) goods.push_back(Goods::of(row.reward_type, row.reward_id, row.reward_num).times(times));
    }
    return goods;
}

bool hasRoomFor(Player& player, const std::vector<Goods>& goods) {
    return std::ranges::all_of(goods, [&](const Goods& gift) {
        // Skipped before the lookup, so an empty entry needs no registered type. A kind without
        // `held` has no count to compare and always has room.
        if (gift.count == 0) return true;
        const GoodsKind& kind = kindOf(gift.type);
        return !kind.held || uint64_t{kind.held(player, gift.id)} + totalOf(goods, gift) <= kMostHeld;
    });
}

void requireRoomFor(Player& player, const std::vector<Goods>& goods) {
    require(hasRoomFor(player, goods));
}

cs_rewards grant(Player& player, const std::vector<Goods>& goods) {
    requireRoomFor(player, goods);
    cs_rewards shown;
    shown.player_level_from = player.state.player_info.level;
    for (const Goods& gift : goods) {
        if (gift.count > 0) kindOf(gift.type).give(player, gift, shown);
    }
    shown.player_level_to = player.state.player_info.level;
    return shown;
}

cs_rewards grantRewardSet(Player& player, uint32_t rewardId, uint64_t times) {
    return grant(player, rewardSet(rewardId, times));
}

cs_rewards listed(const std::vector<Goods>& goods) {
    cs_rewards bundle;
    for (const Goods& one : goods) {
        if (one.type == E_g_reward_type::item) bundle.items.push_back({static_cast<uint16_t>(one.id), one.count});
        if (one.type == E_g_reward_type::resource)
            bundle.resources.push_back({static_cast<uint8_t>(one.id), one.count});
    }
    return bundle;
}

void holdDeposit(Player& player, const std::vector<Goods>& costs, cs_error whenShort) {
    // All costs are checked before the loop below takes the first, or a shortage in the second
    // would leave the first already taken.
    for (const Goods& cost : costs) {
        if (cost.count == 0) continue;
        const GoodsKind& kind = kindOf(cost.type);
        if (!kind.held) fail("goods of type {} cannot be spent", enumName(cost.type));
        require(kind.held(player, cost.id) >= totalOf(costs, cost), whenShort);
    }
    for (const Goods& cost : costs) {
        if (cost.count > 0) kindOf(cost.type).take(player, cost);
    }
}

void countAsSpent(Player& player, const std::vector<Goods>& costs) {
    // A listener must not register or remove another here, as that would change the list being
    // walked.
    for (const AfterSpending::Listener* listener : spendListeners()) (*listener)(player, costs);
}

void spend(Player& player, const std::vector<Goods>& costs, cs_error whenShort) {
    holdDeposit(player, costs, whenShort);
    countAsSpent(player, costs);
}

cs_rewards trade(Player& player, const std::vector<Goods>& costs, const std::vector<Goods>& gains, cs_error whenShort) {
    // `grant` checks this again, but by then the costs are gone. The room is judged on what the
    // player holds before he pays.
    requireRoomFor(player, gains);
    spend(player, costs, whenShort);
    return grant(player, gains);
}

AfterSpending::AfterSpending(Listener listener) : listener_(std::move(listener)) {
    // The list keeps the address of the member, so the object must stay in place until its
    // destructor takes it out.
    spendListeners().push_back(&listener_);
}

AfterSpending::~AfterSpending() {
    std::erase(spendListeners(), &listener_);
}

}  // namespace legions::localserver
