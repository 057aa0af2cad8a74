// The pay box: chests opened for their price, one or ten at a time, each giving a prize of the box's groups by weight;
// the day's free single openings and the free timer; the player's own openings, and the lucky ones of everybody,
// which the bots add to now and then.
#include <algorithm>
#include <map>

#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/goods.h"
#include "localserver/world/latest.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Var = E_g_global_var;

/// How long the free timer runs after a free opening that it paid for.
constexpr uint32_t kFreeEverySeconds = 4 * 3600;
/// The window in which the free openings are counted.
constexpr uint32_t kCountWindowSeconds = 86400;
/// How often one of the bots has a lucky opening.
constexpr double kBotOpeningSeconds = 600;

struct PayBoxOpenings {
    std::vector<cs_open_pay_box_msg> lucky;
    /// Each player's own openings, by id.
    std::map<uint32_t, std::vector<cs_open_pay_box_msg_self>> own;
    Random random{27};
};

PayBoxOpenings& openingsOf(World& world) {
    return world.data<PayBoxOpenings>();
}

const g_rewards_groupedRandom_items& drawPrize(Random& random, uint16_t systemId) {
    std::vector<const g_rewards_groupedRandom_items*> prizes;
    std::vector<uint64_t> weights;
    for (const auto* group : g_rewards_groupedRandom_k.rowsOf(systemId))
        for (const auto* item : g_rewards_groupedRandom_items_k.rowsOf(group->group_id)) {
            const auto* weight = g_rewards_groupedRandom_items_weight_k.find(item->group_id, item->index);
            prizes.push_back(item);
            weights.push_back(weight ? static_cast<uint64_t>(weight->weight) : 1);
        }
    require(!prizes.empty());
    return *prizes[random.byWeight(weights).value_or(prizes.size() - 1)];
}

/// Items of the announced rarity or better are lucky; resources never are.
bool isLucky(const g_rewards_groupedRandom_items& prize) {
    if (static_cast<E_g_reward_type>(prize.reward_type) != E_g_reward_type::item) return false;
    const g_item* item = g_item_k.find(static_cast<uint16_t>(prize.reward_id));
    return item && item->rarity >= globalCount(Var::open_pay_box_send_msg_word_rarity);
}

void announce(World& world, const cs_open_pay_box_msg& message) {
    auto& lucky = openingsOf(world).lucky;
    lucky.push_back(message);
    keepLatest(lucky, globalCount(Var::open_pay_box_max_msg));
    for (Player* other : world.players())
        if (other->online()) other->push<Push::open_pay_box_msg>(message);
}

/// The counts of the player's window, begun afresh once the window has ended or is of an earlier run.
cs_open_pay_box_times& countsOf(Player& player, const cs_activity& run) {
    cs_open_pay_box_times& counts = player.state.open_pay_box_times;
    const cs_timer& window = counts.ts_timer;
    const bool ofTheRun = window.ts > run.start_timer.ts && window.ts < run.end_timer.ts + run.end_timer.dur;
    if (!ofTheRun || player.now() > window.ts + window.dur) {
        counts.times = 0;
        counts.ts_timer = {.ts = std::max(player.now(), run.start_timer.ts + 1), .dur = kCountWindowSeconds};
    }
    return counts;
}

/// Free while the window's free openings last, or once the free timer has run out; either starts the timer again.
bool takeFreeOpening(Player& player, cs_open_pay_box_times& counts) {
    if (globalCount(Var::open_pay_box_free_time_isOpen) != 1) return false;
    const cs_timer& free = counts.free_timer;
    if (counts.times >= globalCount(Var::open_pay_box_free_time) && player.now() < free.ts + free.dur) return false;
    counts.free_timer = {.ts = player.now(), .dur = kFreeEverySeconds};
    return true;
}

cs_open_pay_box_result_value openChests(Player& player, const cs_uint8& chests) {
    const cs_activity* run = runOf(player.world(), E_g_activity_type::open_pay_box);
    require(run != nullptr, cs_error::activity_already_end);
    const g_open_pay_box* row = g_open_pay_box_k.find(chests.value);
    require(row != nullptr);
    cs_open_pay_box_times& counts = countsOf(player, *run);
    if (chests.value != 1 || !takeFreeOpening(player, counts))
        spend(player, {Goods::resource(static_cast<E_g_res_type>(row->resources_type), row->sum)});
    ++counts.times;
    std::vector<Goods> prizes;
    for (uint8_t n = 0; n < chests.value; ++n) {
        const g_rewards_groupedRandom_items& prize = drawPrize(openingsOf(player.world()).random, row->system_id);
        prizes.push_back(Goods::of(static_cast<int>(prize.reward_type), prize.reward_id, prize.reward_num));
        const auto type = static_cast<uint8_t>(prize.reward_type);
        const auto id = static_cast<uint16_t>(prize.reward_id);
        auto& own = openingsOf(player.world()).own[player.id()];
        own.push_back({id, prize.reward_num, type, player.now()});
        keepLatest(own, globalCount(Var::open_pay_box_max_self_msg));
        player.push<Push::open_pay_box_msg_self>(own.back());
        if (isLucky(prize)) announce(player.world(), {player.state.player_info.name, id, prize.reward_num, type});
    }
    return {grant(player, prizes), counts};
}

cs_open_pay_box_msg_list openings(Player& player) {
    PayBoxOpenings& all = openingsOf(player.world());
    return {all.own[player.id()], all.lucky};
}

/// A bot's lucky opening now and then, so that the lucky list has company.
void botsOpenChests(World& world) {
    world.after(kBotOpeningSeconds, [&world] {
        const std::vector<Player*> bots = world.bots();
        Random& random = openingsOf(world).random;
        const g_open_pay_box* row = g_open_pay_box_k.find(uint8_t{1});
        if (!bots.empty() && row && runOf(world, E_g_activity_type::open_pay_box)) {
            const Player& bot = *bots[static_cast<size_t>(random.range(0, static_cast<int>(bots.size())))];
            const g_rewards_groupedRandom_items& prize = drawPrize(random, row->system_id);
            announce(world, {bot.state.player_info.name, static_cast<uint16_t>(prize.reward_id), prize.reward_num,
                             static_cast<uint8_t>(prize.reward_type)});
        }
        botsOpenChests(world);
    });
}

const Feature payBox("pay box", [](Feature& feature) {
    feature.atStart(botsOpenChests);
    feature.serve<cs_request_type::buy_open_pay_box>(openChests);
    feature.serve<cs_request_type::request_open_pay_msg>(openings);
});

}  // namespace
}  // namespace legions::localserver
