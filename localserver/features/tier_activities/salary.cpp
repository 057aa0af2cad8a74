// The salary: so many draws a day as the VIP level allows, each at the price of its row of the player's level, paying
// that row's money, doubled now and then. Today's draws open the salary boxes, each claimed once until the day ends.
#include <algorithm>

#include "base/math/random.h"
#include "localserver/feature.h"
#include "localserver/features/player/functions.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/goods.h"
#include "localserver/world/world.h"
#include "tables/rows.h"
#include "tables/rules/salary_rules.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

/// The world's draws share one stream, so that a test sees the same doubles at every run.
struct SalaryDraws {
    Random random{251};
};

/// The row of the draw; a draw beyond the table's last is priced and paid as the last.
const g_salary_level& rowOf(const Player& player, uint32_t times) {
    if (const g_salary_level* row = salaryDrawRow(player.state.player_info.level, times)) return *row;
    refuse(cs_error::COMMON_TIPS_invalid_request);
}

uint8_t drawsAllowed(const Player& player) {
    const g_vip* row = g_vip_k.find(player.state.player_info.vip);
    return row ? row->salary_times : 0;
}

/// The draws' prices by currency. Diamonds that the player is short of are paid in real ones, as the client offers.
std::vector<Goods> priceOf(const Player& player, uint32_t done, uint8_t times) {
    std::vector<Goods> price;
    for (uint32_t k = done + 1; k <= done + times; ++k) {
        const g_salary_level& row = rowOf(player, k);
        const auto same = std::ranges::find(price, uint32_t{row.need_res_type}, &Goods::id);
        if (same != price.end())
            same->count = addedCount(same->count, row.need_res_value);
        else
            price.push_back(Goods::resource(E_g_res_type{row.need_res_type}, row.need_res_value));
    }
    for (Goods& cost : price)
        if (cost.id == idOf(E_g_res_type::diamond) && player.state.diamond < cost.count)
            cost = Goods::resource(E_g_res_type::diamond_real, cost.count);
    return price;
}

cs_rewards draw(Player& player, const cs_uint8& asked) {
    requireFunction(player, E_g_function::salary);
    const uint8_t times = asked.value;
    require(times == 1 || (times > 1 && player.state.player_info.vip >=
                                            TableUtil::GetGlobalVarInt(E_g_global_var::salary_many_times_need)));
    cs_daily_appointed& today = countersToday(player);
    require(today.salary_times + times <= drawsAllowed(player));
    spend(player, priceOf(player, today.salary_times, times));
    Random& random = player.world().data<SalaryDraws>().random;
    std::vector<Goods> money;
    for (uint8_t k = 0; k < times; ++k) {
        const g_salary_level& row = rowOf(player, ++today.salary_times);
        const bool doubled = random.value() < row.double_probability;
        const cs_salary salary{today.salary_times, row.reward_money * (doubled ? 2 : 1), doubled};
        auto& list = player.state.salary_list;
        std::erase_if(list, [&](const cs_salary& old) { return old.times == salary.times; });
        list.push_back(salary);
        player.push<Push::salary_add>(salary);
        money.push_back(Goods::resource(E_g_res_type::money, salary.reward_money));
    }
    pushCounters(player);
    return grant(player, money);
}

cs_rewards claimBox(Player& player, const cs_uint8& id) {
    requireFunction(player, E_g_function::salary);
    const g_salary_box* row = g_salary_box_k.find(id.value);
    require(row != nullptr);
    cs_daily_appointed& today = countersToday(player);
    require(today.salary_times >= row->need_times);
    auto& boxes = player.state.salary_boxes;
    auto box = std::ranges::find(boxes, id.value, &cs_salary_box::box_id);
    const bool claimedToday = box != boxes.end() && box->is_get && player.now() < box->timer.ts + box->timer.dur;
    require(!claimedToday, cs_error::activity_already_get);
    if (box == boxes.end()) box = boxes.insert(boxes.end(), {.box_id = id.value});
    // The claim lasts as long as today's counters.
    box->timer = today.timer;
    box->is_get = true;
    player.push<Push::salary_box_update>(*box);
    return grantRewardSet(player, row->reward_id);
}

const Feature salary("salary", [](Feature& feature) {
    feature.serve<Request::get_salary_reward>(draw);
    feature.serve<Request::get_salary_box_reward>(claimBox);
});

}  // namespace
}  // namespace legions::localserver
