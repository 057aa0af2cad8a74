#include "activities/events/turnplate/new_turnplate.h"

#include "base/log.h"
#include "core/text/string_util.h"
#include "flow/world_messages.h"
#include "player/pay/privilege_state.h"
#include "player/rewards/rwd_util.h"
#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<NewTurnplate> turnplate;

/// A win is announced after the ring has had time to stop on it.
constexpr float kAnnounceWait = 5;

NewTurnplateRecord recordOf(uint8_t type, uint32_t id, uint32_t num) {
    return {RwdUtil::GetName(type, id), num};
}

const auto rewrite = WorldMessages::toTurnplate.fill(&NewTurnplate::WorldMsg);

}  // namespace

NewTurnplate::NewTurnplate(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), recordDatas_(snapshot.new_turnplate_self_records) {
    for (const auto& win : recordDatas_) records_.push_back(recordOf(win.reward_type, win.reward_id, win.reward_num));
}

uint8_t NewTurnplate::totalCount() const {
    int total = TableUtil::GetGlobalVarInt(E_g_global_var::new_turnplate_sum);
    if (player_.feature<PrivilegeState>().IsSuperGm())
        total += TableUtil::GetGlobalVarInt(E_g_global_var::super_gm_new_turnplate_num);
    return static_cast<uint8_t>(total);
}

uint8_t NewTurnplate::RemainingCount() const {
    const uint8_t used = player_.daily().NewTurnplateTimes();
    const uint8_t total = totalCount();
    return used >= total ? 0 : static_cast<uint8_t>(total - used);
}

void NewTurnplate::Lottery(VerdictWith<cs_new_turnplate_response> answered) {
    // No spin left is the refusal that the server would give, told in its words.
    const Verdict check = isLottery() ? Verdict() : Verdict::of(cs_error::not_times);
    // The answer may come once the player has left, when this state is gone: the win is recorded in the state of the
    // player who is logged in then, if any.
    requestIf<cs_request_type::new_turnplate_lottery>(
        check, {}, [answered = std::move(answered)](const Verdict& verdict, const cs_new_turnplate_response& response) {
            const std::shared_ptr<PlayerState> player = GameMgr::findPlayerState();
            if (verdict.done() && player) player->feature<NewTurnplate>().recordWin(response);
            if (answered) answered(verdict, response);
        });
}

void NewTurnplate::Record(VerdictWith<std::vector<cs_new_turnplate_record>> answered) const {
    request<cs_request_type::new_turnplate_get_records>(
        {}, [answered = std::move(answered)](const Verdict& verdict, const cs_new_turnplate_record_list& list) {
            if (answered) answered(verdict, verdict.done() ? list.records : std::vector<cs_new_turnplate_record>{});
        });
}

/// The ring's row, not the granted bundle, names the win. A prize without a row is left out of the list, while the
/// player still sees what he was given.
void NewTurnplate::recordWin(const cs_new_turnplate_response& response) {
    const g_rewards_groupedRandom_items* row =
        g_rewards_groupedRandom_items_k.find(response.group_id, response.group_index);
    if (!row)
        return logWarning("passing over the turnplate's prize {}/{} without a row", response.group_id,
                          response.group_index);
    const auto type = static_cast<uint8_t>(row->reward_type);
    recordDatas_.push_back({type, row->reward_id, row->reward_num});
    records_.push_back(recordOf(type, row->reward_id, row->reward_num));
    EventUpdate.raise();
}

void NewTurnplate::WorldMsg(cs_world_msg& message) {
    const uint32_t type = StringUtil::ToUint(message.values[1].value);
    const uint32_t id = StringUtil::ToUint(message.values[2].value);
    cs_world_msg rewritten{.type = message.type, .content = message.content, .need_parse = message.need_parse};
    rewritten.values = {{message.values[0].value, false}, {RwdUtil::GetName(type, id), true}};
    message = rewritten;
    WorldMessages::toMarquee(message, kAnnounceWait);
}

}  // namespace legions
