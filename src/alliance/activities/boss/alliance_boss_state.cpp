/*
 * Keeps the player's team and the boss side of his next battle, and decides which boss requests he
 * may send. Each guarded request runs its check, turns the result into a verdict with its own
 * refusal words, and hands both to requestIf. The requests do not touch the stored state: the push
 * handlers change it through the update methods, which then raise an event. Limits are read from
 * the tables, and the alliance's opening times and debts are looked up afresh at each check, so an
 * answer holds only for the moment it is given.
 */
#include "alliance/activities/boss/alliance_boss_state.h"

#include <algorithm>

#include "alliance/activities/boss/boss_words.h"
#include "alliance/economy/alliance_member_data.h"
#include "alliance/state/alliance_home.h"
#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

// This constant and the three handlers after it work by being constructed, not by being called:
// the state becomes a feature of the player, and each push type is tied to the update method that
// takes it.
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
// This push carries no record, as leaving needs nothing beyond the fact itself.
const SvrPushMsg<cs_s_push_type::alliance_boss_team_leave> handle_alliance_boss_team_leave([](PlayerState& player) {
    player.feature<AllianceBossState>().updateTeamLeave();
});

// The length of both daily openings, in the minutes that getTimeState counts in.
constexpr int kOpeningMinutes = 60;

}  // namespace

// A team id of 0 in the login snapshot means no team, and team_ then stays null. The boss side is
// not restored here, so canBattleStart refuses until a push brings it.
AllianceBossState::AllianceBossState(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    if (snapshot.alliance_boss_team.team_id != 0)
        team_ = std::make_unique<AllianceBossTeam>(snapshot.alliance_boss_team);
}

bool AllianceBossState::isCaptain() const {
    return team_ && team_->captainPlayerId() == ps_.playerId();
}

// Counts the captain's own flag too, unlike isOthersReady, which is the one that decides whether
// the battles may start.
bool AllianceBossState::isAllReady() const {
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

// With a limit of 3, two battles fought still allow another and three do not. The zero test comes
// first because no count is below 0, so a table without a limit would otherwise refuse everyone.
bool AllianceBossState::isbattle() const {
    return maxTimesDaily() == 0 || currentTimesDaily() < maxTimesDaily();
}

// The same day's count is held against the reward limit, so a player may still be allowed to fight
// when his battles no longer earn anything.
bool AllianceBossState::isReward() const {
    return maxReward() == 0 || currentTimesDaily() < maxReward();
}

// Both times become minutes since midnight, so hours and minutes compare as one number: 20:00 is
// 1200.
AllianceBossState::open_time_state AllianceBossState::getTimeState(uint8_t hour, uint8_t minute) const {
    const int now = ps_.curHour() * 60 + ps_.curMinute();
    const int opens = hour * 60 + minute;
    // An opening runs from its first second, as the window's "20:00 to 21:00" says.
    if (now < opens) return open_time_state::not_open;
    // The end is exclusive: an opening at 1200 is still open at 20:59, which is 1259, and is
    // already_open at 21:00, which is 1260.
    return now < opens + kOpeningMinutes ? open_time_state::open : open_time_state::already_open;
}

AllianceBossState::open_time_state AllianceBossState::Boss1State() const {
    const auto alliance = allianceOf(ps_);
    // Without an alliance there are no opening times to read, and not_open makes is_open false,
    // which refuses listing, creating, joining and convening.
    if (!alliance) return open_time_state::not_open;
    return getTimeState(alliance->bossOpenTime.time_hour1, alliance->bossOpenTime.time_minute1);
}

AllianceBossState::open_time_state AllianceBossState::Boss2State() const {
    const auto alliance = allianceOf(ps_);
    if (!alliance) return open_time_state::not_open;
    return getTimeState(alliance->bossOpenTime.time_hour2, alliance->bossOpenTime.time_minute2);
}

// Either opening is enough. Between the two, the first is already_open and the second not_open,
// and the result is false.
bool AllianceBossState::is_open() const {
    return Boss1State() == open_time_state::open || Boss2State() == open_time_state::open;
}

bool AllianceBossState::inDebt() const {
    const auto alliance = allianceOf(ps_);
    // A player without an alliance owes nothing here; the checks that need an alliance refuse him
    // earlier through is_open.
    return alliance && alliance->notEnoughFunds();
}

// The order of the tests decides which reason is told when several apply: a player who is in a
// team outside the opening hours is told that the activity has not started.
AllianceBossState::E_CanTeamList AllianceBossState::canTeamList(uint8_t bossType) const {
    if (!is_open()) return E_CanTeamList::Activity_boss_not_start;
    if (inTeam()) return E_CanTeamList::AlreadyInTeam;
    if (!isbattle()) return E_CanTeamList::NotEnoughTimes;
    const g_alliance_boss_type* row = g_alliance_boss_type_k.find(bossType);
    // A boss type without a table row asks for level 0 instead of reading through a null pointer.
    if (!ps_.isEnoughPlayerLevel(row ? row->need_player_level : 0)) return E_CanTeamList::NotEnoughPlayerLevel;
    if (inDebt()) return E_CanTeamList::NotEnoughFunds;
    return E_CanTeamList::OK;
}

void AllianceBossState::teamList(uint8_t bossType, VerdictWith<cs_alliance_boss_team_list> answered) {
    // E_CanTeamList::OK is passed as the one result that lets the request go out; any other
    // becomes a refusal worded from bossListWords.
    requestIf<cs_request_type::alliance_boss_team_list>(
        Verdict::of(canTeamList(bossType), E_CanTeamList::OK, bossListWords), {bossType}, std::move(answered));
}

// Runs the same tests in the same order as canTeamList, then adds the rewarded battles as the last
// one.
AllianceBossState::E_CanTeamCreate AllianceBossState::canTeamCreate(uint8_t bossType) const {
    if (!is_open()) return E_CanTeamCreate::Activity_boss_not_start;
    if (inTeam()) return E_CanTeamCreate::AlreadyInTeam;
    if (!isbattle()) return E_CanTeamCreate::NotEnoughTimes;
    const g_alliance_boss_type* row = g_alliance_boss_type_k.find(bossType);
    if (!ps_.isEnoughPlayerLevel(row ? row->need_player_level : 0)) return E_CanTeamCreate::NotEnoughPlayerLevel;
    if (inDebt()) return E_CanTeamCreate::NotEnoughFunds;
    // Unlike the other limits, none of rewarded battles left also refuses where the table sets no limit.
    if (currentTimesDaily() >= maxReward()) return E_CanTeamCreate::NotEnoughReward;
    return E_CanTeamCreate::OK;
}

void AllianceBossState::teamCreate(uint8_t bossType, Answer answered) {
    requestIf<cs_request_type::alliance_boss_team_create>(
        Verdict::of(canTeamCreate(bossType), E_CanTeamCreate::OK, teamCreateWords), {bossType}, std::move(answered));
}

// The team id takes no part in the answer, and no player level is tested, as there is no boss type
// here to look one up by.
AllianceBossState::E_CanTeamJoin AllianceBossState::canTeamJoin(uint32_t) const {
    if (!is_open()) return E_CanTeamJoin::Activity_boss_not_start;
    if (inTeam()) return E_CanTeamJoin::AlreadyInTeam;
    if (!isbattle()) return E_CanTeamJoin::NotEnoughTimes;
    if (inDebt()) return E_CanTeamJoin::NotEnoughFunds;
    return E_CanTeamJoin::OK;
}

void AllianceBossState::teamJoin(uint32_t teamId, Answer answered) {
    requestIf<cs_request_type::alliance_boss_team_join>(
        Verdict::of(canTeamJoin(teamId), E_CanTeamJoin::OK, teamJoinWords), {teamId}, std::move(answered));
}

void AllianceBossState::teamEscape(Answer answered) {
    // Sent without a check. team_ stays as it is until the leave push reaches updateTeamLeave, so
    // inTeam can still be true just after this call.
    request<cs_request_type::alliance_boss_team_escape>({}, std::move(answered));
}

AllianceBossState::E_CanTeamKick AllianceBossState::canTeamKick(uint32_t playerId) const {
    // Has to come first: isCaptain is also false without a team, which would give the wrong
    // reason, and the test of the member reads through team_.
    if (!team_) return E_CanTeamKick::NotInTeam;
    if (!isCaptain()) return E_CanTeamKick::NotCaptain;
    if (!team_->Exist(playerId)) return E_CanTeamKick::NotExist;
    return E_CanTeamKick::OK;
}

void AllianceBossState::teamKick(uint32_t playerId, Answer answered) {
    requestIf<cs_request_type::alliance_boss_team_kick>(
        Verdict::of(canTeamKick(playerId), E_CanTeamKick::OK, teamKickWords), {playerId}, std::move(answered));
}

AllianceBossState::E_CanTeamConvene AllianceBossState::canTeamConvene() const {
    if (!is_open()) return E_CanTeamConvene::Activity_boss_not_start;
    if (!team_) return E_CanTeamConvene::NotInTeam;
    if (!isCaptain()) return E_CanTeamConvene::NotCaptain;
    // Only a team of exactly maxMembers counts as full here.
    if (team_->members().size() == AllianceBossTeam::maxMembers) return E_CanTeamConvene::AlreadyMax;
    return E_CanTeamConvene::OK;
}

void AllianceBossState::teamConvene(Answer answered) {
    requestIf<cs_request_type::alliance_boss_team_convene>(
        Verdict::of(canTeamConvene(), E_CanTeamConvene::OK, teamConveneWords), {}, std::move(answered));
}

bool AllianceBossState::isOthersReady() const {
    if (!team_) return false;
    const uint32_t captain = team_->captainPlayerId();
    // The captain passes whatever his flag says; one other member who is not ready makes the whole
    // result false.
    return std::ranges::all_of(
        team_->members(), [captain](const auto& member) { return member.player_id == captain || member.is_ready; });
}

AllianceBossState::E_CanTeamBattleStart AllianceBossState::canTeamBattleStart() const {
    if (!team_) return E_CanTeamBattleStart::NotInTeam;
    if (!isCaptain()) return E_CanTeamBattleStart::NotCaptain;
    // With 3 needed, two members are refused as NotFull and three go on to the ready test, so a
    // team that is both too small and unready is told of its size.
    if (team_->members().size() < startBattleNeedMemberCnt()) return E_CanTeamBattleStart::NotFull;
    if (!isOthersReady()) return E_CanTeamBattleStart::NotReady;
    if (inDebt()) return E_CanTeamBattleStart::NotEnoughFunds;
    return E_CanTeamBattleStart::OK;
}

void AllianceBossState::teamBattleStart(Answer answered) {
    requestIf<cs_request_type::alliance_boss_team_start>(
        Verdict::of(canTeamBattleStart(), E_CanTeamBattleStart::OK, teamStartWords), {}, std::move(answered));
}

// The team and the boss side are tested separately because the boss side outlives the team: having
// one shows only that it was pushed at some time since login. The line-up itself is judged by the
// BattleArrays feature.
AllianceBossState::E_CanBattleStart AllianceBossState::canBattleStart(const cs_ba& lineUp) const {
    if (!team_) return E_CanBattleStart::NotInTeam;
    if (!remotePlayerInfo_) return E_CanBattleStart::NoRemotePlayerInfo;
    if (!ps_.feature<BattleArrays>().ValidBA(lineUp)) return E_CanBattleStart::InvalidBattleArray;
    return E_CanBattleStart::OK;
}

void AllianceBossState::battleStart(const cs_ba& lineUp, VerdictWith<cs_battle_field_info> answered) const {
    requestIf<cs_request_type::alliance_boss_battle_start>(
        Verdict::of(canBattleStart(lineUp), E_CanBattleStart::OK, bossBattleWords), lineUp, std::move(answered),
        commonWords);
}

AllianceBossState::E_CanReady AllianceBossState::canReady() const {
    if (!team_) return E_CanReady::noTeam;
    // Only a team in battle blocks the change; in any other status a member may still declare or
    // withdraw.
    if (team_->status() == cs_alliance_boss_team_status::battle) return E_CanReady::stateError;
    return E_CanReady::ok;
}

void AllianceBossState::ready(bool isReady, Answer answered) {
    // E_CanReady::ok is the last value of its enum, so the passing result has to be named and not
    // taken to be zero. The flag goes out as 1 or 0, and the member's own entry changes only with
    // a later team push.
    requestIf<cs_request_type::alliance_boss_team_ready>(Verdict::of(canReady(), E_CanReady::ok, teamStartWords),
                                                         {static_cast<uint8_t>(isReady ? 1 : 0)}, std::move(answered));
}

// The first push creates the team and later ones update the same object. The event follows the
// change, so listeners already read the new members.
void AllianceBossState::updateTeam(const cs_alliance_boss_team& record) {
    if (team_) {
        team_->updateMember(record);
    } else {
        team_ = std::make_unique<AllianceBossTeam>(record);
    }
    eventUpdateTeam.raise();
}

void AllianceBossState::updateRemoteInfo(const cs_battle_player_info& record) {
    // Each push replaces the whole boss side; nothing of the former one is merged in.
    remotePlayerInfo_ = record;
    eventUpdateRemoteInfo.raise();
}

void AllianceBossState::updateTeamLeave() {
    // Cleared before the event, so listeners already find inTeam false. remotePlayerInfo_ is left
    // alone.
    team_.reset();
    eventUpdateTeamLeave.raise();
}

}  // namespace legions
