#include "activities/events/open_box/open_pay_box_state.h"

#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<OpenPayBoxState> openPayBox;

const FeaturePush<cs_s_push_type::open_pay_box_msg> handle_msg(&OpenPayBoxState::update_open_pay_box_msg);
const FeaturePush<cs_s_push_type::open_pay_box_msg_self> handle_self(&OpenPayBoxState::update_open_pay_box_msg_self);

}  // namespace

OpenPayBoxState::OpenPayBoxState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      run_(player, E_g_activity_type::open_pay_box),
      box_times_(snapshot.open_pay_box_times),
      free_timer_(box_times_.free_timer) {}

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
    return open_pay_box_time() < TableUtil::GetGlobalVarInt(E_g_global_var::open_pay_box_free_time) ||
           free_timer_.isTimeout();
}

OpenPayBoxState::can_open_pay_box_ OpenPayBoxState::can_open_pay_box(uint8_t times) const {
    if (!open_pay_box_is_open()) return can_open_pay_box_::NotActivityOpen;
    if (times == 1 && open_pay_box_is_free()) return can_open_pay_box_::ok;
    const g_open_pay_box* row = g_open_pay_box_k.find(times);
    if (!row || !ps_.isEnoughResource(static_cast<E_g_res_type>(row->resources_type), row->sum))
        return can_open_pay_box_::NotEnoughResource;
    return can_open_pay_box_::ok;
}

void OpenPayBoxState::Buy_Pay_Box(std::function<void(cs_error, const cs_rewards&)> done, uint8_t times) {
    requestIf<cs_request_type::buy_open_pay_box>(
        can_open_pay_box(times) == can_open_pay_box_::ok, {times},
        [this, done = std::move(done)](cs_error error, const cs_open_pay_box_result_value& result) {
            if (error == cs_error::ok) {
                box_times_ = result.times;
                free_timer_ = ServerTimer(box_times_.free_timer);
            }
            if (done) done(error, result.reward);
        });
}

void OpenPayBoxState::Request_Open_Pay_Box_Msg(
    std::function<void(cs_error, const cs_open_pay_box_msg_list&)> done) const {
    request<cs_request_type::request_open_pay_msg>({}, std::move(done));
}

void OpenPayBoxState::update_open_pay_box_msg(const cs_open_pay_box_msg& message) {
    update_open_pay_box_msg_event.raise(message);
}

void OpenPayBoxState::update_open_pay_box_msg_self(const cs_open_pay_box_msg_self& message) {
    update_open_pay_box_msg_self_event.raise(message);
}

}  // namespace legions
