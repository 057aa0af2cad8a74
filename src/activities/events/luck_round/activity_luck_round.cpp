/*
 * Keeps the logged-in player's copy of the luck round and derives from it whether a draw is free,
 * what it costs and whether a request may be sent. The login snapshot fills it; afterwards pushes
 * and the answer to a state request change it, and events tell the listeners. Answers to a draw or
 * a reset go to the caller without being applied here. Most getters depend on IsVaild, so that a
 * record of an earlier run is not read as the current one.
 */
#include "activities/events/luck_round/activity_luck_round.h"

#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "flow/world_messages.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Push = cs_s_push_type;

const PlayerFeature<ActivityLuckRound> luckRound;

const FeaturePush<Push::activity_lucky_round_update> handle_update(&ActivityLuckRound::ActivityUpdate);
const FeaturePush<Push::activity_lucky_round_reward_update> handle_slot(&ActivityLuckRound::RewardUpdate);
const FeaturePush<Push::activity_lucky_new_reward> handle_slots(&ActivityLuckRound::NewRewardList);

const auto roster = WorldMessages::toLuckRound.fill(
    [](const cs_world_msg& message) { PlayerState::current().feature<ActivityLuckRound>().AddRandRecord(message); });

uint32_t global(E_g_global_var var) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

}  // namespace

ActivityLuckRoundRank ActivityLuckRoundRank::of(const cs_activity_lucky_round_lucky_rank& record) {
    return {record.player_name, record.reward_id, record.reward_type, record.reward_num};
}

ActivityLuckRoundRank ActivityLuckRoundRank::of(const cs_world_msg& message) {
    // A message may carry fewer values than expected; the static empty string gives the returned
    // reference something that outlives the call.
    const auto value = [&](size_t index) -> const std::string& {
        static const std::string none;
        return index < message.values.size() ? message.values[index].value : none;
    };
    // The message lists type before id, the struct id before type, hence value 2 ahead of value 1.
    return {value(0), StringUtil::ToUint(value(2)), StringUtil::ToUint(value(1)), StringUtil::ToUint(value(3))};
}

ActivityLuckRound::ActivityLuckRound(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), run_(player, E_g_activity_type::lucky_round), state_(snapshot.activity_lucky_round) {
    next_update_timer_ = ServerTimer(state_.next_update_timer);
    next_free_timer_ = ServerTimer(state_.next_free_timer);
    luck_number_ = state_.luck_number;
    get_number_ = state_.get_number;
    setSlots(state_.reward_list);
    for (const auto& rank : state_.rank_list) luck_rank_.push_back(ActivityLuckRoundRank::of(rank));
}

bool ActivityLuckRound::IsVaild() const {
    // The creation time changes only when a whole record is applied, so the smaller pushes cannot
    // make an outdated record valid.
    return run_.isStart() && run_.inRun(state_.create_ts);
}

const std::vector<ActivityLuckRoundRank>& ActivityLuckRound::Records() {
    // Clears the stored list rather than hiding it, which is why this getter is not const.
    if (!IsVaild()) luck_rank_.clear();
    return luck_rank_;
}

bool ActivityLuckRound::ActivityFreeIsOpen() {
    return global(E_g_global_var::lucky_round_is_free) == 1;
}

bool ActivityLuckRound::IsFree() const {
    if (!ActivityFreeIsOpen()) return false;
    // A record from outside the run says nothing of this run's free draw, so its timer is ignored
    // and the draw counts as free as soon as the run is on.
    return IsVaild() ? next_free_timer_.isTimeout() : run_.isStart();
}

ServerTimer ActivityLuckRound::FreeTimer() const {
    if (IsVaild() && ActivityFreeIsOpen()) return next_free_timer_;
    // A timer built from the current server time and zero stands in, so callers need not handle a
    // missing one.
    return ServerTimer(player_.curServerTS(), 0);
}

uint16_t ActivityLuckRound::getNumber() const {
    return IsVaild() && !next_update_timer_.isTimeout() ? get_number_ : 0;
}

const g_luck_round_consume* ActivityLuckRound::calc_consume() const {
    // The table is keyed by the draw's place, counted from 1: after 3 draws the row sought is 4.
    const auto next = static_cast<uint8_t>(getNumber() + 1);
    if (const g_luck_round_consume* row = g_luck_round_consume_k.find(next)) return row;
    const g_luck_round_consume* last = nullptr;
    // Looks for the highest number instead of taking the final row, so the table's order does not
    // matter; the result is null only for an empty table.
    for (const g_luck_round_consume& row : g_luck_round_consume_k)
        if (!last || row.number > last->number) last = &row;
    return last;
}

E_g_res_type ActivityLuckRound::ResType() const {
    const g_luck_round_consume* row = calc_consume();
    return row ? static_cast<E_g_res_type>(row->res_type) : E_g_res_type{};
}

uint32_t ActivityLuckRound::ResNumber() const {
    const g_luck_round_consume* row = calc_consume();
    // Outside the run the amount is 0, although ResType still names the currency of the first
    // draw.
    return IsVaild() && row ? row->res_number : 0;
}

uint32_t ActivityLuckRound::first_consume() {
    const g_luck_round_consume* row = g_luck_round_consume_k.find(uint8_t{1});
    return row ? row->res_number : 0;
}

bool ActivityLuckRound::CanRefreshList() const {
    return player_.isEnoughResource(static_cast<E_g_res_type>(global(E_g_global_var::lucky_round_reset_res_type)),
                                    global(E_g_global_var::lucky_round_reset_res_number));
}

bool ActivityLuckRound::CanDraw() const {
    return IsFree() || player_.isEnoughResource(ResType(), ResNumber());
}

Verdict ActivityLuckRound::mayDraw() const {
    if (CanDraw()) return {};
    return Refusal::lacking(ResType());
}

Verdict ActivityLuckRound::mayRefreshList() const {
    if (CanRefreshList()) return {};
    return Refusal::lacking(static_cast<E_g_res_type>(global(E_g_global_var::lucky_round_reset_res_type)));
}

void ActivityLuckRound::RequestLuckRoundState(Answer done) {
    // The answer may come once the player has left, when this state is gone: it goes to the state of the player who
    // is logged in then, if any, which the server's record describes as well.
    request<cs_request_type::activity_lucky_round_get_state>(
        {}, [done = std::move(done)](const Verdict& verdict, const cs_activity_lucky_round& record) {
            const std::shared_ptr<PlayerState> player = GameMgr::findPlayerState();
            // A failed answer leaves the state as it was.
            if (verdict.done() && player) player->feature<ActivityLuckRound>().apply(record);
            if (done) done(verdict);
        });
}

void ActivityLuckRound::RequestLuckyDraw(VerdictWith<cs_activity_lucky_round_result> answered) {
    requestIf<cs_request_type::activity_lucky_round_get_reward>(mayDraw(), {}, std::move(answered));
}

void ActivityLuckRound::RequestReset(Answer answered) {
    requestIf<cs_request_type::activity_lucky_round_reset_reward>(mayRefreshList(), {}, std::move(answered));
}

/// The free timer follows only its push, and the roster only the announcements.
void ActivityLuckRound::apply(const cs_activity_lucky_round& record) {
    // Replaces the creation time too, which can make the state valid again. The events come last,
    // so that listeners find every field already renewed.
    state_ = record;
    get_number_ = record.get_number;
    luck_number_ = record.luck_number;
    next_update_timer_.update(record.next_update_timer);
    setSlots(record.reward_list);
    eventActivityUpdate.raise();
    eventRefreshRewardList.raise();
}

void ActivityLuckRound::setSlots(const std::vector<cs_activity_lucky_round_reward>& records) {
    // Builds new slot objects: whoever still holds an old pointer keeps the old values, whereas
    // RewardUpdate changes a slot in place.
    reward_list_.clear();
    for (const auto& record : records) reward_list_.push_back(std::make_shared<ActivityLuckRoundReward>(record));
}

// Updates the counters and the free timer but leaves the round's own timer and creation time,
// which come with a whole record.
void ActivityLuckRound::ActivityUpdate(const cs_activity_lucky_round_update& record) {
    get_number_ = record.get_number;
    luck_number_ = record.luck_number;
    get_ts_ = record.get_ts;
    next_free_timer_.update(record.next_free_timer);
    eventActivityUpdate.raise();
}

void ActivityLuckRound::RewardUpdate(const cs_activity_lucky_round_reward& record) {
    // An unknown id is ignored. No event is raised, so a page has to redraw the slot itself.
    for (const auto& slot : reward_list_)
        if (slot->Id() == record.id) return slot->Update(record);
}

void ActivityLuckRound::NewRewardList(const cs_activity_lucky_round_reward_list& list) {
    setSlots(list.reward_list);
    eventRefreshRewardList.raise();
}

void ActivityLuckRound::AddRandRecord(const cs_world_msg& message) {
    // The oldest win stands in front and makes room for the new one: with a limit of 3, a, b, c
    // become b, c, d. One win leaves per arrival, so a longer list from the snapshot keeps its
    // length. The check for an empty list keeps a limit of 0 from erasing nothing.
    if (!luck_rank_.empty() && luck_rank_.size() >= global(E_g_global_var::lucky_round_luck_rank_number))
        luck_rank_.erase(luck_rank_.begin());
    luck_rank_.push_back(ActivityLuckRoundRank::of(message));
    eventLuckRankUpdate.raise();
}

}  // namespace legions
