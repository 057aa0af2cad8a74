// The offers that follow the first payment and the guided battles: the medic box, sold for a time; and the two
// chains, the first-pay window's offers and the flash sale, each sold one step at a time through the order book.
#include <algorithm>

#include "base/math/random.h"
#include "localserver/features/player/payments.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

struct OfferData {
    Random random{7};
};

cs_limit_time_box* boxOf(Player& player, uint8_t id) {
    auto& boxes = player.state.limit_time_box_list;
    const auto box = std::ranges::find(boxes, id, &cs_limit_time_box::box_id);
    return box == boxes.end() ? nullptr : &*box;
}

/// Every new player is granted the medic box for the time its row gives.
void grantMedicBox(Player& player) {
    const g_limit_time_box* row = g_limit_time_box_k.find(E_g_limit_time_box::medicbox);
    if (row) player.state.limit_time_box_list.push_back({row->id, player.timer(row->continue_ts), false});
}

cs_limit_time_box_list boxState(Player& player) {
    return {player.state.limit_time_box_list};
}

/// Every drop of the box, as each may fall.
std::vector<Goods> everyDrop(const g_limit_time_box& row) {
    std::vector<Goods> drops;
    for (const g_rewards_separateRandom* drop : g_rewards_separateRandom_k.rowsOf(row.limit_time_box_reward_id))
        drops.push_back(Goods::of(drop->reward_type, drop->reward_id, drop->reward_num));
    return drops;
}

/// The sure drops always, the others by their chance.
cs_rewards openBox(Player& player, const g_limit_time_box& row) {
    std::vector<Goods> drops;
    for (const g_rewards_separateRandom* drop : g_rewards_separateRandom_k.rowsOf(row.limit_time_box_reward_id)) {
        if (drop->reward_prob < 1 && player.data<OfferData>().random.value() >= drop->reward_prob) continue;
        drops.push_back(Goods::of(drop->reward_type, drop->reward_id, drop->reward_num));
    }
    return grant(player, drops);
}

/// The player has been granted the box and has not bought it.
bool boxFits(const Player& player, uint8_t boxId) {
    const auto& boxes = player.state.limit_time_box_list;
    const auto box = std::ranges::find(boxes, boxId, &cs_limit_time_box::box_id);
    return box != boxes.end() && !box->is_buy;
}

cs_rewards deliverBox(Player& player, uint8_t boxId, const g_medicbox& price) {
    cs_limit_time_box* box = boxOf(player, boxId);
    require(box != nullptr);
    gainVipExp(player, price.vip_exp);
    box->is_buy = true;
    player.push<Push::limit_time_box_update>(*box);
    const cs_rewards rewards = openBox(player, g_limit_time_box_k.at(boxId));
    player.push<Push::medic_box_buy_finish>(rewards);
    return rewards;
}

/// Only a box sold for money is bought here: its order waits for the platform's check.
cs_ulong buyBox(Player& player, const cs_uint8_double& order) {
    const cs_limit_time_box* box = boxOf(player, order.value1);
    require(box != nullptr, cs_error::limit_time_box_not_find);
    require(!box->is_buy, cs_error::limit_time_box_already_buy);
    require(box->timer.ts + box->timer.dur > player.now(), cs_error::limit_time_box_already_end);
    const g_limit_time_box& row = g_limit_time_box_k.at(order.value1);
    const g_medicbox* found = g_medicbox_k.find(order.value2);
    require(found != nullptr && found->index == row.pay_id);
    const g_medicbox price = *found;
    const uint8_t boxId = order.value1;
    return {openOrder(player, {.type = cs_pay_type::medicbox,
                               .id = boxId,
                               .price = price.currency,
                               .deliver = [boxId, price](Player& buyer) { return deliverBox(buyer, boxId, price); },
                               .fits = [boxId](const Player& buyer) { return boxFits(buyer, boxId); },
                               .brings = [&row](Player&) { return everyDrop(row); }})};
}

bool paidOnce(const Player& player) {
    return player.state.pay_rwd_status_first != cs_pay_rwd_status::none;
}

/// The row of the next step of a chain, refused unless it is the one on offer.
template <class Table>
const auto& stepOnOffer(const Table& table, uint8_t id, uint8_t rewarded) {
    const auto* row = table.find(id);
    require(row != nullptr && row->type == rewarded + 1);
    return *row;
}

/// A step is sold once, while it is the next of its chain: an order of a step that another has been paid for since
/// no longer fits.
template <class Row>
auto whileNext(const Row& row, cs_uint8 cs_player_state::* count) {
    return [step = row.type, count](const Player& buyer) { return step == (buyer.state.*count).value + 1; };
}

template <Push Update, class Row>
cs_rewards deliverStep(Player& player, cs_uint8& count, const Row& row) {
    gainVipExp(player, row.vip_exp);
    ++count.value;
    player.push<Update>(count);
    return grantRewardSet(player, row.reward_id);
}

PaidOrder priceOfSubsequentPay(Player& player, uint8_t id) {
    require(paidOnce(player));
    const g_sub_pay& row = stepOnOffer(g_sub_pay_k, id, player.state.sub_pay_count.value);
    return {.type = cs_pay_type::subsequent_pay,
            .id = id,
            .price = row.currency,
            .deliver =
                [row](Player& buyer) {
                    return deliverStep<Push::update_subsequent_pay>(buyer, buyer.state.sub_pay_count, row);
                },
            .fits = whileNext(row, &cs_player_state::sub_pay_count),
            .brings = [row](Player&) { return rewardSet(row.reward_id); }};
}

PaidOrder priceOfCheapPay(Player& player, uint8_t id) {
    const g_function_unlock* unlock = g_function_unlock_k.find(E_g_function::secKill);
    require(paidOnce(player) || (unlock && player.state.player_info.level >= unlock->unlock_player_level));
    const g_cheap_pay& row = stepOnOffer(g_cheap_pay_k, id, player.state.cheap_pay_count.value);
    return {.type = cs_pay_type::cheap_pay,
            .id = id,
            .price = row.currency,
            .deliver =
                [row](Player& buyer) {
                    return deliverStep<Push::update_cheap_pay>(buyer, buyer.state.cheap_pay_count, row);
                },
            .fits = whileNext(row, &cs_player_state::cheap_pay_count),
            .brings = [row](Player&) { return rewardSet(row.reward_id); }};
}

const Payable subsequentPay(cs_pay_type::subsequent_pay, priceOfSubsequentPay);
const Payable cheapPay(cs_pay_type::cheap_pay, priceOfCheapPay);

const Feature offers("offers", [](Feature& feature) {
    feature.seed(grantMedicBox);
    feature.serve<Request::get_limit_time_box_state>(boxState);
    feature.serve<Request::buy_limit_time_box>(buyBox);
});

}  // namespace
}  // namespace legions::localserver
