// The climb tower: its floors fought one by one, the day's sweeps of the floors passed, and the surprises on the way.

#include "localserver/features/modes/climb.h"

#include <algorithm>

#include "base/containers/sort.h"
#include "base/math/random.h"
#include "localserver/features/activities/task_counts.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/modes/regain.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/world/goods.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;

/// A surprise comes after every third floor won.
constexpr uint8_t kFloorsPerEvent = 3;
constexpr size_t kRanksPerPage = 20;
// Must stay within 255, since a rank is sent as a uint8_t. With 20 ranks to a page it makes five
// pages.
constexpr size_t kLastRank = 100;
/// The offer after a lost floor: a piece of equipment for an hour, a fifth off its price in diamonds.
constexpr uint32_t kOfferSeconds = 3600;
constexpr uint32_t kOfferRewards = 2320;
constexpr uint32_t kOfferPrice = 500;

// Joins the start of a battle to its result: startBattle() sets the floor and finishBattle() takes
// it.
struct ClimbData {
    /// The floor whose result is awaited.
    std::optional<uint8_t> fighting;
    Random random{1};
};

uint32_t globalOf(Var variable) {
    // A negative setting becomes 0 rather than wrapping into a huge unsigned number.
    return static_cast<uint32_t>(std::max(0, TableUtil::GetGlobalVarInt(variable)));
}

const g_climb& floorOf(uint8_t floor) {
    const g_climb* row = g_climb_k.find(floor);
    // A floor without a row is refused, which is also what stops startBattle() above the last
    // floor.
    require(row != nullptr);
    return *row;
}

uint32_t sweepsLeft(Player& player) {
    const cs_daily_appointed& today = countersToday(player);
    const uint32_t allowed = globalOf(Var::climb_daily_sweep_times) + today.buy_climb_sweep_times;
    // Compared before subtracting because the numbers are unsigned: 4 allowed and 3 used leave 1,
    // while 5 used against 4 allowed give 0 instead of wrapping.
    return allowed > today.climb_sweep_times ? allowed - today.climb_sweep_times : 0;
}

cs_battle_field_info startBattle(Player& player, const cs_ba& lineUp) {
    ClimbData& data = player.data<ClimbData>();
    // The floor follows from the player's state, not from the request, so that none can be
    // skipped. climb_num moves only on a win, so starting again after a loss or an unfinished
    // battle fights the same floor.
    const uint8_t floor = player.state.climb_num + 1;
    const g_climb& row = floorOf(floor);
    cs_battle_player_info army = armyOf(player, lineUp);
    keepLineUp(player, lineUp);
    data.fighting = floor;
    return makeBattleRecord(E_g_battle_type::climb, row.battle_id, std::move(army), data.random);
}

void placeEvent(Player& player) {
    if (g_climb_event_k.empty()) return;
    ClimbData& data = player.data<ClimbData>();
    const size_t pick = data.random.value() * g_climb_event_k.size();
    // The random value is scaled to an index: with 5 rows, 0.5 gives 2.5, which was cut to 2. The
    // min() keeps the index on a row should the product reach the size.
    const g_climb_event& row = *std::next(g_climb_event_k.begin(), std::min(pick, g_climb_event_k.size() - 1));
    const cs_climb_event event{.guid = player.newGuid(), .event_id = row.id};
    player.state.climb_events.push_back(event);
    player.push<Push::climb_event_add>(event);
}

/// What a set of rewards would give, to show before it is bought.
cs_rewards describeSet(uint32_t rewardId) {
    cs_rewards shown;
    for (const Goods& goods : rewardSet(rewardId)) {
        switch (goods.type) {
            case E_g_reward_type::item:
                shown.items.push_back({.id = static_cast<uint16_t>(goods.id), .count = goods.count});
                break;
            case E_g_reward_type::resource:
                shown.resources.push_back({.type = static_cast<uint8_t>(goods.id), .value = goods.count});
                break;
            case E_g_reward_type::hero_equip:
                for (uint32_t i = 0; i < goods.count; ++i) shown.hero_equips.push_back({.id = uint16_t(goods.id)});
                break;
            default: break;
        }
    }
    return shown;
}

/// A floor lost brings an offer of equipment for an hour, unless one runs already.
void offerEquipment(Player& player) {
    cs_climb_recommend_equip& offer = player.state.climb_recommend_equip;
    // A purchase clears is_valid, so the next loss can bring a new offer even within the hour.
    const bool running = offer.is_valid && offer.timer.ts + offer.timer.dur > player.now();
    if (running) return;
    // The right side is built before the assignment, so offer.number is still the old one here.
    // The raised number tells this offer from the last one in buyOffer(). The discounted price is
    // 500 * 4 / 5 = 400.
    offer = {.id = 1,
             .reward = describeSet(kOfferRewards),
             .price = kOfferPrice,
             .discount_price = kOfferPrice * 4 / 5,
             .res_type = static_cast<uint8_t>(E_g_res_type::diamond),
             .is_valid = true,
             .number = cappedTo<uint8_t>(offer.number + 1),
             .timer = player.timer(kOfferSeconds)};
    player.push<Push::climb_recommend_equip_update>(offer);
}

cs_rewards buyOffer(Player& player, const cs_uint8& number) {
    cs_climb_recommend_equip& offer = player.state.climb_recommend_equip;
    // Refuses an offer already bought and one whose number a newer offer has overtaken. The check
    // of the time is needed besides, as nothing clears is_valid when the hour ends.
    require(offer.is_valid && offer.number == number.value, cs_error::climb_recommend_equip_already_end);
    require(offer.timer.ts + offer.timer.dur > player.now(), cs_error::climb_recommend_equip_already_end);
    spend(player, {Goods::resource(E_g_res_type(offer.res_type), offer.discount_price)});
    const cs_rewards rewards = grantRewardSet(player, kOfferRewards);
    offer.is_valid = false;
    player.push<Push::climb_recommend_equip_update>(offer);
    return rewards;
}

cs_rewards finishBattle(Player& player, const cs_battle_result& result) {
    // Taken and cleared at once, so that one start allows one result and a lost floor must be
    // started anew. A result without a start is refused.
    const auto floor = std::exchange(player.data<ClimbData>().fighting, std::nullopt);
    require(floor.has_value());
    // Counted before the outcome is looked at, so a loss counts as well.
    addToDailyTaskCount(player, E_g_daily_task_activity_type::battle_clib_time);
    if (result.type != cs_battle_result_type::off_win) {
        offerEquipment(player);
        return {};
    }
    player.state.climb_num = *floor;
    player.push<Push::climb_update>({*floor});
    const cs_rewards rewards = grantRewardSet(player, floorOf(*floor).rewards_id);
    if (*floor % kFloorsPerEvent == 0) placeEvent(player);
    return rewards;
}

cs_rewards_sweep sweep(Player& player) {
    require(player.state.climb_num > 0 && sweepsLeft(player) > 0);
    countersToday(player).climb_sweep_times += 1;
    pushCounters(player);
    countBattleForTasks(player, E_g_sevenDay_activity_type::climb_sweep_times,
                        E_g_daily_task_activity_type::battle_clib_time);
    cs_rewards_sweep sweeps;
    for (uint8_t floor = 1; floor <= player.state.climb_num; ++floor) {
        // Each floor's rewards stay a set of their own in the answer: with climb_num at 4 the list
        // holds four.
        sweeps.rewards_l.push_back(grantRewardSet(player, floorOf(floor).rewards_id));
    }
    recordClimbTake(player);
    return sweeps;
}

/// The item pays for a sweep while there is one; then the resource, dearer with each purchase of the day.
void buySweep(Player& player) {
    cs_daily_appointed& today = countersToday(player);
    const g_vip* vip = g_vip_k.find(player.state.player_info.vip);
    // The VIP level caps the purchases of a day, and the next check allows one only when no sweep
    // is left, so bought sweeps do not pile up.
    require(vip != nullptr && today.buy_climb_sweep_times < vip->buy_climb_sweep_times);
    require(sweepsLeft(player) == 0);
    const uint32_t item = globalOf(Var::climb_sweep_need_item_id);
    const auto held = std::ranges::find(player.state.items, item, &cs_item::id);
    // An item id of 0 means that no item is set, and the resource pays.
    if (item != 0 && held != player.state.items.end() && held->count > 0) {
        spend(player, {Goods::item(item, 1)});
    } else {
        const uint32_t price = steppedPrice(globalOf(Var::climb_sweep_need_res_num_base),
                                            globalOf(Var::climb_sweep_need_res_num_delta), today.buy_climb_sweep_times);
        // Real diamonds stand in for diamonds that the player lacks, as the client lets them.
        const auto type = E_g_res_type(globalOf(Var::climb_sweep_need_res_type));
        spend(player, {type == E_g_res_type::diamond ? diamonds(player, price) : Goods::resource(type, price)});
    }
    countersToday(player).buy_climb_sweep_times += 1;
    pushCounters(player);
}

cs_rewards claimEvent(Player& player, const cs_ulong& guid) {
    auto& events = player.state.climb_events;
    const auto event = std::ranges::find(events, guid.ul, &cs_climb_event::guid);
    require(event != events.end());
    // Looked up before the erase, which invalidates the iterator; the row belongs to the table and
    // is not touched by it.
    const g_climb_event& row = g_climb_event_k.at(event->event_id);
    events.erase(event);
    const cs_rewards rewards = grantRewardSet(player, row.system_id);
    countAmassAims(player, E_g_amass_aim_type::climb_event);
    player.push<Push::climb_event_delete>(guid);
    return rewards;
}

}  // namespace

cs_rank_list climbRanking(Player& player, const cs_rank_req& order) {
    std::vector<Player*> climbers = player.world().players();
    // Players who have passed no floor are not ranked at all. Those on equal floors keep the order
    // in which players() gave them, as the sort is stable.
    std::erase_if(climbers, [](const Player* other) { return other->state.climb_num == 0; });
    stableSort(climbers,
               [](const Player* one, const Player* other) { return one->state.climb_num > other->state.climb_num; });
    cs_rank_list list;
    for (size_t place = 0; place < climbers.size() && place < kLastRank; ++place) {
        const Player& climber = *climbers[place];
        const auto rank = static_cast<uint8_t>(place + 1);
        if (climber.id() == player.id()) list.mine_rank = rank;
        // The loop goes on past the page asked for, because the player's own rank may lie on
        // another. Pages count from 1: place 19 is on page 1, place 20 on page 2.
        if (place / kRanksPerPage + 1 != order.page) continue;
        list.ranks.push_back(
            {.player_id = climber.state.player_info, .climb_num = climber.state.climb_num, .rank = rank});
    }
    // With 45 climbers, page 2 ends at 40, so more follow; page 3 would reach to 60, so nothing
    // does.
    list.exists_next = std::min(climbers.size(), kLastRank) > order.page * kRanksPerPage;
    return list;
}

namespace {

/// Bots stand on the lower floors, each a little higher than the one before.
void seedBotFloor(Player& bot) {
    const auto floors = cappedTo<uint8_t>(g_climb_k.size());
    // Gives floors 1 to floors - 1, never the top one: with 50 floors, id 49 gives 1 + 0 and id 97
    // gives 1 + 48 = 49. The condition also keeps the modulo from dividing by zero when there is a
    // single floor.
    if (floors > 1) bot.state.climb_num = static_cast<uint8_t>(1 + bot.id() % (floors - 1));
}

const Feature climb("climb tower", [](Feature& feature) {
    feature.serve<Request::climb_battle_start>(startBattle, E_g_function::climb);
    feature.serve<Request::climb_battle_result>(finishBattle, E_g_function::climb);
    feature.serve<Request::climb_battle_sweep>(sweep, E_g_function::climb);
    feature.serve<Request::climb_buy_sweep_times>(buySweep, E_g_function::climb);
    feature.serve<Request::climb_get_event_rwd>(claimEvent, E_g_function::climb);
    feature.serve<Request::buy_climb_recommend_equip>(buyOffer, E_g_function::climb);
    feature.seedBot(seedBotFloor);
});

}  // namespace
}  // namespace legions::localserver
