#include "modes/pvp/challenge.h"

#include "battle/runtime/battle_mgr.h"
#include "flow/game_flow.h"
#include "modes/pvp/duel_launch.h"
#include "modes/pvp/pvp_state_new.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

const PlayerFeature<Challenge> challengeState;
const FeaturePush<cs_s_push_type::challenge_request> requested(&Challenge::Request);
const FeaturePush<cs_s_push_type::challenge_response> responded(&Challenge::Response);
const FeaturePush<cs_s_push_type::challenge_start> started(&Challenge::battleStart);

}  // namespace

Challenge::Challenge(PlayerState& player, const cs_player_state&) : ps_(player) {}

Challenge& Challenge::current() {
    return PlayerState::current().feature<Challenge>();
}

void Challenge::RequestChallenge(uint32_t playerId, Answer cb) const {
    request<cs_request_type::request_challenge>({playerId}, std::move(cb), commonWords);
}

void Challenge::ResponseChallenge(uint32_t challengerId, bool accept, Answer cb) const {
    cs_challenge_response answer{.accept = accept};
    answer.id.id = challengerId;
    request<cs_request_type::response_challenge>(
        answer,
        [cb = std::move(cb)](const Verdict& verdict, const cs_battle_pvp_info& record) {
            // The state outlives no session: the answer reaches the one that is there.
            if (verdict.done()) current().bfInfo_ = record;
            if (cb) cb(verdict);
        },
        commonWords);
}

void Challenge::CreateChallenge(VerdictWith<cs_total_challenge_id> cb) const {
    request<cs_request_type::challenge_create>({}, std::move(cb));
}

void Challenge::CancelTotalChallenge(Answer cb) const {
    request<cs_request_type::challenge_cancel>({}, std::move(cb));
}

void Challenge::FindChallenge(uint32_t id, Answer cb) const {
    request<cs_request_type::find_challenge>({id}, std::move(cb));
}

void Challenge::Start(std::function<void()> entered, std::function<void(const cs_battle_result&)> resultCb) {
    // A record serves one battle: an older duel's must not start again.
    const std::optional<cs_battle_pvp_info> record = std::exchange(bfInfo_, std::nullopt);
    if (!record) return UIDlgMgr::messageBox(nullptr, "ui_failTips_challenge_no_battle");
    // The server is told of the end once: by this side's own result, or by the server's word of who won, which may
    // come first; the panel of that word leads out by itself.
    const auto told = std::make_shared<bool>(false);
    const auto tellServer = [told](std::function<void()> then) {
        if (std::exchange(*told, true)) return;
        // The result is the battle's own, so it is shown even when the server has not taken the report.
        request<cs_request_type::challenge_battle_result>({}, [then = std::move(then)](const Verdict& verdict) {
            if (verdict.refused()) tell(verdict.refusal());
            if (then) then();
        });
    };
    const auto reported = [tellServer, resultCb = std::move(resultCb)](const cs_battle_result& result) {
        tellServer([resultCb, result] {
            if (resultCb) resultCb(result);
        });
    };
    ps_.feature<PVPStateNew>().eventBattleResult.replace(&resultHeard_, [tellServer](const cs_pvp_finish&) {
        // Only while this duel is fought: a later match's word is not its.
        const Ref<BattleMgr> battle = BattleMgr::inst();
        if (battle && battle->isDuelFought()) tellServer({});
    });
    const auto rivalLeft = [] {
        UIDlgMgr::messageBox([] { GameFlow::inst().enterHomeTown(); }, "ui_failTips_challenge_peer_offline");
    };
    duelLaunch(*record, reported, rivalLeft)->enter(std::move(entered));
}

void Challenge::Request(const cs_player_id& challenger) {
    RequestEvent.raise(challenger);
}

void Challenge::Response(const cs_challenge_response& response) {
    // Once the duel is fought, the rival's refusal can only be that he has gone.
    const Ref<BattleMgr> battle = BattleMgr::inst();
    if (!response.accept && battle && battle->isDuelFought()) return battle->rivalDisconnected();
    ResponsnEvent.raise(response);
}

void Challenge::battleStart(const cs_battle_pvp_info& record) {
    bfInfo_ = record;
}

}  // namespace legions
