// The pay activities: while a run is on, money paid counts toward its tiers, which the player then claims once each.
// A record is stamped inside the run it counts for; one of an earlier run starts over.
#include <algorithm>

#include "base/math/random.h"
#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/payments.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tier_activities/looped_groups.h"
#include "localserver/world/calendar.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Type = E_g_activity_type;

/// Paid amounts count in whole units of the currency; the tables' prices are in hundredths.
uint32_t unitsPaid(const PaidOrder& order) {
    return order.price / 100;
}

/// A stamp that the client counts inside the run: strictly after its start.
uint32_t stampIn(const Player& player, const cs_activity& run) {
    return std::max(player.now(), run.start_timer.ts + run.start_timer.dur + 1);
}

bool inRun(const cs_activity& run, uint32_t stamp) {
    const uint32_t start = run.start_timer.ts + run.start_timer.dur;
    const uint32_t end = run.end_timer.ts + run.end_timer.dur;
    return start < stamp && stamp < end;
}

// The accumulated pay ------------------------------------------------------------------------------------------

/// The record of the run on, begun afresh when it is of an earlier one.
cs_activity_accumulate_pay& accumulated(Player& player, const cs_activity& run) {
    cs_activity_accumulate_pay& record = player.state.activity_accumulate_pay;
    if (!inRun(run, record.ts)) {
        record = {stampIn(player, run), 0};
        player.state.activity_accumulate_pay_reward.clear();
    }
    return record;
}

void countAccumulated(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::total_pay);
    if (!run) return;
    cs_activity_accumulate_pay& record = accumulated(player, *run);
    record.pay_number += unitsPaid(order);
    player.push<Push::activity_accumulate_pay_update>(record);
}

cs_rewards claimAccumulated(Player& player, const cs_uint32_double& tier) {
    const cs_activity* run = runOf(player.world(), Type::total_pay);
    require(run != nullptr, cs_error::activity_already_end);
    const g_activity_accumulate_pay_award* row = g_activity_accumulate_pay_award_k.find(tier.value2);
    require(row && row->set_id == run->set_id);
    const cs_activity_accumulate_pay& record = accumulated(player, *run);
    require(record.pay_number >= row->need_value, cs_error::activity_accumulate_pay_enough);
    auto& claimed = player.state.activity_accumulate_pay_reward;
    const auto known = std::ranges::find(claimed, tier.value2, &cs_accumulate_pay_activity_reward::id);
    require(known == claimed.end() || !known->is_get, cs_error::activity_already_get);
    cs_accumulate_pay_activity_reward& reward = known == claimed.end() ? claimed.emplace_back() : *known;
    reward = {tier.value2, true};
    player.push<Push::activity_accumulate_pay_reward_update>(reward);
    return grantRewardSet(player, row->rewards_id);
}

// The loop pay ----------------------------------------------------------------------------------------------------

/// The record of the run on, begun afresh at the first group when it is of an earlier one.
cs_activity_loop_accumulate_pay& looped(Player& player, const cs_activity& run) {
    cs_activity_loop_accumulate_pay& record = player.state.activity_loop_accumulate_pay;
    if (!inRun(run, record.ts)) {
        record = {.ts = stampIn(player, run), .end_timer = run.end_timer, .group_id = 1};
        player.state.activity_loop_accumulate_pay_reward.clear();
    }
    return record;
}

std::vector<const g_activity_loop_accumulate_pay_award*> groupOf(const cs_activity& run, uint32_t group) {
    std::vector<const g_activity_loop_accumulate_pay_award*> rows;
    for (const auto& row : g_activity_loop_accumulate_pay_award_k)
        if (row.group_id == group && row.set_id == run.set_id) rows.push_back(&row);
    return rows;
}

void countLooped(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::cycle_pay);
    if (!run) return;
    cs_activity_loop_accumulate_pay& record = looped(player, *run);
    record.pay_number += unitsPaid(order);
    record.residue_number += unitsPaid(order);
    player.push<Push::activity_loop_accumulate_pay_update>(record);
}

bool claimedInGroup(Player& player, uint32_t id) {
    return tiers::claimedInGroup(player.state.activity_loop_accumulate_pay_reward, id);
}

/// The update that names the next group goes before the new group's push, which the client builds it from.
void moveOnWhenDone(Player& player, const cs_activity& run) {
    cs_activity_loop_accumulate_pay& record = looped(player, run);
    const auto hasGroup = [&](uint32_t group) { return !groupOf(run, group).empty(); };
    if (!tiers::moveToTheNextGroup(record, groupOf(run, record.group_id),
                                   player.state.activity_loop_accumulate_pay_reward, hasGroup))
        return;
    player.push<Push::activity_loop_accumulate_pay_update>(record);
    player.push<Push::activity_loop_accumulate_pay_new_group>({});
}

/// Marks the tier claimed and adds its rewards to those to give.
void takeLooped(Player& player, const cs_activity_loop_accumulate_pay& record,
                const g_activity_loop_accumulate_pay_award& row, std::vector<Goods>& goods) {
    require(!claimedInGroup(player, row.id), cs_error::activity_already_get);
    require(record.residue_number >= row.need_value, cs_error::activity_loop_accumulate_pay_enough);
    const cs_loop_accumulate_activity_reward reward{record.ts, row.id, true};
    player.state.activity_loop_accumulate_pay_reward.push_back(reward);
    player.push<Push::activity_loop_accumulate_pay_reward_update>(reward);
    const std::vector<Goods> tier = rewardSet(row.rewards_id);
    goods.insert(goods.end(), tier.begin(), tier.end());
}

const cs_activity& loopRun(Player& player) {
    const cs_activity* run = runOf(player.world(), Type::cycle_pay);
    require(run != nullptr, cs_error::activity_already_end);
    return *run;
}

cs_rewards claimLooped(Player& player, const cs_get_loop_accumulate_activity_reward& tier) {
    const cs_activity& run = loopRun(player);
    const cs_activity_loop_accumulate_pay& record = looped(player, run);
    const auto rows = groupOf(run, record.group_id);
    const auto row = std::ranges::find_if(rows, [&](const auto* row) {
        return static_cast<uint8_t>(row->group_id) == tier.group_id && row->index == tier.index;
    });
    require(row != rows.end());
    std::vector<Goods> goods;
    takeLooped(player, record, **row, goods);
    moveOnWhenDone(player, run);
    return grant(player, goods);
}

cs_rewards claimAllLooped(Player& player) {
    const cs_activity& run = loopRun(player);
    const cs_activity_loop_accumulate_pay& record = looped(player, run);
    std::vector<Goods> goods;
    bool any = false;
    for (const auto* row : groupOf(run, record.group_id)) {
        if (claimedInGroup(player, row->id) || record.residue_number < row->need_value) continue;
        takeLooped(player, record, *row, goods);
        any = true;
    }
    require(any, cs_error::activity_loop_accumulate_pay_enough);
    moveOnWhenDone(player, run);
    return grant(player, goods);
}

// The first payment of the day -----------------------------------------------------------------------------------

uint32_t midnightOf(const World& world, uint32_t stamp) {
    constexpr int64_t kDay = 86400;
    const int64_t local = int64_t{stamp} + world.timezone * 3600;
    return static_cast<uint32_t>(stamp - local % kDay);
}

struct FirstPayTierRow {
    uint32_t id;
    uint16_t needDay;
    uint32_t rewardsId;
};

/// The older kind: every row of its table, today's reward by a global value.
struct OldFirstPay {
    static constexpr Type type = Type::today_first_pay;
    static constexpr Push update = Push::activity_today_first_pay_update;
    static constexpr Push tierUpdate = Push::activity_today_first_pay_rewards_update;
    static constexpr Push newList = Push::activity_today_first_pay_new_rewards_list;
    static constexpr auto updateTs = &cs_activity_today_first_pay::rewards_update_ts;
    static auto& of(Player& player) { return player.state.activity_today_first_pay_state; }
    static std::vector<FirstPayTierRow> rows(const cs_activity&) {
        std::vector<FirstPayTierRow> rows;
        for (const auto& row : g_activity_today_first_pay_reward_k)
            rows.push_back({row.id, row.need_day, row.rewards_id});
        return rows;
    }
    static uint32_t todayRewards(const cs_activity&) { return globalCount(E_g_global_var::today_first_pay_rewards_id); }
};

/// The newer kind: the rows and today's reward of the run's set.
struct NewFirstPay {
    static constexpr Type type = Type::new_today_first_pay;
    static constexpr Push update = Push::activity_new_today_first_pay_update;
    static constexpr Push tierUpdate = Push::activity_new_today_first_pay_rewards_update;
    static constexpr Push newList = Push::activity_new_today_first_pay_new_rewards_list;
    static constexpr auto updateTs = &cs_activity_new_today_first_pay::next_rewards_update_ts;
    static auto& of(Player& player) { return player.state.activity_new_today_first_pay_state; }
    static std::vector<FirstPayTierRow> rows(const cs_activity& run) {
        std::vector<FirstPayTierRow> rows;
        for (const auto& row : g_activity_new_today_first_pay_reward_k)
            if (row.set_id == run.set_id) rows.push_back({row.id, row.need_day, row.rewards_id});
        return rows;
    }
    static uint32_t todayRewards(const cs_activity& run) {
        const g_activity_day_day_rebate* rebate = g_activity_day_day_rebate_k.find(run.set_id);
        return rebate ? rebate->rewards_id : 0;
    }
};

/// The state of the run on, begun afresh when its record is of an earlier one.
template <class Kind>
auto& firstPayState(Player& player, const cs_activity& run) {
    auto& state = Kind::of(player);
    if (!inRun(run, state.activity.create_ts)) {
        state = {};
        state.activity.create_ts = stampIn(player, run);
    }
    return state;
}

template <class Kind>
void countFirstPay(Player& player) {
    const cs_activity* run = runOf(player.world(), Kind::type);
    if (!run) return;
    auto& record = firstPayState<Kind>(player, *run).activity;
    if (record.pay_ts >= midnightOf(player.world(), player.now()) && record.pay_ts != 0) return;
    record.pay_ts = player.now();
    ++record.accumulate_number;
    player.push<Kind::update>(record);
}

template <class Kind>
bool everyTierClaimed(Player& player, const cs_activity& run) {
    const auto& claimed = Kind::of(player).rewards.list;
    return std::ranges::all_of(Kind::rows(run), [&](const FirstPayTierRow& row) {
        return std::ranges::any_of(claimed, [&](const auto& tier) { return tier.id == row.id && tier.is_get; });
    });
}

/// Today's reward (first value 0), or the tier of so many days (1 and the days).
template <class Kind>
cs_rewards claimFirstPay(Player& player, const cs_uint16_double& claim) {
    const cs_activity* run = runOf(player.world(), Kind::type);
    require(run != nullptr, cs_error::activity_already_end);
    auto& state = firstPayState<Kind>(player, *run);
    auto& record = state.activity;
    if (claim.value1 == 0) {
        const bool paidToday = record.pay_ts != 0 && record.pay_ts >= midnightOf(player.world(), player.now());
        require(paidToday && record.get_ts < record.pay_ts, cs_error::activity_today_first_pay_enough);
        record.get_ts = player.now();
        player.push<Kind::update>(record);
        return grantRewardSet(player, Kind::todayRewards(*run));
    }
    const auto rows = Kind::rows(*run);
    const auto row = std::ranges::find(rows, claim.value2, &FirstPayTierRow::needDay);
    require(row != rows.end());
    require(record.accumulate_number >= row->needDay, cs_error::activity_today_first_pay_enough);
    auto& tiers = state.rewards.list;
    const auto known = std::ranges::find_if(tiers, [&](const auto& tier) { return tier.id == row->id; });
    require(known == tiers.end() || !known->is_get, cs_error::activity_today_first_pay_already_get);
    auto& tier = known == tiers.end() ? tiers.emplace_back() : *known;
    tier.id = row->id;
    tier.need_day = row->needDay;
    tier.is_get = true;
    player.push<Kind::tierUpdate>(tier);
    // A finished cycle shows as finished until the next day, which begins the next.
    if (everyTierClaimed<Kind>(player, *run)) {
        record.*Kind::updateTs = midnightOf(player.world(), player.now()) + 86400;
        player.push<Kind::update>(record);
    }
    return grantRewardSet(player, row->rewardsId);
}

/// At the turn of the day a finished cycle starts over.
template <class Kind>
void beginTheNextCycle(Player& player) {
    const cs_activity* run = runOf(player.world(), Kind::type);
    if (!run) return;
    auto& state = Kind::of(player);
    if (!inRun(*run, state.activity.create_ts) || !everyTierClaimed<Kind>(player, *run)) return;
    state.activity.accumulate_number = 0;
    for (auto& tier : state.rewards.list) tier.is_get = false;
    player.push<Kind::newList>(state.rewards);
    player.push<Kind::update>(state.activity);
}

void turnTheDay(World& world) {
    for (Player* player : world.players()) {
        beginTheNextCycle<OldFirstPay>(*player);
        beginTheNextCycle<NewFirstPay>(*player);
    }
}

// The once-pay-diamond ---------------------------------------------------------------------------------------------

/// The start of the run that the player's package records count for.
struct PackageRun {
    uint32_t start = 0;
};

std::vector<cs_activity_once_pay_diamond_item>& packagesOf(Player& player, const cs_activity& run) {
    auto& items = player.state.once_pay_diamond.iteml;
    uint32_t& counted = player.data<PackageRun>().start;
    if (counted != run.start_timer.ts + run.start_timer.dur) items.clear();
    counted = run.start_timer.ts + run.start_timer.dur;
    return items;
}

cs_activity_once_pay_diamond_item& packageRecord(Player& player, const cs_activity& run, uint8_t payId) {
    auto& items = packagesOf(player, run);
    const auto found = std::ranges::find(items, payId, &cs_activity_once_pay_diamond_item::pay_id);
    if (found != items.end()) return *found;
    return items.emplace_back(
        cs_activity_once_pay_diamond_item{.pay_id = payId, .set_id = run.set_id, .end_timer = run.end_timer});
}

void countPackage(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::activity_once_pay_diamond);
    if (!run || order.type != cs_pay_type::diamond) return;
    const g_activity_once_pay_diamond* row = g_activity_once_pay_diamond_k.find(order.id, run->set_id);
    if (!row) return;
    cs_activity_once_pay_diamond_item& record = packageRecord(player, *run, order.id);
    if (record.times + record.can_get_times >= row->times) return;
    ++record.can_get_times;
    player.push<Push::update_activity_once_pay_diamond>(record);
}

/// Takes one claim of the package, or refuses; adds its reward to those to give.
void takePackage(Player& player, const cs_activity& run, uint8_t payId, std::vector<Goods>& goods) {
    const g_activity_once_pay_diamond* row = g_activity_once_pay_diamond_k.find(payId, run.set_id);
    require(row != nullptr);
    cs_activity_once_pay_diamond_item& record = packageRecord(player, run, payId);
    require(record.times < row->times && record.can_get_times > 0);
    --record.can_get_times;
    ++record.times;
    player.push<Push::update_activity_once_pay_diamond>(record);
    const std::vector<Goods> reward = rewardSet(row->reward_id);
    goods.insert(goods.end(), reward.begin(), reward.end());
}

const cs_activity& packageRun(Player& player) {
    const cs_activity* run = runOf(player.world(), Type::activity_once_pay_diamond);
    require(run != nullptr, cs_error::activity_already_end);
    return *run;
}

cs_rewards claimPackage(Player& player, const cs_uint8& payId) {
    std::vector<Goods> goods;
    takePackage(player, packageRun(player), payId.value, goods);
    return grant(player, goods);
}

cs_rewards claimEveryPackage(Player& player) {
    const cs_activity& run = packageRun(player);
    std::vector<uint8_t> claimable;
    for (const auto& record : packagesOf(player, run))
        if (record.can_get_times > 0) claimable.push_back(record.pay_id);
    require(!claimable.empty());
    std::vector<Goods> goods;
    for (const uint8_t payId : claimable) takePackage(player, run, payId, goods);
    return grant(player, goods);
}

// The once pay ----------------------------------------------------------------------------------------------------

constexpr uint8_t kOncePayDay = 1;
constexpr uint8_t kOncePayBox = 2;

cs_activity_once_pay& oncePayOf(Player& player, const cs_activity& run) {
    cs_activity_once_pay& record = player.state.activity_once_pay;
    if (!inRun(run, record.create_ts)) {
        const uint32_t opened = run.start_timer.ts + run.start_timer.dur;
        record = {.activity_open_time = opened, .create_ts = stampIn(player, run)};
    }
    return record;
}

uint8_t dayOfTheRun(const Player& player, const cs_activity_once_pay& record) {
    const World& world = player.world();
    return static_cast<uint8_t>(
        (midnightOf(world, player.now()) - midnightOf(world, record.activity_open_time)) / 86400 + 1);
}

bool earned(const cs_activity_once_pay& record, uint8_t type, uint8_t index) {
    return std::ranges::any_of(record.rewards,
                               [&](const auto& r) { return r.reward_type == type && r.index == index; });
}

/// A single payment of a day's size earns that day's reward, and the days so earned open the boxes.
void countOncePay(Player& player, const PaidOrder& order) {
    const cs_activity* run = runOf(player.world(), Type::once_pay);
    if (!run) return;
    cs_activity_once_pay& record = oncePayOf(player, *run);
    const uint8_t day = dayOfTheRun(player, record);
    const auto row = std::ranges::find(g_activity_once_pay_reward_k, day, &g_activity_once_pay_reward::index);
    if (row == g_activity_once_pay_reward_k.end() || unitsPaid(order) < row->need_number ||
        earned(record, kOncePayDay, day))
        return;
    record.rewards.push_back({.index = day, .create_ts = player.now(), .reward_type = kOncePayDay});
    const auto days = std::ranges::count(record.rewards, kOncePayDay, &cs_activity_once_pay_reward::reward_type);
    for (const auto& box : g_activity_once_pay_box_k)
        if (days >= box.need_number && !earned(record, kOncePayBox, box.need_number))
            record.rewards.push_back({.index = box.need_number, .create_ts = player.now(), .reward_type = kOncePayBox});
    player.push<Push::activity_once_pay_update>(record);
}

cs_rewards claimOncePay(Player& player, const cs_uint8_double& claim) {
    const cs_activity* run = runOf(player.world(), Type::once_pay);
    require(run != nullptr, cs_error::activity_already_end);
    cs_activity_once_pay& record = oncePayOf(player, *run);
    const auto reward = std::ranges::find_if(
        record.rewards, [&](const auto& r) { return r.reward_type == claim.value1 && r.index == claim.value2; });
    require(reward != record.rewards.end(), cs_error::activity_once_pay_enough);
    require(!reward->is_buy, cs_error::login_activite_already_get);
    uint32_t rewardsId = 0;
    if (claim.value1 == kOncePayDay) {
        const auto row =
            std::ranges::find(g_activity_once_pay_reward_k, claim.value2, &g_activity_once_pay_reward::index);
        require(row != g_activity_once_pay_reward_k.end());
        rewardsId = row->random_reward;
    } else {
        const auto row =
            std::ranges::find(g_activity_once_pay_box_k, claim.value2, &g_activity_once_pay_box::need_number);
        require(row != g_activity_once_pay_box_k.end());
        rewardsId = row->reward_id;
    }
    reward->is_buy = true;
    player.push<Push::activity_once_pay_reward_update>(*reward);
    return grantRewardSet(player, rewardsId);
}

// The gift bags ----------------------------------------------------------------------------------------------------

/// How long a bag's purchase counts against its limit.
constexpr uint32_t kBagPurchaseSeconds = 86400;
/// The channel of an order of the store's own request, which names none: that of the sample content.
constexpr std::string_view kStoreChannel = "QOR_ANDROID";

struct BagDraws {
    Random random{50};
};

bool holdsMonthCard(const Player& player) {
    return player.state.month_timer.ts + player.state.month_timer.dur > player.now();
}

/// The bag's fixed reward and one group of what it may give besides, drawn by the groups' weights.
cs_rewards openBag(Player& player, uint32_t rewardId, uint16_t systemId) {
    std::vector<Goods> goods = rewardSet(rewardId);
    const auto groups = g_rewards_groupedRandom_k.rowsOf(systemId);
    uint32_t total = 0;
    for (const auto* group : groups) total += group->prob;
    if (total > 0) {
        auto pick = static_cast<uint32_t>(player.data<BagDraws>().random.range(0, static_cast<int>(total)));
        for (const auto* group : groups) {
            if (pick >= group->prob) {
                pick -= group->prob;
                continue;
            }
            for (const auto* row : g_rewards_groupedRandom_items_k.rowsOf(group->group_id))
                goods.push_back(Goods::of(row->reward_type, row->reward_id, row->reward_num));
            break;
        }
    }
    return grant(player, goods);
}

template <class Record>
size_t countedBags(const Player& player, const std::vector<Record>& purchases, uint8_t slot, uint8_t Record::* slotOf) {
    return std::ranges::count_if(purchases, [&](const Record& purchase) {
        return purchase.*slotOf == slot && player.now() < purchase.ts_timer.ts + purchase.ts_timer.dur;
    });
}

const g_micropayments_reward* bagOfKind(const Player& player, uint8_t kind, std::string_view channel) {
    for (const auto& row : g_micropayments_reward_k)
        if (row.type == kind && (row.is_moth != 0) == holdsMonthCard(player) && row.channe == channel) return &row;
    return nullptr;
}

cs_rewards deliverBag(Player& player, const g_micropayments_reward& row) {
    gainVipExp(player, row.vip_exp);
    const cs_micropayments purchase{row.type, 1, player.timer(kBagPurchaseSeconds)};
    player.state.activity_micropayments_list.times_list.push_back(purchase);
    const cs_rewards rewards = openBag(player, row.reward_id, row.system_id);
    player.push<Push::micropayments_activity_update>({rewards, purchase});
    return rewards;
}

PaidOrder orderOfBag(Player& player, uint8_t kind, std::string_view channel) {
    require(runOf(player.world(), Type::micropayments) != nullptr, cs_error::micropayments_not_open);
    const g_micropayments_reward* row = bagOfKind(player, kind, channel);
    require(row != nullptr);
    const auto& bought = player.state.activity_micropayments_list.times_list;
    require(countedBags(player, bought, kind, &cs_micropayments::type) < row->times,
            cs_error::micropayments_not_meet_times);
    return {.type = cs_pay_type::micropayments,
            .id = kind,
            .price = row->price,
            .vouchers = row->use_voucher,
            .deliver = [row](Player& buyer) { return deliverBag(buyer, *row); }};
}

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
    player.state.activity_new_micropayments_list.times_list.push_back(purchase);
    player.push<Push::new_micropayments_activity_update>({purchase});
    return openBag(player, row.reward_id, row.system_id);
}

PaidOrder orderOfNewBag(Player& player, uint8_t index, std::string_view channel) {
    const cs_activity* run = runOf(player.world(), Type::new_micropayments);
    require(run != nullptr, cs_error::new_micropayments_not_open);
    const g_new_micropayments_reward* row = newBagOf(player, *run, index, channel);
    require(row != nullptr);
    const auto& bought = player.state.activity_new_micropayments_list.times_list;
    require(countedBags(player, bought, index, &cs_new_micropayments::index) < row->times,
            cs_error::new_micropayments_not_meet_times);
    return {.type = cs_pay_type::new_micropayments,
            .id = index,
            .price = row->price,
            .vouchers = row->use_voucher,
            .deliver = [row](Player& buyer) { return deliverNewBag(buyer, *row); }};
}

/// Vouchers pay at once, in the answer; money opens an order for the platform.
cs_pay_result buyWith(Player& player, PaidOrder order, bool withVouchers) {
    if (!withVouchers) return {.order_id = openOrder(player, std::move(order))};
    require(order.vouchers > 0);
    spendVouchers(player, order.vouchers);
    return {.reward = order.deliver(player)};
}

cs_pay_result buyBag(Player& player, const cs_micropayments_buy_info& info) {
    return buyWith(player, orderOfBag(player, info.type, info.channe), info.use_voucher);
}

cs_pay_result buyNewBag(Player& player, const cs_micropayments_buy_info& info) {
    return buyWith(player, orderOfNewBag(player, info.type, info.channe), info.use_voucher);
}

const Payable bags(cs_pay_type::micropayments,
                   [](Player& player, uint8_t kind) { return orderOfBag(player, kind, kStoreChannel); });
const Payable newBags(cs_pay_type::new_micropayments,
                      [](Player& player, uint8_t index) { return orderOfNewBag(player, index, kStoreChannel); });

// The timed gifts of the purchase limitation ----------------------------------------------------------------------

cs_activity_purchase_limitation_reward& giftRecord(Player& player, const cs_activity& run, uint32_t giftId) {
    if (!inRun(run, player.state.purchase_limitation.create_ts)) {
        player.state.purchase_limitation.create_ts = stampIn(player, run);
        player.state.purchase_limitation_rewards.clear();
        player.push<Push::activity_purchase_limitation_update>(player.state.purchase_limitation);
    }
    auto& records = player.state.purchase_limitation_rewards;
    const auto found = std::ranges::find(records, giftId, &cs_activity_purchase_limitation_reward::gift_id);
    return found != records.end() ? *found : records.emplace_back(cs_activity_purchase_limitation_reward{giftId, 0});
}

cs_rewards deliverGift(Player& player, const g_activity_purchase_limitation& row) {
    const cs_activity* run = runOf(player.world(), Type::purchase_limitation);
    require(run != nullptr, cs_error::activity_purchase_limitation_end);
    cs_activity_purchase_limitation_reward& record = giftRecord(player, *run, row.id);
    ++record.buy_number;
    player.push<Push::activity_purchase_limitation_reward_update>(record);
    gainVipExp(player, row.vip_exp);
    const cs_rewards rewards = grantRewardSet(player, row.reward_id);
    player.push<Push::activity_purchase_limitation_buy_finish>(rewards);
    return rewards;
}

PaidOrder orderOfGift(Player& player, uint32_t giftId) {
    const cs_activity* run = runOf(player.world(), Type::purchase_limitation);
    require(run != nullptr, cs_error::activity_purchase_limitation_end);
    const g_activity_purchase_limitation* row = g_activity_purchase_limitation_k.find(giftId);
    require(row && row->set_id == run->set_id && row->is_show == 1 && row->pay_channel == kStoreChannel);
    require(giftRecord(player, *run, giftId).buy_number < row->limit_number,
            cs_error::activity_purchase_limitation_max);
    return {.type = cs_pay_type::purchase_limitation_activity,
            .id = static_cast<uint8_t>(giftId),
            .price = row->currency,
            .vouchers = row->use_voucher,
            .deliver = [row](Player& buyer) { return deliverGift(buyer, *row); }};
}

cs_pay_result buyGift(Player& player, const cs_pay_activity_purchase_limitation& gift) {
    return buyWith(player, orderOfGift(player, gift.giftId), gift.use_voucher);
}

const Payable gifts(cs_pay_type::purchase_limitation_activity, orderOfGift);

// The heroes' gifts ------------------------------------------------------------------------------------------------

const g_hero_rmb_gift* heroGiftRowOf(uint32_t heroId) {
    const g_hero_rmb_gift* found = nullptr;
    for (const auto& row : g_hero_rmb_gift_k)
        if (row.hero_id == heroId && row.pay_channel == kStoreChannel) found = &row;
    return found;
}

/// A hero first got while playing brings its gift for the row's time, when it has one.
void offerHeroGift(Player& player, uint16_t heroId) {
    const g_hero_rmb_gift* row = heroGiftRowOf(heroId);
    if (!row || !player.online()) return;
    auto& gifts = player.state.hero_rmb_gift_list;
    if (std::ranges::count(gifts, uint32_t{heroId}, &cs_hero_rmb_gift::hero_id) > 0) return;
    const cs_hero_rmb_gift& gift = gifts.emplace_back(cs_hero_rmb_gift{heroId, 0, player.timer(row->continue_ts)});
    player.push<Push::new_hero_rmb_gift>(gift);
}

const FirstOfItsKind heroGiftOffer(offerHeroGift);

cs_hero_rmb_gift& heroGiftOf(Player& player, uint32_t heroId) {
    auto& gifts = player.state.hero_rmb_gift_list;
    const auto found = std::ranges::find(gifts, heroId, &cs_hero_rmb_gift::hero_id);
    require(found != gifts.end());
    return *found;
}

cs_rewards deliverHeroGift(Player& player, const g_hero_rmb_gift& row) {
    cs_hero_rmb_gift& gift = heroGiftOf(player, row.hero_id);
    ++gift.buy_number;
    player.push<Push::update_hero_rmb_gift>(gift);
    gainVipExp(player, row.vip_exp);
    return grantRewardSet(player, row.rewards_id);
}

cs_ulong buyHeroGift(Player& player, const cs_uint32& giftId) {
    const g_hero_rmb_gift* row = g_hero_rmb_gift_k.find(giftId.value);
    require(row != nullptr);
    const cs_hero_rmb_gift& gift = heroGiftOf(player, row->hero_id);
    require(gift.buy_number < row->limit_number && gift.end_timer.ts + gift.end_timer.dur > player.now());
    return {openOrder(player, {.type = cs_pay_type::hero_rmb_gift,
                               .id = static_cast<uint8_t>(row->id),
                               .price = row->currency,
                               .deliver = [row](Player& buyer) { return deliverHeroGift(buyer, *row); }})};
}

// The red envelopes -------------------------------------------------------------------------------------------------

/// The latest envelopes opened on the server, the newest last, and the draws of what they hold.
struct EnvelopeRecords {
    std::vector<cs_expansion_record> records;
    Random random{76};
};

/// How often one of the bots opens an envelope.
constexpr double kBotEnvelopeSeconds = 600;

/// One group of the envelope's system, drawn by the groups' weights: its first item's amount.
uint32_t drawEnvelope(Random& random, const g_expansion_red_envelope& row) {
    const auto groups = g_rewards_groupedRandom_k.rowsOf(static_cast<uint16_t>(row.system_id));
    uint32_t total = 0;
    for (const auto* group : groups) total += group->prob;
    if (total == 0) return 0;
    auto pick = static_cast<uint32_t>(random.range(0, static_cast<int>(total)));
    for (const auto* group : groups) {
        if (pick >= group->prob) {
            pick -= group->prob;
            continue;
        }
        const auto items = g_rewards_groupedRandom_items_k.rowsOf(group->group_id);
        return items.empty() ? 0 : items.front()->reward_num;
    }
    return 0;
}

void noteEnvelope(World& world, const std::string& name, uint32_t amount) {
    auto& records = world.data<EnvelopeRecords>().records;
    records.push_back({name, amount});
    const size_t kept = std::max<uint32_t>(globalCount(E_g_global_var::expansion_red_envelope_record_sum), 1);
    if (records.size() > kept) records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(kept));
}

cs_rewards deliverEnvelope(Player& player, const g_expansion_red_envelope& row) {
    const uint32_t amount = drawEnvelope(player.world().data<EnvelopeRecords>().random, row);
    player.state.expansion_red_envelope = {row.id, player.now()};
    player.push<Push::update_expansion_red_envelope>(player.state.expansion_red_envelope);
    gainVipExp(player, row.vip_exp);
    noteEnvelope(player.world(), player.state.player_info.name, amount);
    return grant(player, {Goods::resource(E_g_res_type::diamond, amount)});
}

PaidOrder orderOfEnvelope(Player& player, uint8_t id) {
    const g_expansion_red_envelope* row = g_expansion_red_envelope_k.find(id);
    require(row != nullptr && row->pay_channel == kStoreChannel);
    const uint32_t bought = player.state.expansion_red_envelope.buy_ts;
    require(bought == 0 || bought < midnightOf(player.world(), player.now()));
    return {
        .type = cs_pay_type::expansion_red_envelope, .id = id, .price = row->currency, .deliver = [row](Player& buyer) {
            return deliverEnvelope(buyer, *row);
        }};
}

cs_ulong buyEnvelope(Player& player, const cs_uint8& id) {
    return {openOrder(player, orderOfEnvelope(player, id.value))};
}

cs_expansion_record_list envelopeRecords(Player& player) {
    return {player.world().data<EnvelopeRecords>().records};
}

const Payable envelopes(cs_pay_type::expansion_red_envelope, orderOfEnvelope);

/// Now and then one of the bots opens an envelope, so that the record has company. The world draws which, so that the
/// bots' own draws stay as the other features expect them.
void botsOpenEnvelopes(World& world) {
    world.after(kBotEnvelopeSeconds, [&world] {
        const std::vector<Player*> bots = world.bots();
        auto& envelopes = world.data<EnvelopeRecords>();
        if (!bots.empty() && !g_expansion_red_envelope_k.empty()) {
            Player& bot = *bots[static_cast<size_t>(envelopes.random.range(0, static_cast<int>(bots.size())))];
            const auto& rows = g_expansion_red_envelope_k;
            const auto& row = *std::next(rows.begin(), envelopes.random.range(0, static_cast<int>(rows.size())));
            noteEnvelope(world, bot.state.player_info.name, drawEnvelope(envelopes.random, row));
        }
        botsOpenEnvelopes(world);
    });
}

// The pay-back gifts ------------------------------------------------------------------------------------------------

/// The return rewards open at 05:00, so many days after the day of the gift.
constexpr uint32_t kReturnHour = 5 * 3600;

uint32_t onlineSeconds(const Player& player) {
    return player.state.total_online_dur + (player.now() - std::min(player.now(), player.state.login_ts));
}

cs_pay_return_money_gift* payBackOf(Player& player, uint8_t id) {
    auto& records = player.state.pay_return_money_gift_records;
    const auto found = std::ranges::find(records, id, &cs_pay_return_money_gift::gift_id);
    return found == records.end() ? nullptr : &*found;
}

const g_pay_return_money_gift& payBackRow(uint8_t id) {
    const g_pay_return_money_gift* row = g_pay_return_money_gift_k.find(id);
    require(row != nullptr && row->pay_channel == kStoreChannel);
    return *row;
}

/// The gift is taken now: its content given, its return counted from today.
cs_rewards takePayBack(Player& player, const g_pay_return_money_gift& row) {
    require(payBackOf(player, row.id) == nullptr);
    const cs_pay_return_money_gift& record =
        player.state.pay_return_money_gift_records.emplace_back(cs_pay_return_money_gift{row.id, player.now(), false});
    player.push<Push::pay_return_money_gift_state>(record);
    gainVipExp(player, row.vip_exp);
    return grantRewardSet(player, row.reward_id);
}

PaidOrder orderOfPayBack(Player& player, uint8_t id) {
    const g_pay_return_money_gift& row = payBackRow(id);
    require(row.currency > 0 && payBackOf(player, id) == nullptr);
    return {.type = cs_pay_type::pay_return_money, .id = id, .price = row.currency, .deliver = [&row](Player& buyer) {
                return takePayBack(buyer, row);
            }};
}

cs_ulong buyPayBack(Player& player, const cs_uint8& id) {
    return {openOrder(player, orderOfPayBack(player, id.value))};
}

cs_rewards takeFreePayBack(Player& player, const cs_uint8& id) {
    const g_pay_return_money_gift& row = payBackRow(id.value);
    require(row.currency == 0 && onlineSeconds(player) >= row.need_online_dur);
    return takePayBack(player, row);
}

cs_rewards claimPayBack(Player& player, const cs_uint8& id) {
    const g_pay_return_money_gift& row = payBackRow(id.value);
    cs_pay_return_money_gift* record = payBackOf(player, id.value);
    require(record != nullptr && !record->is_get);
    const uint32_t opens = midnightOf(player.world(), record->buy_ts) + row.days_to_return * 86400 + kReturnHour;
    require(player.now() >= opens);
    record->is_get = true;
    player.push<Push::pay_return_money_gift_state>(*record);
    return grantRewardSet(player, row.return_reward_id);
}

const Payable payBacks(cs_pay_type::pay_return_money, orderOfPayBack);

const AfterPayment counted([](Player& player, const PaidOrder& order) {
    countAccumulated(player, order);
    countLooped(player, order);
    countFirstPay<OldFirstPay>(player);
    countFirstPay<NewFirstPay>(player);
    countPackage(player, order);
    countOncePay(player, order);
});

const Feature payActivities("pay activities", [](Feature& feature) {
    feature.atStart([](World& world) {
        Calendar::of(world).add(world, "pay activities day", {{"day", {0, 0}, turnTheDay}});
        botsOpenEnvelopes(world);
    });
    feature.serve<Request::activity_accumulate_pay_get_rewards>(claimAccumulated);
    feature.serve<Request::activity_loop_accumulate_pay_get_rewards>(claimLooped);
    feature.serve<Request::activity_loop_accumulate_pay_get_all_rewards>(claimAllLooped);
    feature.serve<Request::activity_today_first_pay_get_rewards>(claimFirstPay<OldFirstPay>);
    feature.serve<Request::activity_new_today_first_pay_get_rewards>(claimFirstPay<NewFirstPay>);
    feature.serve<Request::request_get_activity_once_pay_diamond_reward>(claimPackage);
    feature.serve<Request::activity_once_pay_get_rewards>(claimOncePay);
    feature.serve<Request::buy_micropayments_reward>(buyBag);
    feature.serve<Request::buy_new_micropayments_reward>(buyNewBag);
    feature.serve<Request::activity_purchase_limitation_buy>(buyGift);
    feature.serve<Request::buy_hero_rmb_gift>(buyHeroGift);
    feature.serve<Request::buy_expansion_red_envelope>(buyEnvelope);
    feature.serve<Request::get_expansion_red_envelope_record>(envelopeRecords);
    feature.serve<Request::buy_pay_return_money_gift>(buyPayBack);
    feature.serve<Request::get_pay_return_money_free_gift>(takeFreePayBack);
    feature.serve<Request::get_pay_return_money_return_reward>(claimPayBack);
    // The time online, which a free pay-back gift waits for.
    feature.beforeLogin([](Player& player) { player.state.login_ts = player.now(); });
    feature.afterLogout([](Player& player) { player.state.total_online_dur = onlineSeconds(player); });
    feature.serve<Request::request_one_key_activity_once_pay_diamond_reward>(claimEveryPackage);
});

}  // namespace
}  // namespace legions::localserver
