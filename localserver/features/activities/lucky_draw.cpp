// The lucky draw: the run's prizes in every pig, a draw that breaks one and pays the prize the server picks, the least
// likely the most, as many draws a run as the player's VIP level allows, each priced by its place in the run.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"
#include "tables/rules/lottery_rules.h"

namespace legions::localserver {
namespace {

using Type = E_g_activity_type;

/// The pigs' prizes: so many of a resource, and how often one is won against the others.
struct PigPrize {
    cs_activity_luckyDraw_rwd prize;
    int weight;
};

const std::vector<PigPrize>& pigPrizes() {
    const auto diamond = static_cast<uint8_t>(E_g_res_type::diamond);
    const auto money = static_cast<uint8_t>(E_g_res_type::money);
    static const std::vector<PigPrize> prizes{
        {{1, "res_money", money, 20000}, 30},  {{2, "res_diamond", diamond, 20}, 30},
        {{3, "res_diamond", diamond, 50}, 20}, {{4, "res_money", money, 100000}, 10},
        {{5, "res_diamond", diamond, 200}, 7}, {{6, "res_diamond", diamond, 888}, 3},
    };
    return prizes;
}

struct LuckyDrawLuck {
    Random random{1};
};

/// The player's record, begun afresh once it is of an earlier run.
cs_activity_luckyDraw_state& recordOf(Player& player) {
    cs_activity_luckyDraw_state& record = player.state.activity_luckyDraw;
    const cs_activity* run = runOf(player.world(), Type::luckyDraw);
    if (run && (record.ts <= run->start_timer.ts || record.ts >= run->end_timer.ts + run->end_timer.dur)) {
        record.times = 0;
        record.ts = std::max(player.now(), run->start_timer.ts + 1);
    }
    record.rwds.clear();
    for (const PigPrize& prize : pigPrizes()) record.rwds.push_back(prize.prize);
    return record;
}

const cs_activity_luckyDraw_rwd& pickPrize(Player& player) {
    int total = 0;
    for (const PigPrize& prize : pigPrizes()) total += prize.weight;
    int pick = player.world().data<LuckyDrawLuck>().random.range(0, total);
    for (const PigPrize& prize : pigPrizes()) {
        if (pick < prize.weight) return prize.prize;
        pick -= prize.weight;
    }
    return pigPrizes().back().prize;
}

/// What the next draw of the run costs, as the client tells it.
Goods priceOf(uint8_t times) {
    const g_luckyDraw_consume* price = luckyDrawPrice(times);
    return price ? Goods::resource(static_cast<E_g_res_type>(price->need_res_type), price->need_res_cnt)
                 : Goods::resource(E_g_res_type::diamond, 0);
}

cs_activity_luckyDraw_rwd breakAPig(Player& player) {
    require(runOf(player.world(), Type::luckyDraw) != nullptr, cs_error::activity_already_end);
    cs_activity_luckyDraw_state& record = recordOf(player);
    const g_vip* vip = g_vip_k.find(player.state.player_info.vip);
    require(vip && record.times < vip->lucky_draw_times);
    spend(player, {priceOf(record.times)});
    const cs_activity_luckyDraw_rwd won = pickPrize(player);
    grant(player, {Goods::resource(static_cast<E_g_res_type>(won.res_type), won.res_cnt)});
    ++record.times;
    record.ts = player.now();
    player.push<cs_s_push_type::luckyDraw_update>(record);
    return won;
}

const Feature luckyDraw("lucky draw", [](Feature& feature) {
    feature.beforeLogin([](Player& player) { recordOf(player); });
    feature.serve<cs_request_type::luckyDraw_rwd>(breakAPig);
});

}  // namespace
}  // namespace legions::localserver
