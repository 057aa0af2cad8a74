/*
 * Tracks how far each bag has been expanded, what further expansions cost, and asks the server for
 * them. The limits and prices come from tables, while the capacity and the number of expansions
 * bought come from the snapshot and later pushes. RequestAddCapacity sends what mayAdd has let
 * through; the bag grows here when the server's record reaches KnapsackUpdate, which then tells
 * the listeners.
 */
#include "player/items/knapsack.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows/item.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords knapsackWords{"ui_failTips_knapsackexpansion_"};

const PlayerFeature<Knapsacks> feature;

const FeaturePush<cs_s_push_type::knapsack_add_capacity> handle_knapsack_add_capacity(&Knapsacks::KnapsackUpdate);

}  // namespace

void Knapsack::Update(const cs_knapsack_capacity& record) {
    add_number_ = record.add_number;
    capacity_ = record.capacity;
}

uint16_t Knapsack::MaxCapacity() const {
    return g_knapsack_expansion_k.at(type_).max_expansion;
}

uint8_t Knapsack::CanAddCapacity() const {
    return g_knapsack_expansion_k.at(type_).expansion_number;
}

// Counts whole steps up to the maximum and takes off those already in the capacity: with a maximum
// of 100, a step of 5 and a capacity of 40 that is 20 - 8 = 12. The tests before it prevent a
// division by 0 and an unsigned difference below 0.
uint32_t Knapsack::CanAddNum() const {
    const uint32_t step = CanAddCapacity();
    return step != 0 && IsCanAdd() ? MaxCapacity() / step - capacity_ / step : 0;
}

E_g_res_type Knapsack::ConsumeType() {
    return static_cast<E_g_res_type>(TableUtil::GetGlobalVarInt(E_g_global_var::knapsack_expansion_consume_type));
}

// Rows are found by ordinal and kind of bag together. An ordinal without a row, such as one past
// the table's end, costs as much as the dearest row of that kind.
uint32_t Knapsack::calc_consume(uint32_t number) const {
    const auto* row = g_knapsack_expansion_consume_k.find(number, type_);
    return row ? row->consume : maxConsume();
}

uint32_t Knapsack::maxConsume() const {
    uint32_t highest = 0;
    for (const auto& row : g_knapsack_expansion_consume_k) {
        if (row.type == type_) highest = std::max(highest, row.consume);
    }
    return highest;
}

uint32_t Knapsack::Consume(uint32_t count) const {
    uint32_t price = 0;
    // Ordinals go on from the expansions already bought: after 3, the price of 2 more is that of
    // the 4th and the 5th.
    for (uint32_t i = 1; i <= count; ++i) price += calc_consume(add_number_ + i);
    return price;
}

Verdict Knapsack::mayAdd(uint32_t count) const {
    if (!IsCanAdd() || CanAddNum() == 0) return Refusal(knapsackWords, std::string("alreadyfull"));
    // None, or more than are left: the bag may have grown elsewhere while the dialog stood open.
    if (count == 0 || count > CanAddNum() || count > UINT8_MAX) return Refusal(knapsackWords, std::string("NumError"));
    if (!ps_.isEnoughResource(ConsumeType(), Consume(count), true)) return Refusal::lacking(ConsumeType());
    return {};
}

void Knapsack::RequestAddCapacity(uint32_t count, Answer answered) const {
    // The narrowing cast loses nothing in a request that passes, as mayAdd refuses counts above
    // 255.
    requestIf<cs_request_type::add_knapsack_capacity>(mayAdd(count), {idOf(type_), static_cast<uint8_t>(count)},
                                                      std::move(answered), knapsackWords);
}

Knapsacks::Knapsacks(PlayerState& player, const cs_player_state& snapshot) {
    // Every kind gets its bag before the records are read, because KnapsackUpdate drops a record
    // whose bag does not exist.
    for (const auto type : enumValues<E_g_knapsack_expansion>()) bags_[type] = std::make_shared<Knapsack>(player, type);
    for (const cs_knapsack_capacity& record : snapshot.knapsack) KnapsackUpdate(record);
}

void Knapsacks::KnapsackUpdate(const cs_knapsack_capacity& record) {
    const E_g_knapsack_expansion type{record.type};
    // A kind that the enum does not have is ignored, so at() below is reached with a bag that
    // exists.
    if (!bags_.contains(type)) return;
    at(type)->Update(record);
    KnapsackUpdateEvent.raise(type);
}

}  // namespace legions
