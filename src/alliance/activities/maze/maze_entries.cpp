/*
 * Answers how many maze entries a player has left today, whether he may buy more and at what
 * price, and which rewards he has claimed. The free allowance and the claims are kept in the
 * object, while the bought and used counts are read from the daily counters at each call. A
 * purchase goes from can_buy_times_ through mayBuy, which puts the result in words, to
 * request_buy_time. Success raises eventPlayerNumberUpdate, and the two fills below hand the count
 * and that event to hooks declared elsewhere.
 */
#include "alliance/activities/maze/maze_entries.h"

#include "alliance/activities/maze/maze_home.h"
#include "alliance/activities/maze/maze_words.h"
#include "player/state/counted.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "player/widgets/ui_com_res.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<MazeEntries> mazeEntries;

// A claim counts only for a maze that the player is in.
const SvrPushMsg<cs_s_push_type::maze_update_reward_state> handle_maze_update_reward_state(
    [](PlayerState& player, const cs_alliance_maze_reward_state& record) {
        if (mazeOf(player)) player.feature<MazeEntries>().update_maze_rewrad_state(record);
    });

const SvrPushMsg<cs_s_push_type::alliance_maze_tongguan_history_update> handle_tongguan_history_update(
    [](PlayerState& player, const cs_uint32& record) { player.feature<MazeEntries>().addTongguanClaim(record.value); });

// The player is looked up inside the lambda, so when the hook is called and not when this constant
// is set up.
const auto triesLeft = mazeTriesLeft.fill([] { return PlayerState::current().feature<MazeEntries>().CanTImes(); });
const auto triesBought =
    eventPlayerNumberUpdate.fill([] { return &PlayerState::current().feature<MazeEntries>().eventPlayerNumberUpdate; });

}  // namespace

MazeEntries::MazeEntries(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      freetTimes_(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_times)),
      tongguanHistory_(snapshot.maze_tongguan_historyL.tsl) {
    // The snapshot's first claim of a group counts; a push later replaces it.
    for (const cs_alliance_maze_reward_state& record : snapshot.alliance_maze_reward_state)
        rewardState_.try_emplace(record.group, record);
}

int32_t MazeEntries::CanTImes() const {
    // With 2 free, 3 bought and 4 used, 1 is left.
    return freetTimes_ + ps_.daily().AllianceMazeBuyTime() - ps_.daily().AllianceMazeTime();
}

E_g_res_type MazeEntries::buyResType() {
    return E_g_res_type(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_buy_times_need_res_type));
}

uint32_t MazeEntries::buyResValue() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_maze_buy_times_need_res_num));
}

// The first test that fails decides the answer and hides the later ones. The price is widened to
// 64 bits before it is multiplied, so that a large price times the count cannot wrap round to a
// small sum.
MazeEntries::can_buy_times MazeEntries::can_buy_times_(uint8_t count) const {
    // Refused when the price cannot be paid; the other sense would sell entries only to those who cannot pay.
    if (!affords(ps_, buyResType(), uint64_t{buyResValue()} * count, true)) return can_buy_times::no_money;
    const int32_t bought = ps_.daily().AllianceMazeBuyTime();
    const g_vip* vip = g_vip_k.find(ps_.vip());
    // A VIP level without a row in the table allows no purchases at all.
    if (bought + count > (vip ? vip->alliance_maze_buy_times : 0)) return can_buy_times::no_times;
    // The free entries cancel out, so this refuses when bought plus count exceeds used. With 1
    // bought and 3 used, 2 more pass and 3 are refused.
    if (freetTimes_ + count + bought - ps_.daily().AllianceMazeTime() > freetTimes_)
        return can_buy_times::too_more_buy_times;
    return can_buy_times::ok;
}

Verdict MazeEntries::mayBuy(uint8_t count) const {
    const can_buy_times check = can_buy_times_(count);
    return refusingNone(count, check == can_buy_times::no_money ? Verdict(Refusal::lacking(buyResType()))
                                                                : Verdict::of(check, can_buy_times::ok, mazeBuyWords));
}

void MazeEntries::request_buy_time(uint8_t count, Answer answered) {
    requestIf<cs_request_type::request_buy_alliance_maze_times>(
        mayBuy(count), {count},
        [self = weak_from_this(), answered = std::move(answered)](const Verdict& verdict) {
            // The weak pointer lets the answer arrive after this object is gone: the event is then
            // skipped, but the caller still gets his verdict.
            if (const auto entries = self.lock(); entries && verdict.done()) entries->eventPlayerNumberUpdate.raise();
            if (answered) answered(verdict);
        },
        mazeBuyWords);
}

void MazeEntries::update_maze_rewrad_state(const cs_alliance_maze_reward_state& record) {
    rewardState_[record.group] = record;
}

}  // namespace legions
