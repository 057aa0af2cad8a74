// Drawing heroes from the pools, the recruit shop, draw coins and taking cards out of the card book.

#include "localserver/features/recruit/recruit.h"

#include <algorithm>
#include <map>
#include <optional>

#include "localserver/features/activities/activities.h"
#include "localserver/features/activities/seven_day.h"
#include "localserver/features/goods/mall.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/tasks/routine.h"
#include "localserver/features/tasks/season_pass.h"
#include "localserver/features/tier_activities/runs.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// The royal pool's draws without a gold hero, after which the next draw brings one.
constexpr uint8_t kGuaranteeCycle = 10;
// Counts the named first good too, so at most five places are left for the mall's rows.
constexpr size_t kShopGoods = 6;

/// The reward system that a pool draws from now: the activity pool's follows its rotation.
uint16_t systemOf(Player& player, const g_card_set& pool) {
    // Only the activity pool changes its system with time; the others keep the one in their row.
    if (pool.id != idOf(E_g_card_set::activity)) return pool.system_id;
    const cs_activity* run = runOf(player.world(), E_g_activity_type::card_set);
    require(run != nullptr, cs_error::COMMON_TIPS_invalid_request);
    const auto rows = g_activity_card_set_system_k.filter([&](const auto& row) { return row.set_id == run->set_id; });
    // Without this check `rows.back()` below would have nothing to return.
    require(!rows.empty(), cs_error::COMMON_TIPS_invalid_request);
    uint64_t end = run->end_timer.ts;
    // The rows' times add up, in table order, from the stamp in `end_timer`. With times of 100 and
    // 200, the first row holds until the stamp plus 100 and the second until the stamp plus 300;
    // after that the last row stays in force.
    for (const g_activity_card_set_system* row : rows) {
        end += row->time;
        if (player.now() < end) return row->system_id;
    }
    return rows.back()->system_id;
}

// Picks a row with a chance in proportion to its weight; the weights need not add up to 1. With
// weights 1 and 3 and a pick of 2.5, the first row is passed, 1.5 is left, and that is below 3, so
// the second row wins. The choices must not be empty.
template <class Row>
const Row& byWeight(Player& player, const std::vector<std::pair<const Row*, float>>& choices) {
    float total = 0;
    for (const auto& [row, weight] : choices) total += weight;
    float pick = player.world().random.range(0.0f, total);
    for (const auto& [row, weight] : choices) {
        if (pick < weight) return *row;
        pick -= weight;
    }
    // Rounding in the subtractions can carry the pick past every weight, and the last row then
    // takes it. Callers therefore leave out rows of no weight, which could otherwise be drawn
    // here.
    return *choices.back().first;
}

// An item without a row of its own in the weight table weighs 1, so only an explicit weight of 0
// or less keeps it from being drawn.
float weightOf(const g_rewards_groupedRandom_items& item) {
    const auto* weight = g_rewards_groupedRandom_items_weight_k.find(item.group_id, item.index);
    return weight ? weight->weight : 1.0f;
}

// Rarities above gold count as gold too. Goods that are no hero, or a hero missing from the table,
// do not.
bool isGoldHero(const Goods& goods) {
    if (goods.type != E_g_reward_type::hero) return false;
    const g_hero* hero = g_hero_k.find(static_cast<uint16_t>(goods.id));
    return hero && hero->init_rarity >= idOf(E_g_hero_rarity::gold);
}

/// The guaranteed draw: one of the pool's gold heroes by its weight, whatever the chance of its group.
std::optional<Goods> drawGold(Player& player, uint16_t system) {
    // The golds of all the system's groups go into one list, so a group's `prob` plays no part,
    // not even when it is 0. An empty list gives no value, and the caller then makes an ordinary
    // draw.
    std::vector<std::pair<const g_rewards_groupedRandom_items*, float>> golds;
    for (const g_rewards_groupedRandom& group : g_rewards_groupedRandom_k) {
        if (group.system_id != system) continue;
        for (const g_rewards_groupedRandom_items& item : g_rewards_groupedRandom_items_k) {
            const bool counts = item.group_id == group.group_id && weightOf(item) > 0;
            if (counts && isGoldHero(Goods::of(item.reward_type, item.reward_id, item.reward_num))) {
                golds.push_back({&item, weightOf(item)});
            }
        }
    }
    if (golds.empty()) return std::nullopt;
    const g_rewards_groupedRandom_items& item = byWeight(player, golds);
    return Goods::of(item.reward_type, item.reward_id, item.reward_num);
}

// Draws in two steps, first a group by its `prob` and then an item of that group by its weight. An
// item of weight 1 among a total of 4, in a group with 0.2 of a total of 1, thus comes up once in
// 20 draws. A system without a group or an item to draw is refused.
Goods drawOne(Player& player, uint16_t system) {
    std::vector<std::pair<const g_rewards_groupedRandom*, float>> groups;
    for (const g_rewards_groupedRandom& group : g_rewards_groupedRandom_k) {
        if (group.system_id == system && group.prob > 0) groups.push_back({&group, group.prob});
    }
    require(!groups.empty());
    const g_rewards_groupedRandom& group = byWeight(player, groups);
    std::vector<std::pair<const g_rewards_groupedRandom_items*, float>> items;
    for (const g_rewards_groupedRandom_items& item : g_rewards_groupedRandom_items_k) {
        if (item.group_id != group.group_id) continue;
        if (weightOf(item) > 0) items.push_back({&item, weightOf(item)});
    }
    require(!items.empty());
    const g_rewards_groupedRandom_items& item = byWeight(player, items);
    return Goods::of(item.reward_type, item.reward_id, item.reward_num);
}

/// Takes the price of a draw, or counts it as one of the day's free or half-price draws.
void payForDraw(Player& player, const g_card_set& pool, bool isMore) {
    cs_daily_appointed& today = countersToday(player);
    const auto pool3 = pool.id == idOf(E_g_card_set::activity);
    const uint32_t freeDaily = globalCount(E_g_global_var::card_set_permanent_free_times_daily);
    // Only single draws are free, and only in the permanent pool. With a setting of 2, the day's
    // first two single draws cost nothing and the third goes on to the price below.
    if (!isMore && pool.id == idOf(E_g_card_set::permanent) && today.card_set_permanent_used_free_times < freeDaily) {
        ++today.card_set_permanent_used_free_times;
        return pushCounters(player);
    }
    // Half price is for tenfold draws of the activity pool alone, while the switch is on and the
    // day's allowance lasts.
    const bool halfPrice =
        pool3 && isMore && globalCount(E_g_global_var::card_set_activity_half_switch) != 0 &&
        today.activity_card_set_half_times < globalCount(E_g_global_var::card_set_activity_half_times);
    if (halfPrice) {
        // The reduced price is a setting of its own and is not worked out from the pool's row;
        // only the kind of resource comes from there.
        spend(player, {resourceCost(pool.zehnmal_need_res_type, globalCount(E_g_global_var::draw_user_defined_value))});
        ++today.activity_card_set_half_times;
        return pushCounters(player);
    }
    const uint8_t type = isMore ? pool.zehnmal_need_res_type : pool.once1_need_res_type;
    const uint32_t price = isMore ? pool.zehnmal_need_res_value : pool.once1_need_res_value;
    // Without coins, the real pool's single draw costs real diamonds, which the client has asked the player about.
    const bool inRealDiamonds = !isMore && pool.id == idOf(E_g_card_set::diamond_real) &&
                                E_g_res_type{type} == E_g_res_type::diamondReal_draw_coin &&
                                player.state.diamondReal_draw_coin < price;
    // The setting's price replaces the whole price in coins, so any coins held, too few for the
    // draw, stay with the player. A tenfold draw never takes this way and has to be paid in the
    // row's own resource.
    if (inRealDiamonds) {
        return spend(player, {Goods::resource(E_g_res_type::diamond_real,
                                              globalCount(E_g_global_var::draw_coin_once_need_diamondReal))});
    }
    spend(player, {resourceCost(type, price)});
}

/// The chests' count of one kind, begun afresh for a run that began after it was last written.
cs_activity_card_set_box& boxesOf(Player& player, E_g_card_set_rewards_type kind, const cs_activity& run) {
    // Returns a reference into the player's list, adding an entry if the kind has none. Another
    // insertion into the list may leave that reference dangling, so use it before asking for
    // another kind.
    auto& boxes = player.state.activity_card_set_box_l;
    auto found = std::ranges::find(boxes, idOf(kind), &cs_activity_card_set_box::type);
    if (found == boxes.end()) found = boxes.insert(found, {.type = idOf(kind)});
    // The counts are stamped inside the run as the client counts it, strictly after its start: one stamped in its
    // first second would read as a run's before, and start over at each reading in that second.
    const uint32_t start = run.start_timer.ts + run.start_timer.dur;
    // Draws and claims carry separate stamps and are begun afresh separately. For a start of 1000,
    // a stamp of 1000 or less is from before the run and clears its half, while 1001 keeps it.
    if (found->draw.ts <= start) found->draw = {0, tiers::stampIn(player, run)};
    if (found->got.ts <= start) found->got = {{}, tiers::stampIn(player, run)};
    return *found;
}

/// The snapshot holds the chests' count of each kind whose activity runs, none drawn yet or not.
void listChests(Player& player) {
    for (const auto kind : {E_g_card_set_rewards_type::diamondReal, E_g_card_set_rewards_type::activity}) {
        const bool royal = kind == E_g_card_set_rewards_type::diamondReal;
        const cs_activity* run =
            runOf(player.world(), royal ? E_g_activity_type::card_set_box : E_g_activity_type::card_set);
        // Called for its effect alone: it creates the missing entry, or clears one left from an
        // earlier run.
        if (run) boxesOf(player, kind, *run);
    }
}

/// The royal pool's draws count for their chests while that activity runs, and the limited pool's always.
void countDraws(Player& player, const g_card_set& pool, uint32_t count) {
    const bool royal = pool.id == idOf(E_g_card_set::diamond_real);
    // The remaining pools have no chests.
    if (!royal && pool.id != idOf(E_g_card_set::activity)) return;
    const cs_activity* run =
        runOf(player.world(), royal ? E_g_activity_type::card_set_box : E_g_activity_type::card_set);
    if (!run) return;
    cs_activity_card_set_box& boxes =
        boxesOf(player, royal ? E_g_card_set_rewards_type::diamondReal : E_g_card_set_rewards_type::activity, *run);
    // `boxesOf` has already dropped a count from an earlier run, so the sum holds this run's draws
    // only. The new stamp keeps it from being cleared at the next reading.
    boxes.draw = {boxes.draw.times + count, tiers::stampIn(player, *run)};
    player.push<Push::activity_card_set_box_update>(boxes);
}

/// Every draw counts toward the season's aims of draws, and each hero drawn of purple or gold toward those of its
/// rarity.
void countDrawsForAims(Player& player, const std::vector<Goods>& drawn) {
    countAmassAims(player, E_g_amass_aim_type::draw, static_cast<uint32_t>(drawn.size()));
    const auto ofRarity = [&](E_g_hero_rarity rarity) {
        return static_cast<uint32_t>(std::ranges::count_if(drawn, [rarity](const Goods& goods) {
            if (goods.type != E_g_reward_type::hero) return false;
            const g_hero* hero = g_hero_k.find(static_cast<uint16_t>(goods.id));
            return hero && hero->init_rarity == idOf(rarity);
        }));
    };
    // Purple is matched exactly, whereas the gold count below takes in gold and every rarity above
    // it.
    countAmassAims(player, E_g_amass_aim_type::draw_purple, ofRarity(E_g_hero_rarity::purple));
    countAmassAims(player, E_g_amass_aim_type::draw_golden,
                   static_cast<uint32_t>(std::ranges::count_if(drawn, isGoldHero)));
}

/// The door of the diamond pools; the limited pool's is its activity.
void requireTheDoor(const Player& player, const g_card_set& pool) {
    if (pool.id == idOf(E_g_card_set::permanent)) requireFunction(player, E_g_function::draw_diamond);
    if (pool.id == idOf(E_g_card_set::diamond_real)) requireFunction(player, E_g_function::draw_diamondReal);
}

// The pool, its door and its reward system are settled before anything is paid, so a pool that is
// closed to the player takes no price and uses up no free draw.
cs_draw_rewards draw(Player& player, const cs_draw& order) {
    const g_card_set* pool = g_card_set_k.find(order.type);
    require(pool != nullptr);
    requireTheDoor(player, *pool);
    const uint16_t system = systemOf(player, *pool);
    payForDraw(player, *pool, order.is_more);
    std::vector<Goods> drawn;
    // A reference into the player's state: the count runs on from one request to the next, and
    // single and tenfold draws share it.
    uint8_t& guarantee = player.state.draw_guarante_value;
    for (int i = 0; i < (order.is_more ? 10 : 1); ++i) {
        if (pool->id != idOf(E_g_card_set::diamond_real)) {
            drawn.push_back(drawOne(player, system));
            continue;
        }
        // From a count of 0, ten draws without gold bring it to 10, and the eleventh is then taken
        // from the golds alone. If the system has no gold hero to give, the draw is an ordinary
        // one.
        std::optional<Goods> gold = guarantee >= kGuaranteeCycle ? drawGold(player, system) : std::nullopt;
        drawn.push_back(gold ? *gold : drawOne(player, system));
        // A gold hero drawn by luck also starts the count over. The cap keeps the count at 10
        // while a due gold cannot be given, so it stays due.
        guarantee = isGoldHero(drawn.back()) ? 0 : std::min<uint8_t>(guarantee + 1, kGuaranteeCycle);
    }
    countDraws(player, *pool, order.is_more ? 10 : 1);
    countDrawsForAims(player, drawn);
    if (pool->id == idOf(E_g_card_set::diamond_real)) {
        addToSevenDayCount(player, E_g_sevenDay_activity_type::card_set_num, order.is_more ? 10 : 1);
        countRoutine(player, E_g_routine_type::buy_card_set_time, order.is_more ? 10 : 1);
    }
    return {.rewards = grant(player, drawn), .draw_guaranteed = guarantee};
}

cs_rewards buyDrawCoin(Player& player, const cs_uint32_double& order) {
    const uint32_t drawCoin = globalCount(E_g_global_var::draw_coin_mall_id);
    const uint32_t pieceCoin = globalCount(E_g_global_var::piece_coin_mall_id);
    // Limits the request to the two coin rows, so that it cannot be used to buy other rows of the
    // mall.
    require(order.value1 == drawCoin || order.value1 == pieceCoin);
    return buyMallRow(player, g_mall_k.at(order.value1), order.value2);
}

void takeCardsOut(Player& player, const cs_card_get_out& order) {
    auto& cards = player.state.cards;
    const auto card = std::ranges::find(cards, order.template_id, &cs_card::template_id);
    // The count held must cover the order, or the unsigned subtraction below would wrap round to a
    // huge number.
    require(card != cards.end() && order.count > 0 && card->count >= order.count);
    card->count -= order.count;
    // Copied before the erase, which makes the iterator invalid. The push needs the copy even when
    // nothing is left: taking 3 of 3 cards removes the entry and reports a count of 0.
    const cs_card left = *card;
    if (left.count == 0) cards.erase(card);
    for (uint32_t i = 0; i < order.count; ++i) addHero(player, order.template_id);
    player.push<Push::card_update>(left);
}

/// The first threshold reached and not claimed: of the table's rows, then of the period past the last of them.
std::optional<std::pair<uint32_t, uint32_t>> claimableBox(const cs_activity_card_set_box& boxes, uint32_t setId) {
    const auto kind = E_g_card_set_rewards_type{boxes.type};
    // A claimed chest is remembered by its threshold, the number of draws, and not by its reward.
    const auto claimed = [&](uint32_t times) { return std::ranges::count(boxes.got.rewards, times) > 0; };
    uint32_t last = 0;
    for (const g_card_set_rewards& row : g_card_set_rewards_k) {
        // The activity's rows belong to one rotation and must match its set; the royal pool's rows
        // hold for every run.
        if (row.type != boxes.type || (kind == E_g_card_set_rewards_type::activity && row.set_id != setId)) continue;
        last = std::max<uint32_t>(last, row.times);
        if (boxes.draw.times >= row.times && !claimed(row.times)) return std::pair{uint32_t{row.times}, row.rewards_id};
    }
    // The set's first rotation row gives the period and its reward. Without that row the period is
    // 0 and there are no chests past the table.
    const auto* rotation = g_activity_card_set_system_k.find(setId, 1);
    const bool royal = kind == E_g_card_set_rewards_type::diamondReal;
    const uint32_t period =
        royal ? globalCount(E_g_global_var::card_set_draw_period_times) : (rotation ? rotation->period_times : 0);
    const uint32_t reward = royal ? globalCount(E_g_global_var::card_set_draw_period_times_rewards)
                                  : (rotation ? rotation->periodRewards_id : 0);
    // This point is reached only after all rows were passed, so `last` is the highest threshold of
    // the table. With a last row of 100, a period of 50 and 210 draws, 150 and 200 are tried and
    // 250 is out of reach. A period of 0 must skip the loop, which would otherwise never advance.
    for (uint32_t times = last + period; period != 0 && times <= boxes.draw.times; times += period) {
        if (!claimed(times)) return std::pair{times, reward};
    }
    return std::nullopt;
}

// The client names only the kind of chest, and the server chooses which one is due. Each request
// opens a single chest, so a player with three due has to ask three times.
cs_rewards claimBox(Player& player, const cs_activity_card_set_request& order) {
    const auto kind = E_g_card_set_rewards_type{order.type};
    const bool royal = kind == E_g_card_set_rewards_type::diamondReal;
    require(royal || kind == E_g_card_set_rewards_type::activity);
    const cs_activity* run =
        runOf(player.world(), royal ? E_g_activity_type::card_set_box : E_g_activity_type::card_set);
    require(run != nullptr);
    cs_activity_card_set_box& boxes = boxesOf(player, kind, *run);
    const auto box = claimableBox(boxes, run->set_id);
    require(box.has_value());
    // The claims so far are kept and stamped anew, inside this run, so that `boxesOf` does not
    // clear them.
    boxes.got = {boxes.got.rewards, tiers::stampIn(player, *run)};
    boxes.got.rewards.push_back(static_cast<uint16_t>(box->first));
    player.push<Push::activity_card_set_box_update>(boxes);
    return grantRewardSet(player, box->second);
}

/// The pictures of the limited pool, by name.
struct PoolPictures {
    // Kept in the world's data, where `putPoolPicture` fills it and `poolPicture` reads it.
    std::map<std::string, std::string> byName;
};

HttpReply poolPicture(World& world, const HttpCall& call) {
    const auto& pictures = world.data<PoolPictures>().byName;
    // What follows the prefix is the name. The path must be at least as long as the prefix, or
    // `substr` throws; the route is registered under that same prefix.
    const auto found = pictures.find(call.path.substr(kPoolPictures.size()));
    if (found == pictures.end()) return {.status = 404};
    return {.body = found->second, .contentType = "image/png"};
}

/// The first good of a fresh stock is always the one that the settings name; the rest come from the mall's rows.
void layOutShop(Player& player) {
    cs_recruit_shop_items& shop = player.state.recruit_shop_goods;
    shop.timer = player.timer(globalCount(E_g_global_var::recruit_shop_refresh_interval));
    // The old goods go with their guids, so a purchase that names one of them is refused from now
    // on.
    shop.items.clear();
    shop.items.push_back({player.newGuid(),
                          static_cast<uint8_t>(globalCount(E_g_global_var::recruit_shop_first_reward_type)),
                          globalCount(E_g_global_var::recruit_shop_first_reward_id),
                          globalCount(E_g_global_var::recruit_shop_first_reward_num),
                          static_cast<uint8_t>(globalCount(E_g_global_var::recruit_shop_first_need_res_type)),
                          globalCount(E_g_global_var::recruit_shop_first_need_res_value)});
    const uint8_t times = countersToday(player).refresh_recruit_shop_times;
    const auto offered = g_mall_k.filter([](const g_mall& row) { return row.mall_type != E_g_mall_type::activity; });
    for (size_t i = 1; i < kShopGoods && !offered.empty(); ++i) {
        // Steps through the rows by three, shifted by the day's refreshes. With 10 rows and no
        // refresh the places take rows 3, 6, 9, 2 and 5; after one refresh, 4, 7, 0, 3 and 6. The
        // remainder keeps the place inside the list, so a short list can offer a row twice.
        const g_mall& row = *offered.at((i * 3 + times) % offered.size());
        shop.items.push_back(
            {player.newGuid(), row.reward_type, row.template_id, row.num, row.need_res_type, row.need_res_value});
    }
    player.push<Push::new_recruit_shop_items>(shop);
}

void restockShop(Player& player) {
    // The free restocking, open once the timer has run out: a stock of stamp 1000 and duration
    // 3600 can be replaced from 4600 on. It does not count as one of the day's refreshes.
    require(player.now() >= player.state.recruit_shop_goods.timer.ts + player.state.recruit_shop_goods.timer.dur);
    layOutShop(player);
}

void refreshShop(Player& player) {
    cs_daily_appointed& today = countersToday(player);
    require(today.refresh_recruit_shop_times < g_vip_k.at(player.state.player_info.vip).recruit_shop_refresh_times,
            cs_error::COMMON_TIPS_invalid_request);
    const uint32_t horn = globalCount(E_g_global_var::shop_refresh_need_item_id);
    const auto type = static_cast<uint8_t>(globalCount(E_g_global_var::recruit_shop_refresh_need_res_type));
    const uint32_t price = globalCount(E_g_global_var::recruit_shop_refresh_need_res_value);
    // One of these items, if the player holds any, pays for the refresh in place of the resource.
    // An id of 0 in the settings turns this off.
    if (horn != 0 && itemsHeld(player, horn) > 0) {
        spend(player, {Goods::item(horn, 1)});
    } else {
        spend(player,
              {E_g_res_type{type} == E_g_res_type::diamond ? diamonds(player, price) : resourceCost(type, price)});
    }
    // Raised before the new stock is laid out, because `layOutShop` reads this count to choose
    // other rows than last time.
    ++today.refresh_recruit_shop_times;
    pushCounters(player);
    layOutShop(player);
    addToSevenDayCount(player, E_g_sevenDay_activity_type::recruit_shop_refresh_times, 1);
}

void buyFromShop(Player& player, const cs_ulong& guid) {
    auto& items = player.state.recruit_shop_goods.items;
    const auto item = std::ranges::find(items, guid.ul, &cs_recruit_shop_item::guid);
    // State 1 marks a good as sold. It stays in the list until the next stock, so a second
    // purchase of the same guid is refused here.
    require(item != items.end() && item->state != 1);
    spend(player, {resourceCost(item->need_res_type, item->need_res_value)});
    grant(player, {Goods::of(item->type, item->id, item->num)});
    item->state = 1;
    player.push<Push::update_recruit_shop_item>(*item);
    // An aim with a first value of 0 counts any purchase; otherwise both the type and the id of
    // the good must match.
    countAmassAims(player, E_g_amass_aim_type::recruit_shop, 1, [&](const g_amass_aim& aim) {
        return aim.need_value0 == 0 || (aim.need_value0 == item->type && aim.need_value1 == item->id);
    });
    addToSevenDayCount(player, E_g_sevenDay_activity_type::recruit_shop_buy_times, 1);
    countRoutine(player, E_g_routine_type::hero_recruit);
}

const Feature recruitment("recruitment", [](Feature& feature) {
    feature.seed(layOutShop);
    feature.beforeLogin(listChests);
    feature.route(HttpHost::File, std::string(kPoolPictures), poolPicture);
    feature.serve<Request::draw_card>(draw);
    feature.serve<Request::buy_draw_coin>(buyDrawCoin);
    feature.serve<Request::card_get_out>(takeCardsOut);
    feature.serve<Request::get_card_set_rewards>(claimBox);
    // The shop's three requests share one function as their door, named here. Drawing has a
    // different door for each pool, so `draw` checks it itself.
    feature.serve<Request::recruit_shop_goods_get>(restockShop, E_g_function::store_recruit);
    feature.serve<Request::recruit_shop_refresh>(refreshShop, E_g_function::store_recruit);
    feature.serve<Request::recruit_shop_goods_buy>(buyFromShop, E_g_function::store_recruit);
});

}  // namespace

// A picture put under a name already in use replaces the earlier one.
void putPoolPicture(World& world, const std::string& name, std::string bytes) {
    world.data<PoolPictures>().byName[name] = std::move(bytes);
}

}  // namespace legions::localserver
