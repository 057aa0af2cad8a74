/*
 * Keeps the player's alliance boss team and decides whether a team may be created or made ready.
 * The team comes from the login snapshot and afterwards from server pushes, whose handlers below
 * call updateTeam, updateRemoteInfo and updateTeamLeave; each of these changes the state first and
 * then raises its event. Requests such as teamCreate and teamEscape do not touch the team
 * themselves: their callbacks only report the result. The opening hours come from the alliance,
 * and the daily count from the member's daily data.
 */
#include "alliance/activities/alliance_boss_state.h"

#include <algorithm>

#include "alliance/economy/alliance_member_data.h"
#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

const PlayerFeature<AllianceBossState> bossState;

const SvrPushMsg<cs_s_push_type::alliance_boss_team_update> handle_alliance_boss_team_update(
    [](PlayerState& player, const cs_alliance_boss_team& record) {
        if (isDebugBuild()) logWarning("收到了队伍更新");
        player.feature<AllianceBossState>().updateTeam(record);
    });
const SvrPushMsg<cs_s_push_type::alliance_boss_remote_info_update> handle_alliance_boss_remote_info_update(
    [](PlayerState& player, const cs_battle_player_info& record) {
        player.feature<AllianceBossState>().updateRemoteInfo(record);
    });
const SvrPushMsg<cs_s_push_type::alliance_boss_team_leave> handle_alliance_boss_team_leave([](PlayerState& player) {
    player.feature<AllianceBossState>().updateTeamLeave();
});

// How long a boss stays open after its opening time.
constexpr int kOpeningMinutes = 60;

}  // namespace

AllianceBossState::AllianceBossState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    // Team id 0 in the snapshot means no team, and team_ then stays null; inTeam-like checks in
    // this class rest on that null.
    if (snapshot.alliance_boss_team.team_id != 0)
        team_ = std::make_unique<AllianceBossTeam>(snapshot.alliance_boss_team);
}

bool AllianceBossState::isCaptain() const {
    return team_ && team_->captainPlayerId() == ps_.playerId();
}

bool AllianceBossState::isAllReady() const {
    // False without a team. For a team whose member list is empty all_of gives true.
    return team_ && std::ranges::all_of(team_->members(), [](const auto& member) { return member.is_ready != 0; });
}

uint32_t AllianceBossState::maxTimesDaily() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_boss_max_challenge));
}

uint32_t AllianceBossState::maxReward() {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_boss_max_reward));
}

uint8_t AllianceBossState::startBattleNeedMemberCnt() {
    return static_cast<uint8_t>(TableUtil::GetGlobalVarInt(E_g_global_var::alliance_boss_start_need_member_cnt));
}

uint32_t AllianceBossState::currentTimesDaily() const {
    return AllianceMemberDaily(ps_).boss_times();
}

bool AllianceBossState::isbattle() const {
    // A limit of 0 in the table means no limit. With a limit of 3, the player may fight after 2
    // battles but not after 3.
    return maxTimesDaily() == 0 || currentTimesDaily() < maxTimesDaily();
}

bool AllianceBossState::isReward() const {
    // The same reading as in isbattle, against the limit of rewarded battles: 0 stands for no
    // limit.
    return maxReward() == 0 || currentTimesDaily() < maxReward();
}

AllianceBossState::open_time_state AllianceBossState::getTimeState(uint8_t hour, uint8_t minute) const {
    // Both times are counted in minutes since midnight. A boss set for 20:00 opens at 1200: at
    // 20:30 the clock gives 1230, below 1260, so it is open; at 21:00 it gives 1260 and the result
    // is already_open.
    const int now = ps_.curHour() * 60 + ps_.curMinute();
    const int opens = hour * 60 + minute;
    if (now <= opens) return open_time_state::not_open;
    return now < opens + kOpeningMinutes ? open_time_state::open : open_time_state::already_open;
}

AllianceBossState::open_time_state AllianceBossState::Boss1State() const {
    const auto alliance = allianceOf(ps_);
    // Without an alliance there are no opening times to read, so the boss counts as not open.
    if (!alliance) return open_time_state::not_open;
    return getTimeState(alliance->bossOpenTime.time_hour1, alliance->bossOpenTime.time_minute1);
}

AllianceBossState::open_time_state AllianceBossState::Boss2State() const {
    const auto alliance = allianceOf(ps_);
    if (!alliance) return open_time_state::not_open;
    return getTimeState(alliance->bossOpenTime.time_hour2, alliance->bossOpenTime.time_minute2);
}

bool AllianceBossState::is_open() const {
    return Boss1State() == open_time_state::open || Boss2State() == open_time_state::open;
}

// The first check that fails gives the reason, so the order decides what the player is told.
AllianceBossState::E_CanTeamCreate AllianceBossState::canTeamCreate(uint8_t bossType) const {
    if (!is_open()) return E_CanTeamCreate::Activity_boss_not_start;
    if (inTeam()) return E_CanTeamCreate::AlreadyInTeam;
    if (!isbattle()) return E_CanTeamCreate::NotEnoughTimes;
    const g_alliance_boss_type* row = g_alliance_boss_type_k.find(bossType);
    // A boss type without a table row asks for level 0.
    if (!ps_.isEnoughPlayerLevel(row ? row->need_player_level : 0)) return E_CanTeamCreate::NotEnoughPlayerLevel;
    // The alliance can be used without a null check only because is_open() came first: without an
    // alliance both bosses report not_open and the method has already returned. Keep that check
    // ahead of this one.
    if (allianceOf(ps_)->notEnoughFunds()) return E_CanTeamCreate::NotEnoughFunds;
    // Unlike the other limits, none of rewarded battles left also refuses where the table sets no limit.
    if (currentTimesDaily() >= maxReward()) return E_CanTeamCreate::NotEnoughReward;
    return E_CanTeamCreate::OK;
}

void AllianceBossState::teamCreate(uint8_t bossType, std::function<void(E_CanTeamCreate)> refused,
                                   std::function<void(cs_error)> done) {
    // A refusal calls back at once and sends nothing. Refused must hold a function, as calling an
    // empty std::function throws.
    if (const E_CanTeamCreate check = canTeamCreate(bossType); check != E_CanTeamCreate::OK) return refused(check);
    // The team itself does not come with this answer; team_ is filled when the team push reaches
    // updateTeam.
    request<cs_request_type::alliance_boss_team_create>({bossType}, std::move(done));
}

void AllianceBossState::teamEscape(std::function<void(bool)> done) {
    // Done receives true only for cs_error::ok. The team stays in team_ until the leave push
    // resets it.
    request<cs_request_type::alliance_boss_team_escape>(
        {}, [done = std::move(done)](cs_error error) { done(error == cs_error::ok); });
}

// Joining or withdrawing readiness is barred once the team is in battle.
AllianceBossState::E_CanReady AllianceBossState::canReady() const {
    if (!team_) return E_CanReady::noTeam;
    if (team_->status() == cs_alliance_boss_team_status::battle) return E_CanReady::stateError;
    return E_CanReady::ok;
}

void AllianceBossState::ready(std::function<void(E_CanReady)> refused, std::function<void(cs_error)> done,
                              bool isReady) {
    if (const E_CanReady check = canReady(); check != E_CanReady::ok) return refused(check);
    // The flag travels as 1 or 0; withdrawing passes the same canReady check as getting ready.
    request<cs_request_type::alliance_boss_team_ready>({static_cast<uint8_t>(isReady ? 1 : 0)}, std::move(done));
}

void AllianceBossState::updateTeam(const cs_alliance_boss_team& record) {
    if (team_) {
        // The existing object is updated in place and not replaced, so a pointer to the team stays
        // valid from one push to the next.
        team_->updateMember(record);
    } else {
        team_ = std::make_unique<AllianceBossTeam>(record);
    }
    eventUpdateTeam.raise();
}

void AllianceBossState::updateRemoteInfo(const cs_battle_player_info& record) {
    remotePlayerInfo_ = record;
    eventUpdateRemoteInfo.raise();
}

void AllianceBossState::updateTeamLeave() {
    // Reset before the event, so listeners already find no team; a pointer to the old team is
    // invalid by then.
    team_.reset();
    eventUpdateTeamLeave.raise();
}

}  // namespace legions
