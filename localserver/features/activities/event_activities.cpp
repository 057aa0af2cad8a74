// The event activities: the turnplate's daily lotteries, their announcements and the server's list of wins.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/goods.h"
#include "localserver/world/latest.h"
#include "protocol/messages/social.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// The wins of the whole server, oldest first, as many as the turnplate keeps.
struct TurnplateWins {
    std::vector<cs_new_turnplate_record> records;
    Random random{68};
};

uint32_t lotteriesOf(const Player& player) {
    uint32_t total = globalCount(E_g_global_var::new_turnplate_sum);
    if (player.state.unlimited_privileges.is_superGm) total += globalCount(E_g_global_var::super_gm_new_turnplate_num);
    return total;
}

/// A prize of the ring by its weight; none when the ring has no weighed prize.
const g_rewards_groupedRandom_items* drawPrize(Random& random) {
    std::vector<const g_rewards_groupedRandom_items*> prizes;
    std::vector<uint64_t> weights;
    const auto systemId = static_cast<uint16_t>(globalCount(E_g_global_var::new_turnplate_system_id));
    for (const auto* group : g_rewards_groupedRandom_k.rowsOf(systemId))
        for (const auto* item : g_rewards_groupedRandom_items_k.rowsOf(group->group_id))
            if (const auto* weight = g_rewards_groupedRandom_items_weight_k.find(item->group_id, item->index)) {
                prizes.push_back(item);
                weights.push_back(static_cast<uint64_t>(weight->weight));
            }
    const std::optional<size_t> drawn = random.byWeight(weights);
    return drawn ? prizes[*drawn] : nullptr;
}

void noteWin(World& world, const std::string& name, const g_rewards_groupedRandom_items& prize) {
    auto& records = world.data<TurnplateWins>().records;
    records.push_back({name, static_cast<uint8_t>(prize.reward_type), prize.reward_id, prize.reward_num});
    keepLatest(records, globalCount(E_g_global_var::new_turnplate_all_record_sum));
}

/// Everybody online hears of the win: the winner's name and the reward's type, id and count.
void announceWin(World& world, const std::string& name, const g_rewards_groupedRandom_items& prize) {
    const cs_world_msg message{.type = cs_worldMsg_type::new_turnplate,
                               .content = "ui_turnplate_msg",
                               .need_parse = true,
                               .values = {{name, false},
                                          {std::to_string(static_cast<int>(prize.reward_type)), false},
                                          {std::to_string(prize.reward_id), false},
                                          {std::to_string(prize.reward_num), false}}};
    for (Player* other : world.players())
        if (other->online()) other->push<Push::new_world_msg>(message);
}

cs_new_turnplate_response turnTheTurnplate(Player& player) {
    cs_daily_calendar& today = player.state.daily_calendar;
    require(today.new_turnplate_times < lotteriesOf(player));
    const g_rewards_groupedRandom_items* prize = drawPrize(player.world().data<TurnplateWins>().random);
    require(prize != nullptr);
    ++today.new_turnplate_times;
    player.push<Push::daily_calendar_update>(today);
    player.state.new_turnplate_self_records.push_back(
        {static_cast<uint8_t>(prize->reward_type), prize->reward_id, prize->reward_num});
    keepLatest(player.state.new_turnplate_self_records, globalCount(E_g_global_var::new_turnplate_record_sum));
    const std::string& name = player.state.player_info.name;
    noteWin(player.world(), name, *prize);
    announceWin(player.world(), name, *prize);
    return {prize->group_id, prize->index,
            grant(player, {Goods::of(static_cast<int>(prize->reward_type), prize->reward_id, prize->reward_num)})};
}

/// How often one of the bots wins at the turnplate, so that the server's list has company. Its wins go unannounced,
/// so that the chat of a player online stays as other features expect it.
constexpr double kBotLotterySeconds = 900;

/// One of the bots wins. The world draws the bot and its prize, so that the bots' own draws stay as the other features
/// expect them.
void aBotWins(World& world) {
    const std::vector<Player*> bots = world.bots();
    Random& random = world.data<TurnplateWins>().random;
    if (bots.empty()) return;
    const Player& bot = *bots[static_cast<size_t>(random.range(0, static_cast<int>(bots.size())))];
    if (const g_rewards_groupedRandom_items* prize = drawPrize(random))
        noteWin(world, bot.state.player_info.name, *prize);
}

void botsTurnTheTurnplate(World& world) {
    world.after(kBotLotterySeconds, [&world] {
        aBotWins(world);
        botsTurnTheTurnplate(world);
    });
}

/// A server that has run for a while has a list of wins already: the first player of a new server sees company on it.
constexpr int kWinsBeforeTheStart = 5;

void startTheBotsLotteries(World& world) {
    for (int win = 0; win < kWinsBeforeTheStart; ++win) aBotWins(world);
    botsTurnTheTurnplate(world);
}

cs_new_turnplate_record_list turnplateWins(Player& player) {
    return {player.world().data<TurnplateWins>().records};
}

const Feature eventActivities("event activities", [](Feature& feature) {
    feature.atStart(startTheBotsLotteries);
    feature.serve<Request::new_turnplate_lottery>(turnTheTurnplate);
    feature.serve<Request::new_turnplate_get_records>(turnplateWins);
});

}  // namespace
}  // namespace legions::localserver
