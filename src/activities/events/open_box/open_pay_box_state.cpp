/*
 * Decides whether the player may open chests, sends the purchase and keeps the counters that the
 * decision rests on. The counters come from the login snapshot and are replaced whole by the
 * answer to each successful purchase. Buying goes through the same check that others can ask
 * beforehand. Announcements pushed by the server are only passed on to the events' subscribers and
 * change no counter.
 */
#include "activities/events/open_box/open_pay_box_state.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr RefusalWords openBoxWords{"ui_failTips_openBox_"};

const PlayerFeature<OpenPayBoxState> openPayBox;

const FeaturePush<cs_s_push_type::open_pay_box_msg> handle_msg(&OpenPayBoxState::update_open_pay_box_msg);
const FeaturePush<cs_s_push_type::open_pay_box_msg_self> handle_self(&OpenPayBoxState::update_open_pay_box_msg_self);

}  // namespace

OpenPayBoxState::OpenPayBoxState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      run_(player, E_g_activity_type::open_pay_box),
      box_times_(snapshot.open_pay_box_times),
      free_timer_(box_times_.free_timer) {}

// The stored count holds only for the window it was made in. For a window that starts at 1000 and
// lasts 500, it counts up to and including 1500; from 1501 on the result is 0, without the stored
// value being touched.
uint16_t OpenPayBoxState::open_pay_box_time() const {
    const cs_timer& window = box_times_.ts_timer;
    if (!run_.inRun(window.ts)) return 0;
    return ps_.curServerTS() <= window.ts + window.dur ? box_times_.times : 0;
}

bool OpenPayBoxState::Is_open_free_time() {
    return TableUtil::GetGlobalVarInt(E_g_global_var::open_pay_box_free_time_isOpen) == 1;
}

bool OpenPayBoxState::open_pay_box_is_free() const {
    if (!Is_open_free_time()) return false;
    // Either condition is enough. With a limit of 1, a count of 0 is free at once; a count of 1
    // has to wait for the timer.
    return open_pay_box_time() < TableUtil::GetGlobalVarInt(E_g_global_var::open_pay_box_free_time) ||
           free_timer_.isTimeout();
}

OpenPayBoxState::can_open_pay_box_ OpenPayBoxState::can_open_pay_box(uint8_t times) const {
    if (!open_pay_box_is_open()) return can_open_pay_box_::NotActivityOpen;
    // Stands before the price lookup, so a free opening needs neither a price row nor the
    // resource. Ten chests are never free.
    if (times == 1 && open_pay_box_is_free()) return can_open_pay_box_::ok;
    const g_open_pay_box* row = g_open_pay_box_k.find(times);
    if (!row || !ps_.isEnoughResource(static_cast<E_g_res_type>(row->resources_type), row->sum))
        return can_open_pay_box_::NotEnoughResource;
    return can_open_pay_box_::ok;
}

void OpenPayBoxState::Buy_Pay_Box(VerdictWith<cs_rewards> answered, uint8_t times) {
    const can_open_pay_box_ check = can_open_pay_box(times);
    const g_open_pay_box* price = g_open_pay_box_k.find(times);
    // NotEnoughResource also results from a missing price row, so the row is tested before its
    // resource is named; without it the refusal uses the general words.
    const Verdict verdict = check == can_open_pay_box_::NotEnoughResource && price
                                ? Verdict(Refusal::lacking(static_cast<E_g_res_type>(price->resources_type)))
                                : Verdict::of(check, can_open_pay_box_::ok, openBoxWords);
    // The answer may come once the player has left, when this state is gone: it goes to the state of the player who
    // is logged in then, if any.
    requestIf<cs_request_type::buy_open_pay_box>(
        verdict, {times},
        [answered = std::move(answered)](const Verdict& done, const cs_open_pay_box_result_value& result) {
            // A failed answer leaves the counters alone. They are renewed before the caller is
            // told, so the caller already sees the new state.
            const std::shared_ptr<PlayerState> player = GameMgr::findPlayerState();
            if (done.done() && player) player->feature<OpenPayBoxState>().takeTimes(result.times);
            if (answered) answered(done, result.reward);
        });
}

void OpenPayBoxState::takeTimes(const cs_open_pay_box_times& times) {
    box_times_ = times;
    // The timer is built from the counters and must be rebuilt whenever they are replaced, or it
    // would go on running for the previous opening.
    free_timer_ = ServerTimer(box_times_.free_timer);
}

void OpenPayBoxState::Request_Open_Pay_Box_Msg(VerdictWith<cs_open_pay_box_msg_list> answered) const {
    request<cs_request_type::request_open_pay_msg>({}, std::move(answered));
}

void OpenPayBoxState::update_open_pay_box_msg(const cs_open_pay_box_msg& message) {
    update_open_pay_box_msg_event.raise(message);
}

void OpenPayBoxState::update_open_pay_box_msg_self(const cs_open_pay_box_msg_self& message) {
    update_open_pay_box_msg_self_event.raise(message);
}

}  // namespace legions
