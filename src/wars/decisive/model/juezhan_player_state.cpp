/*
 * Keeps the player's own record in the decisive war and sends his requests. The record comes whole
 * from the snapshot and then from each push, and the request methods are const and leave it alone,
 * so a change shows only after a push. Requests that act in the war are first checked against this
 * record, the war's phase and, for battles, the punishment timer and the energy; the verdict goes
 * to requestIf together with the callback. Questions about ranks, rewards and campaigns go out
 * without a check.
 */
#include "wars/decisive/model/juezhan_player_state.h"

#include "core/text/string_util.h"
#include "player/energy/energy_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows/global_var.h"
#include "tables/table_util.h"
#include "tables/texts/localization.h"
#include "wars/decisive/decisive_war_refusals.h"
#include "wars/decisive/model/juezhan_battle_reward.h"
#include "wars/decisive/model/juezhan_mgr_state.h"

namespace legions {
namespace {

const PlayerFeature<JuezhanPlayerState> decisiveWarPlayerState;

// Leads the server's push to update and not to UpdateInfo, so that listeners hear of it.
const FeaturePush<cs_s_push_type::jueZhan_player_update> handle_jueZhan_player_info_update(&JuezhanPlayerState::update);

using Request = cs_request_type;

// Takes the manager from the player who owns this state, not from the current one.
JueZhanMgrState& mgrOf(PlayerState& player) {
    return player.feature<JueZhanMgrState>();
}

}  // namespace

JuezhanPlayerState::JuezhanPlayerState(PlayerState& player, const cs_player_state& snapshot) : ps_(&player) {
    UpdateInfo(snapshot.jueZhan_info);
}

// Replaces everything at once. The scores are cleared first, or a battle field missing from the
// new record would keep its old score. The constructor calls this directly and so raises no event.
void JuezhanPlayerState::UpdateInfo(const cs_jueZhan_player_info& record) {
    info_ = record;
    battleTimer_ = ServerTimer(record.battle_timer);
    punishmentTimer_ = ServerTimer(record.punishment_timer);
    battlefieldScore_.clear();
    for (const cs_jueZhan_battlefield_score& score : record.score_list) battlefieldScore_[score.id] = score.score;
}

void JuezhanPlayerState::update(const cs_jueZhan_player_info& record) {
    UpdateInfo(record);
    eventUpdate.raise(this);
}

void JuezhanPlayerState::GetJueZhanInfo(Answer answered, uint8_t jueZhanId) const {
    request<cs_request_type::jueZhan_info>(
        {jueZhanId},
        [jueZhanId, answered = std::move(answered)](const Verdict& verdict, cs_jueZhan& record) {
            // The player may have logged out, or the campaign left the manager's list, while the answer was on its way.
            const auto player = GameMgr::findPlayerState();
            // Stays null for a refused request as well, so the record is read only from an
            // accepted answer.
            const JueZhanStatePtr campaign =
                verdict.done() && player ? player->feature<JueZhanMgrState>().find(jueZhanId) : nullptr;
            // The campaign is updated before the caller is answered, so the callback already finds
            // the new data in it.
            if (campaign) campaign->Update(record);
            if (!answered) return;
            // An accepted answer without a campaign to put it in is turned into a refusal, so the
            // caller may count on the campaign being listed whenever the verdict is done. A
            // refusal from the server is passed on as it came.
            if (verdict.done() && !campaign) return answered(Refusal(decisiveWarWords, std::string("notListed")));
            answered(verdict);
        },
        decisiveWarWords);
}

// Takes the first listed camp whose id differs from the given one: with camps 1 and 2, campId 1
// gives the name of camp 2. It names the rival clearly only while there are two camps, and gives
// an empty string when no other camp is listed.
std::string JuezhanPlayerState::GetRivalCampName(uint8_t campId) {
    for (const auto& [id, campaign] : JueZhanMgrState::current().jueZhans()) {
        for (const auto& [otherId, camp] : campaign->camps()) {
            if (otherId != campId) return GetRivalCampName_(otherId);
        }
    }
    return {};
}

std::string JuezhanPlayerState::GetRivalCampName_(uint8_t campId) {
    const g_jueZhan_camp* camp = g_jueZhan_camp_k.find(campId);
    return camp ? Localization::findLocText(camp->name) : std::string();
}

bool JuezhanPlayerState::isWarOpen() const {
    return mgrOf(*ps_).state() == cs_jueZhan_state::open;
}

// The common check for acting in a camp. The phase is tested first, so outside an open war that
// refusal is told even to a player without a camp.
Verdict JuezhanPlayerState::mayActInCamp() const {
    if (!isWarOpen()) return Refusal(decisiveWarWords, BattleError::NotEnoughTimes);
    if (!isJoinedJueZhan() || !isJoinedCamp()) return Refusal(decisiveWarMessageWords, std::string("noteJoinCamp"));
    return {};
}

// Asks for more than mayActInCamp: the player must also have a part on a battle field. Only then
// are the punishment and the energy looked at, and CanBattle's Ok becomes an accepted verdict.
Verdict JuezhanPlayerState::mayBattle(bool isFully) const {
    if (!isWarOpen()) return Refusal(decisiveWarWords, BattleError::NotEnoughTimes);
    if (!isJoinedCamp() || !isJoinedBattleField()) return Refusal(decisiveWarWords, BattleError::Invalid);
    return Verdict::of(CanBattle(isFully), BattleError::Ok, decisiveWarWords);
}

int JuezhanPlayerState::energyNeed(bool isFully) {
    return TableUtil::GetGlobalVarInt(isFully ? E_g_global_var::jueZhan_fully_battle_need_energy
                                              : E_g_global_var::jueZhan_participate_need_energy);
}

JuezhanPlayerState::JoinCampError JuezhanPlayerState::canJoinCamp() const {
    return isWarOpen() && !isJoinedCamp() ? JoinCampError::Ok : JoinCampError::AlreadyJoin;
}

// The punishment is tested before the energy, so a player with both troubles is told of the
// punishment. Exactly the needed energy is enough: with a need of 2, 2 passes and 1 does not.
JuezhanPlayerState::EnergyError JuezhanPlayerState::canParticipate(bool isFully) const {
    if (!punishmentTimer_.isTimeout()) return EnergyError::Punishment_TS;
    return mgrOf(*ps_).realRemainTimes() < energyNeed(isFully) ? EnergyError::NotEnoughTimes : EnergyError::OK;
}

// Makes the same tests as canParticipate but answers in BattleError, which mayBattle turns into a
// verdict; a change to one rule usually concerns both.
JuezhanPlayerState::BattleError JuezhanPlayerState::CanBattle(bool isFully) const {
    if (!punishmentTimer_.isTimeout()) return BattleError::Punishment_TS;
    return mgrOf(*ps_).realRemainTimes() < energyNeed(isFully) ? BattleError::NotEnoughEnergy : BattleError::Ok;
}

void JuezhanPlayerState::RequestJoinCamp(Answer answered, uint8_t jueZhanId, uint8_t campId) const {
    // Refused, it still answers, so that a question answered after the phase changed lowers its waiting.
    const Verdict check =
        canJoinCamp() == JoinCampError::Ok ? Verdict() : Refusal(decisiveWarWords, std::string("inCamp"));
    requestIf<Request::jueZhan_join>(check, {jueZhanId, campId}, std::move(answered), decisiveWarWords);
}

void JuezhanPlayerState::GetBattlefieldInfo(Answer answered, uint8_t battlefieldId) const {
    // Looking at a battle field needs only a joined campaign; unlike mayActInCamp, it asks neither
    // for an open war nor for a camp.
    const Verdict check = isJoinedJueZhan() ? Verdict() : Refusal(decisiveWarMessageWords, std::string("noteJoinCamp"));
    requestIf<Request::jueZhan_battlefield_info>(check, {battlefieldId}, std::move(answered), decisiveWarWords);
}

void JuezhanPlayerState::Provoke(Answer answered) const {
    requestIf<Request::jueZhan_provoke>(mayActInCamp(), {}, std::move(answered), decisiveWarWords);
}

void JuezhanPlayerState::CancelProvoke(Answer answered) const {
    requestIf<Request::jueZhan_cancel_provoke>(mayActInCamp(), {}, std::move(answered), decisiveWarWords);
}

void JuezhanPlayerState::ParticipateBattle(VerdictWith<cs_jueZhan_rival_info> answered, uint8_t battlefieldId,
                                           bool isFully) const {
    // The first refusal stands, because each later test runs only while the check is still done.
    // The punishment is picked out first, so that whatever else canParticipate finds can be told
    // as missing energy.
    Verdict check = mayActInCamp();
    if (check.done() && canParticipate(isFully) == EnergyError::Punishment_TS)
        check = Refusal(decisiveWarWords, BattleError::Punishment_TS);
    if (check.done() && canParticipate(isFully) != EnergyError::OK)
        check = Refusal(decisiveWarWords, BattleError::NotEnoughEnergy);
    requestIf<Request::jueZhan_participate>(check, {battlefieldId, isFully}, std::move(answered), decisiveWarWords);
}

void JuezhanPlayerState::Retreat(Answer answered) const {
    requestIf<Request::jueZhan_retreat>(mayActInCamp(), {}, std::move(answered), decisiveWarWords);
}

void JuezhanPlayerState::RequestBattle(VerdictWith<cs_battle_replay_info> answered, bool isFully,
                                       const cs_ba& battleArray) const {
    requestIf<Request::jueZhan_battle_start>(
        mayBattle(isFully), {.isFully = isFully, .battleArray = battleArray},
        [campId = campId(), answered = std::move(answered)](const Verdict& verdict, cs_jueZhan_battle_info& record) {
            // Only a real player keeps the name in the replay. A computer's army or a mirror is
            // named after the other camp, and this must happen before the answer is handed on,
            // since the caller gets only record.info and not the rival's kind.
            if (verdict.done() && record.rival_type != cs_juezhan_rival_type::player) {
                const char* key = record.rival_type == cs_juezhan_rival_type::npc ? "ui_juezhan_rivalType_npc"
                                                                                  : "ui_juezhan_rivalType_mirror";
                record.info.bf_info.def_player.name = StringUtil::ToLocal(key, GetRivalCampName(campId));
            }
            if (answered) answered(verdict, record.info);
        },
        decisiveWarWords);
}

void JuezhanPlayerState::BattleRewardShow(VerdictWith<juezhanBattleRewards> answered) const {
    request<Request::jueZhan_battle_reward_show>(
        {},
        [answered = std::move(answered)](const Verdict& verdict, cs_jueZhan_rwds& record) {
            // A refused request still answers, with an empty list in place of whatever the record
            // holds.
            if (answered) answered(verdict, juezhanBattleRewards(verdict.done() ? record : cs_jueZhan_rwds{}));
        },
        decisiveWarWords);
}

void JuezhanPlayerState::RequestGetBattleRewards(Answer answered) const {
    // Checked against the player's record, so a claim without waiting rewards is refused here.
    const Verdict check = isRwds() ? Verdict() : Refusal(decisiveWarWords, std::string("noRewards"));
    requestIf<Request::jueZhan_battle_reward_get>(check, {}, std::move(answered), decisiveWarWords);
}

void JuezhanPlayerState::GetBattlefieldRank(VerdictWith<cs_jueZhan_battlefield_rank> answered, uint8_t jueZhanId,
                                            uint8_t battlefieldId) const {
    request<Request::jueZhan_battlefield_ranks>({jueZhanId, battlefieldId}, std::move(answered), decisiveWarWords);
}

// One page is asked for at a time, and the answer goes straight to the caller; nothing of it is
// kept here.
void JuezhanPlayerState::GetJueZhanRank(VerdictWith<cs_jueZhan_rank> answered, uint8_t jueZhanId, uint8_t campId,
                                        uint8_t page) const {
    request<Request::jueZhan_ranks>({.jueZhan_id = jueZhanId, .camp_id = campId, .page = page}, std::move(answered),
                                    decisiveWarWords);
}

}  // namespace legions
