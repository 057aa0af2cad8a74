// The luck round: a round's slots dealt from four groups of prizes, a draw that wins one of those left, the luck that
// grows with each draw and wins the best slot when full, a free draw now and then, and the announcement of each win.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/goods.h"
#include "protocol/messages/social.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Var = E_g_global_var;

/// How long the next free draw waits after one is taken.
constexpr uint32_t kFreeEverySeconds = 8 * 3600;

struct LuckRoundDraws {
    Random random{25};
};

Random& randomOf(Player& player) {
    return player.world().data<LuckRoundDraws>().random;
}

/// A slot holds one resource or one item.
cs_rewards shownOf(const Goods& prize) {
    cs_rewards shown;
    if (prize.type == E_g_reward_type::resource)
        shown.resources.push_back({static_cast<uint8_t>(prize.id), prize.count});
    else
        shown.items.push_back({static_cast<uint16_t>(prize.id), prize.count});
    return shown;
}

Goods prizeOf(const cs_rewards& slot) {
    if (!slot.resources.empty())
        return Goods::resource(static_cast<E_g_res_type>(slot.resources[0].type), slot.resources[0].value);
    require(!slot.items.empty());
    return Goods::item(slot.items[0].id, slot.items[0].count);
}

/// So many distinct prizes of the group, the group's order kept.
void dealFrom(Player& player, Var group, Var count, std::vector<cs_activity_lucky_round_reward>& slots) {
    std::vector<const g_rewards_groupedRandom_items*> items =
        g_rewards_groupedRandom_items_k.rowsOf(globalCount(group));
    for (uint32_t n = globalCount(count); n > 0 && !items.empty(); --n) {
        const auto pick = static_cast<size_t>(randomOf(player).range(0, static_cast<int>(items.size())));
        const g_rewards_groupedRandom_items& item = *items[pick];
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(pick));
        cs_activity_lucky_round_reward slot{.id = static_cast<uint32_t>(slots.size() + 1),
                                            .is_best = group == Var::lucky_round_best_group_id};
        slot.reward = shownOf(Goods::of(static_cast<int>(item.reward_type), item.reward_id, item.reward_num));
        slots.push_back(slot);
    }
}

/// A new round: fresh slots, the best first, and the draws of the round start over.
void dealARound(Player& player) {
    cs_activity_lucky_round& round = player.state.activity_lucky_round;
    const cs_activity* run = runOf(player.world(), E_g_activity_type::lucky_round);
    round.reward_list.clear();
    dealFrom(player, Var::lucky_round_best_group_id, Var::lucky_round_best_number, round.reward_list);
    dealFrom(player, Var::lucky_round_high_group_id, Var::lucky_round_high_number, round.reward_list);
    dealFrom(player, Var::lucky_round_common_group_id, Var::lucky_round_common_number, round.reward_list);
    dealFrom(player, Var::lucky_round_low_group_id, Var::lucky_round_low_number, round.reward_list);
    round.get_number = 0;
    // A stamp on the run's first second would count as outside it.
    round.create_ts = std::max(player.now(), run ? run->start_timer.ts + 1 : player.now());
    round.next_update_timer = {.ts = player.now(), .dur = globalCount(Var::lucky_round_update_ts)};
}

bool ofTheRun(Player& player) {
    const cs_activity* run = runOf(player.world(), E_g_activity_type::lucky_round);
    const cs_activity_lucky_round& round = player.state.activity_lucky_round;
    return run && round.create_ts > run->start_timer.ts && round.create_ts < run->end_timer.ts + run->end_timer.dur &&
           player.now() < round.next_update_timer.ts + round.next_update_timer.dur;
}

cs_activity_lucky_round& roundOf(Player& player) {
    require(runOf(player.world(), E_g_activity_type::lucky_round) != nullptr, cs_error::activity_already_end);
    if (!ofTheRun(player)) dealARound(player);
    return player.state.activity_lucky_round;
}

void pushCounts(Player& player) {
    const cs_activity_lucky_round& round = player.state.activity_lucky_round;
    player.push<Push::activity_lucky_round_update>({cappedTo<uint8_t>(round.luck_number),
                                                    cappedTo<uint8_t>(round.get_number), round.get_ts,
                                                    round.next_free_timer});
}

bool freeNow(const Player& player) {
    const cs_timer& free = player.state.activity_lucky_round.next_free_timer;
    return globalCount(Var::lucky_round_is_free) == 1 && player.now() >= free.ts + free.dur;
}

/// The draw's price by its place in the round, the last price past the table's end.
Goods priceOf(const cs_activity_lucky_round& round) {
    const g_luck_round_consume* price = g_luck_round_consume_k.find(cappedTo<uint8_t>(round.get_number + 1));
    if (!price)
        for (const g_luck_round_consume& row : g_luck_round_consume_k)
            if (!price || row.number > price->number) price = &row;
    return price ? Goods::resource(static_cast<E_g_res_type>(price->res_type), price->res_number)
                 : Goods::resource(E_g_res_type::diamond, 0);
}

/// Full luck wins the best slot still there; otherwise any slot left, alike.
cs_activity_lucky_round_reward& pickSlot(Player& player, cs_activity_lucky_round& round) {
    std::vector<cs_activity_lucky_round_reward*> left;
    for (auto& slot : round.reward_list)
        if (!slot.is_get) left.push_back(&slot);
    require(!left.empty());
    if (round.luck_number >= globalCount(Var::lucky_round_luck_number))
        for (auto* slot : left)
            if (slot->is_best) return *slot;
    return *left[static_cast<size_t>(randomOf(player).range(0, static_cast<int>(left.size())))];
}

/// Everybody online hears of the win: the winner's name and the reward's type, id and count.
void announceWin(Player& winner, const Goods& prize) {
    const cs_world_msg message{.type = cs_worldMsg_type::lucky_round,
                               .content = "ui_luckround_msg",
                               .need_parse = true,
                               .values = {{winner.state.player_info.name, false},
                                          {std::to_string(static_cast<int>(prize.type)), false},
                                          {std::to_string(prize.id), false},
                                          {std::to_string(prize.count), false}}};
    for (Player* other : winner.world().players())
        if (other->online()) other->push<Push::new_world_msg>(message);
}

cs_activity_lucky_round_result draw(Player& player) {
    cs_activity_lucky_round& round = roundOf(player);
    if (freeNow(player)) {
        round.next_free_timer = {.ts = player.now(), .dur = kFreeEverySeconds};
    } else {
        spend(player, {priceOf(round)});
    }
    cs_activity_lucky_round_reward& slot = pickSlot(player, round);
    if (slot.is_best)
        round.luck_number = 0;
    else
        round.luck_number = std::min(globalCount(Var::lucky_round_luck_number),
                                     round.luck_number + globalCount(Var::lucky_round_luck_step));
    slot.is_get = true;
    ++round.get_number;
    round.get_ts = player.now();
    player.push<Push::activity_lucky_round_reward_update>(slot);
    pushCounts(player);
    const Goods prize = prizeOf(slot.reward);
    const cs_activity_lucky_round_result won{slot.id, grant(player, {prize})};
    announceWin(player, prize);
    return won;
}

void dealNewSlots(Player& player) {
    roundOf(player);
    spend(player, {Goods::resource(static_cast<E_g_res_type>(globalCount(Var::lucky_round_reset_res_type)),
                                   globalCount(Var::lucky_round_reset_res_number))});
    dealARound(player);
    player.push<Push::activity_lucky_new_reward>({player.state.activity_lucky_round.reward_list});
    pushCounts(player);
}

cs_activity_lucky_round roundState(Player& player) {
    return roundOf(player);
}

const Feature luckRound("luck round", [](Feature& feature) {
    feature.serve<Request::activity_lucky_round_get_reward>(draw);
    feature.serve<Request::activity_lucky_round_reset_reward>(dealNewSlots);
    feature.serve<Request::activity_lucky_round_get_state>(roundState);
});

}  // namespace
}  // namespace legions::localserver
