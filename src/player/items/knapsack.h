#pragma once

#include "base/containers/ordered_map.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"

namespace legions {

/// The places that the player has bought for heroes, equipment or treasures.
class Knapsack {
public:
    Knapsack(PlayerState& player, E_g_knapsack_expansion type) : ps_(player), type_(type) {}

    E_g_knapsack_expansion Type() const { return type_; }
    int Capacity() const { return static_cast<int>(capacity_); }
    void Update(const cs_knapsack_capacity& record);

    uint16_t MaxCapacity() const;
    /// The places that one expansion adds.
    uint8_t CanAddCapacity() const;
    bool IsCanAdd() const { return capacity_ < MaxCapacity(); }
    /// How many more expansions can be bought.
    uint32_t CanAddNum() const;

    static E_g_res_type ConsumeType();
    /// The price of the expansion with this ordinal, counted from 1.
    uint32_t calc_consume(uint32_t number) const;
    /// The price of those that the table does not list.
    uint32_t maxConsume() const;
    /// The price of the next `count`.
    uint32_t Consume(uint32_t count) const;
    /// Whether the bag can grow by so much now, paid for in real diamonds if need be.
    Verdict mayAdd(uint32_t count) const;
    void RequestAddCapacity(uint32_t count, Answer answered) const;

private:
    PlayerState& ps_;
    E_g_knapsack_expansion type_;
    uint32_t add_number_ = 0;
    uint32_t capacity_ = 0;
};

/// One bag of each kind; one that the server has not mentioned has no bought places.
class Knapsacks {
public:
    static constexpr StatePlace place = readsNoState;
    Knapsacks(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<E_g_knapsack_expansion, std::shared_ptr<Knapsack>>& KnapsackList() const { return bags_; }
    const std::shared_ptr<Knapsack>& at(E_g_knapsack_expansion type) const { return bags_.at(type); }

    void KnapsackUpdate(const cs_knapsack_capacity& record);
    Event<E_g_knapsack_expansion> KnapsackUpdateEvent;

private:
    OrderedMap<E_g_knapsack_expansion, std::shared_ptr<Knapsack>> bags_;
};

}  // namespace legions
