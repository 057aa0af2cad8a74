// The growth fund: bought once in real diamonds by a player of the VIP level and within the level that it asks, it
// pays a reward at each listed level; its welfare pays every player as the world's count of buyers grows.
#include "localserver/features/activities/fund.h"

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/bots.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

// Kept in the world's data and reached through fundBuyers, so that the bots' seeding, the
// purchases and the welfare claims all work on one count.
struct FundBuyers {
    uint32_t count = 0;
};

// Tells whether a level or a welfare id has been claimed already; both lists hold plain ids.
bool holds(const std::vector<uint8_t>& ids, uint8_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Raises the count once, before the loop, so that all players are given the same number: the buyer
// after 41 others makes it 42 for everybody.
void countBuyer(World& world) {
    const uint32_t count = ++fundBuyers(world);
    for (Player* player : world.players()) {
        player->state.fund_player_num = count;
        player->push<Push::fund_buy_num_update>({count});
    }
}

void buyFund(Player& player) {
    cs_player_state& state = player.state;
    require(!state.is_buy_fund);
    // The VIP level is a lower bound and the player's level an upper one, and both bounds
    // themselves are allowed.
    require(state.player_info.vip >= globalCount(E_g_global_var::buy_fund_need_vip_level) &&
                state.player_info.level <= globalCount(E_g_global_var::buy_fund_max_player_level),
            cs_error::COMMON_TIPS_invalid_request);
    // The price goes first: should spending throw, the player is not marked as a buyer and the
    // world's count stays as it was.
    spend(player,
          {Goods::resource(E_g_res_type::diamond_real, globalCount(E_g_global_var::buy_fund_need_diamond_real))});
    state.is_buy_fund = true;
    player.push<Push::fund_update>();
    countBuyer(player.world());
}

void claimLevel(Player& player, const cs_uint8& level) {
    cs_player_state& state = player.state;
    const g_player_level* row = g_player_level_k.find(level.value);
    // The null test has to stand before the row's fields are read. A reward type or count of zero
    // marks a level without a fund reward. Levels may be claimed in any order: at level 20, those
    // of 10 and 20 are open, that of 25 is not.
    require(state.is_buy_fund && row != nullptr && row->fund_reward_type != 0 && row->fund_reward_num != 0 &&
            !holds(state.funds, level.value) && state.player_info.level >= level.value);
    state.funds.push_back(level.value);
    player.push<Push::fund_reward_add>(level);
    grant(player, {Goods::of(row->fund_reward_type, row->fund_reward_id, row->fund_reward_num)});
}

void claimWelfare(Player& player, const cs_uint8& id) {
    cs_player_state& state = player.state;
    const g_fund_welfare* row = g_fund_welfare_k.find(id.value);
    // Having bought the fund is not asked for here. A row with player_num 100 is refused at 99
    // buyers and opens at the 100th.
    require(row != nullptr && fundBuyers(player.world()) >= row->player_num && !holds(state.fund_welfares, id.value));
    state.fund_welfares.push_back(id.value);
    player.push<Push::fund_welfare_reward_add>(id);
    grant(player, {Goods::of(row->reward_type, row->reward_id, row->reward_num)});
}

const Feature fund("growth fund", [](Feature& feature) {
    // A bot of the VIP level that the fund asks has bought it.
    feature.seedBot([](Player& bot) {
        if (bot.state.player_info.vip < globalCount(E_g_global_var::buy_fund_need_vip_level)) return;
        bot.state.is_buy_fund = true;
        // Raises the count directly instead of through countBuyer, so seeding sends no updates to
        // players.
        ++fundBuyers(bot.world());
    });
    // Brings the player's copy up to date before login, which also covers the bots, whose seeding
    // changes only the world's count.
    feature.beforeLogin([](Player& player) { player.state.fund_player_num = fundBuyers(player.world()); });
    feature.serve<Request::buy_fund>(buyFund);
    feature.serve<Request::fund_reward>(claimLevel);
    feature.serve<Request::fund_welfare_reward>(claimWelfare);
});

}  // namespace

// Returns a reference and not a value, because buyers are counted by incrementing the result.
uint32_t& fundBuyers(World& world) {
    return world.data<FundBuyers>().count;
}

}  // namespace legions::localserver
