// The gift bags, of the older kind and the newer: bought for money or vouchers, so many in a day, each with its fixed
// goods and one group of more, drawn.
#include <algorithm>

#include "base/math/random.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/pay_activities.h"
#include "localserver/features/player/progress.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;

/// How long a bag's purchase counts against its limit.
constexpr uint32_t kBagPurchaseSeconds = 86400;

// Held for each player, so one player's bags do not shift the draws of another.
struct BagDraws {
    Random random{50};
};

// A card with ts 1000 and dur 500 is held at 1499 and no longer at 1500. It decides which of a
// bag's rows the player is sold.
bool holdsMonthCard(const Player& player) {
    return player.state.month_timer.ts + player.state.month_timer.dur > player.now();
}

/// The bag's fixed reward and one group of what it may give besides, drawn by the groups' weights.
cs_rewards openBag(Player& player, uint32_t rewardId, uint16_t systemId) {
    std::vector<Goods> goods = rewardSet(rewardId);
    // When no group is drawn, the bag gives its fixed reward alone.
    if (const g_rewards_groupedRandom* group = drawnGroup(player.data<BagDraws>().random, systemId)) {
        // The draw is between groups, not items: every row of the drawn group is given.
        for (const auto* row : g_rewards_groupedRandom_items_k.rowsOf(group->group_id))
            goods.push_back(Goods::of(row->reward_type, row->reward_id, row->reward_num));
    }
    return grant(player, goods);
}

/// The bag's fixed reward and the most that any of its groups gives besides.
std::vector<Goods> mostInBag(uint32_t rewardId, uint16_t systemId) {
    // This serves an order's brings, which has to answer before anything is drawn; the delivery
    // itself goes through openBag.
    std::vector<Goods> goods = rewardSet(rewardId);
    std::ranges::copy(mostOfAnyGroup(systemId), std::back_inserter(goods));
    return goods;
}

// Counts the entries of one slot that are still running. The slot's field is passed in as a
// pointer to a member because the older record calls it type and the newer one index.
template <class Record>
size_t countedBags(const Player& player, const std::vector<Record>& purchases, uint8_t slot, uint8_t Record::* slotOf) {
    return std::ranges::count_if(purchases, [&](const Record& purchase) {
        // The day runs from the purchase and not from midnight: one made at 1000 with a duration
        // of 86400 counts up to 87399 and frees its place at 87400. The test in forgetEnded is the
        // exact opposite, and the two must change together.
        return purchase.*slotOf == slot && player.now() < purchase.ts_timer.ts + purchase.ts_timer.dur;
    });
}

/// Forgets the purchases whose day has ended: only those within it count, and the client's list is the same.
template <class Record>
void forgetEnded(const Player& player, std::vector<Record>& purchases) {
    std::erase_if(purchases,
                  [&](const Record& purchase) { return player.now() >= purchase.ts_timer.ts + purchase.ts_timer.dur; });
}

/// The day's purchases of the bag's kind leave room for one more.
bool bagFits(const Player& player, const g_micropayments_reward& row) {
    const auto& bought = player.state.activity_micropayments_list.times_list;
    // With times at 3, two running purchases leave room and three do not. Only the kind is
    // compared, so purchases of the same kind through another channel, or with and without the
    // month card, share one limit.
    return countedBags(player, bought, row.type, &cs_micropayments::type) < row.times;
}

bool newBagFits(const Player& player, const g_new_micropayments_reward& row) {
    const auto& bought = player.state.activity_new_micropayments_list.times_list;
    return countedBags(player, bought, row.micropayments_index, &cs_new_micropayments::index) < row.times;
}

// A kind can have separate rows for holders of the month card and for others, and for each
// channel; the first that matches in all three is taken. Null means that the bag is not sold to
// this player in this way.
const g_micropayments_reward* bagOfKind(const Player& player, uint8_t kind, std::string_view channel) {
    for (const auto& row : g_micropayments_reward_k)
        if (row.type == kind && (row.is_moth != 0) == holdsMonthCard(player) && row.channe == channel) return &row;
    return nullptr;
}

cs_rewards deliverBag(Player& player, const g_micropayments_reward& row) {
    gainVipExp(player, row.vip_exp);
    // Each purchase becomes an entry of its own with its own timer, and the limit counts entries,
    // not the 1 stored here.
    const cs_micropayments purchase{row.type, 1, player.timer(kBagPurchaseSeconds)};
    // Clearing out before adding keeps the list from growing with each day's purchases. It cannot
    // change what bagFits answers, as ended entries do not count there.
    forgetEnded(player, player.state.activity_micropayments_list.times_list);
    player.state.activity_micropayments_list.times_list.push_back(purchase);
    const cs_rewards rewards = openBag(player, row.reward_id, row.system_id);
    // This update carries the rewards too, so it can only be sent once the bag has been opened.
    player.push<Push::micropayments_activity_update>({rewards, purchase});
    return rewards;
}

// Builds the order for both ways of buying, directly by buyBag and through the Payable below. It
// throws nothing away on refusal, as no state changes until deliver runs.
PaidOrder orderOfBag(Player& player, uint8_t kind, std::string_view channel) {
    require(runOf(player.world(), Type::micropayments) != nullptr, cs_error::micropayments_not_open);
    const g_micropayments_reward* row = bagOfKind(player, kind, channel);
    require(row != nullptr);
    require(bagFits(player, *row), cs_error::micropayments_not_meet_times);
    // The row is settled here and captured by the three functions, so a month card that ends
    // before delivery changes neither the price nor the contents. The buyer is handed to them as
    // an argument; they keep no reference to this player.
    return {.type = cs_pay_type::micropayments,
            .id = kind,
            .price = row->price,
            .vouchers = row->use_voucher,
            .deliver = [row](Player& buyer) { return deliverBag(buyer, *row); },
            .fits = [row](const Player& buyer) { return bagFits(buyer, *row); },
            .brings = [row](Player&) { return mostInBag(row->reward_id, row->system_id); }};
}

// Differs from bagOfKind in also asking for the run's set, since the same index can appear in
// several sets.
const g_new_micropayments_reward* newBagOf(const Player& player, const cs_activity& run, uint8_t index,
                                           std::string_view channel) {
    for (const auto& row : g_new_micropayments_reward_k)
        if (row.micropayments_index == index && row.set_id == run.set_id &&
            (row.is_moth != 0) == holdsMonthCard(player) && row.channe == channel)
            return &row;
    return nullptr;
}

cs_rewards deliverNewBag(Player& player, const g_new_micropayments_reward& row) {
    gainVipExp(player, row.vip_exp);
    const cs_new_micropayments purchase{row.micropayments_index, 1, player.timer(kBagPurchaseSeconds)};
    forgetEnded(player, player.state.activity_new_micropayments_list.times_list);
    player.state.activity_new_micropayments_list.times_list.push_back(purchase);
    // Unlike the older kind's update, this one holds only the purchase, so it can go out before
    // the bag is opened; the rewards travel in the returned value.
    player.push<Push::new_micropayments_activity_update>({purchase});
    return openBag(player, row.reward_id, row.system_id);
}

PaidOrder orderOfNewBag(Player& player, uint8_t index, std::string_view channel) {
    // The run is needed for its set as well as for being on. Once the row is found, the order no
    // longer refers to the run.
    const cs_activity* run = runOf(player.world(), Type::new_micropayments);
    require(run != nullptr, cs_error::new_micropayments_not_open);
    const g_new_micropayments_reward* row = newBagOf(player, *run, index, channel);
    require(row != nullptr);
    require(newBagFits(player, *row), cs_error::new_micropayments_not_meet_times);
    return {.type = cs_pay_type::new_micropayments,
            .id = index,
            .price = row->price,
            .vouchers = row->use_voucher,
            .deliver = [row](Player& buyer) { return deliverNewBag(buyer, *row); },
            .fits = [row](const Player& buyer) { return newBagFits(buyer, *row); },
            .brings = [row](Player&) { return mostInBag(row->reward_id, row->system_id); }};
}

cs_pay_result buyBag(Player& player, const cs_micropayments_buy_info& info) {
    // The channel comes from the request and selects the row, and with it the price; the request
    // also says whether vouchers are to be used.
    return buyWith(player, orderOfBag(player, info.type, info.channe), info.use_voucher);
}

cs_pay_result buyNewBag(Player& player, const cs_micropayments_buy_info& info) {
    // For the newer kind the request's type field carries the bag's index.
    return buyWith(player, orderOfNewBag(player, info.type, info.channe), info.use_voucher);
}

// Rebuilds the order from the id alone, the same kind that orderOfBag puts into the order. No
// channel comes with it, so the store's rows are used.
const Payable bags(cs_pay_type::micropayments,
                   [](Player& player, uint8_t kind) { return orderOfBag(player, kind, kStoreChannel); });
const Payable newBags(cs_pay_type::new_micropayments,
                      [](Player& player, uint8_t index) { return orderOfNewBag(player, index, kStoreChannel); });

const Feature giftBags("gift bags", [](Feature& feature) {
    feature.serve<Request::buy_micropayments_reward>(buyBag);
    feature.serve<Request::buy_new_micropayments_reward>(buyNewBag);
});

}  // namespace
}  // namespace legions::localserver
