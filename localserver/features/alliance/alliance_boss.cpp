// The alliance's bosses: the two hour-long openings of a day, and the teams that members gather in them.

#include "localserver/features/alliance/alliance_boss.h"

#include <algorithm>
#include <cstdlib>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/identity.h"
#include "localserver/features/player/progress.h"
#include "localserver/world/calendar.h"
#include "protocol/codec/streams.h"
#include "protocol/messages/social.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Status = cs_alliance_boss_team_status;

/// Once set, the openings stay for a day.
constexpr uint32_t kSettingCooldownSeconds = 24 * 3600;
// With minutes up to 59, the latest legal opening is 22:59, which ends at 23:59, so a chosen
// opening does not run past midnight.
constexpr int kLatestOpeningHour = 22;
constexpr uint32_t kOpeningSeconds = 3600;

void addToRecord(World&, ServerAlliance& alliance, cs_alliance& record) {
    record.boss_open_time = bossesOf(alliance).openTime;
}
const AllianceRecordPart bossRecord(addToRecord);

// The hour counts from its first second and excludes its last: for an opening at 12:00, 12:59:59
// gives 3599 and is open, 13:00:00 gives 3600 and is closed.
bool opens(World& world, int hour, int minute) {
    const std::optional<uint32_t> last = lastTime(world, {.hour = hour, .minute = minute}, world.now());
    if (!last) return false;
    return world.now() - *last < kOpeningSeconds;
}

// Copies the player's card as it is at joining. The copy is not kept up to date in the stored
// team; toldAs replaces it whenever the team is sent out.
cs_alliance_boss_team_member recordOf(const Player& player) {
    return {.player_id = player.id(), .player = player.state.player_info};
}

// The table holds a signed value, so a negative setting would come out as a huge count.
uint32_t globalCount(E_g_global_var var) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

// A limit of 0 means no limit. With a limit of 2, a player who has fought 0 or 1 battles today
// passes and one who has fought 2 is refused. The counter rises in finishBattle, so gathering in a
// team uses up nothing.
void requireBattlesLeft(Player& player) {
    const uint32_t limit = globalCount(E_g_global_var::alliance_boss_max_challenge);
    require(limit == 0 || countersToday(player).alliance_boss_times < limit);
}

/// A team as it is told: its members under their names as they are now, joined before a rename.
cs_alliance_boss_team toldAs(const World& world, cs_alliance_boss_team team) {
    // The team came in by value, so the new names go into the copy being told and the stored
    // record stays as it was.
    for (cs_alliance_boss_team_member& member : team.members) member.player = shownAsNow(world, member.player);
    return team;
}

/// A member renamed while in a team: its members see him under his new name.
void retellTeam(World& world, Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    // A player without an alliance or a team has nobody to tell, and the change passes silently.
    if (const cs_alliance_boss_team* team = alliance ? bossTeamOf(bossesOf(*alliance), player.id()) : nullptr)
        pushBossTeam(world, *team);
}
const CardRetelling teams(retellTeam);

cs_alliance_boss_team_list listTeams(Player& player, const cs_uint8& type) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    // Checked before the bots are called, so that keepBotTeams is not asked to gather for a boss
    // type the table does not know.
    require(g_alliance_boss_type_k.contains(type.value));
    require(isBossOpen(player.world(), alliance), cs_error::function_not_open);
    // Comes before the loop because it may add teams to the very vector the loop walks; done
    // inside, it could invalidate the iteration.
    keepBotTeams(player.world(), alliance, type.value);
    cs_alliance_boss_team_list list;
    // Teams past the gathering stage are left out, since joinTeam would refuse them. A full team
    // that still waits is listed.
    for (const cs_alliance_boss_team& team : bossesOf(alliance).teams)
        if (team.boss_type == type.value && team.status == Status::wait) list.l.push_back(toldAs(player.world(), team));
    return list;
}

/// The first member is the captain. The team comes to him before the answer, so that its window finds it.
void createTeam(Player& player, const cs_uint8& type) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    const g_alliance_boss_type* row = g_alliance_boss_type_k.find(type.value);
    require(row != nullptr);
    require(isBossOpen(player.world(), alliance), cs_error::function_not_open);
    AllianceBosses& bosses = bossesOf(alliance);
    // A player belongs to one team at a time: bossTeamOf returns the first that holds him, so a
    // second would never be found. A finished team counts too for as long as he is on its member
    // list.
    require(bossTeamOf(bosses, player.id()) == nullptr, cs_error::alliance_boss_team_already_in);
    require(player.state.player_info.level >= row->need_player_level, cs_error::alliance_boss_not_enough_player_level);
    requireBattlesLeft(player);
    // Ids count up from 1 and are not handed out again when a team goes, so a late request or a
    // delayed battle step cannot hit a newer team by its old id. Adding to the vector may move the
    // other teams, so pointers to them taken earlier no longer hold.
    cs_alliance_boss_team& team = bosses.teams.emplace_back(cs_alliance_boss_team{.alliance_id = alliance.info.guid,
                                                                                  .team_id = ++bosses.lastTeamId,
                                                                                  .boss_type = type.value,
                                                                                  .members = {recordOf(player)}});
    pushBossTeam(player.world(), team);
    // Takes the id rather than the reference, which would not survive a change to the list of
    // teams.
    gatherBotsFor(player.world(), alliance, team.team_id);
}

void joinTeam(Player& player, const cs_uint32& teamId) {
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    require(isBossOpen(player.world(), alliance), cs_error::function_not_open);
    AllianceBosses& bosses = bossesOf(alliance);
    require(bossTeamOf(bosses, player.id()) == nullptr, cs_error::alliance_boss_team_already_in);
    cs_alliance_boss_team* team = findBossTeam(bosses, teamId.value);
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    // Status and size are both checked here because joinBossTeam adds the member without checking
    // anything.
    require(team->status == Status::wait, cs_error::alliance_boss_team_is_ready);
    require(team->members.size() < kBossTeamMax, cs_error::alliance_boss_team_already_max);
    // The level needed depends on the boss of the team found, not on anything the request says, so
    // it can be read only once the team is known.
    const g_alliance_boss_type& row = g_alliance_boss_type_k.at(team->boss_type);
    require(player.state.player_info.level >= row.need_player_level, cs_error::alliance_boss_not_enough_player_level);
    requireBattlesLeft(player);
    joinBossTeam(player.world(), *team, player);
}

/// The captain of a gathering team dissolves it; anyone else, and anyone once the battles are over, leaves alone.
void escape(World& world, AllianceBosses& bosses, cs_alliance_boss_team& team, uint32_t playerId) {
    // The captain is whoever stands first in the member list; no separate field marks him.
    const bool dissolves = team.status == Status::wait && team.members.front().player_id == playerId;
    // When the captain leaves a team that is past gathering, the others stay and the next member
    // moves to the front, becoming captain.
    if (!dissolves) return leaveBossTeam(world, bosses, team.team_id, playerId);
    const uint32_t teamId = team.team_id;
    // The ids are copied first because each leaveBossTeam erases from the member list, and the
    // last one erases the team itself, leaving the reference dangling.
    std::vector<uint32_t> ids;
    for (const cs_alliance_boss_team_member& member : team.members) ids.push_back(member.player_id);
    // With members A, B and C, A goes first and B and C are sent a team of two, then B goes and C
    // is sent a team of one, then C goes and the team is erased. Each gets his own leave push.
    for (const uint32_t id : ids) leaveBossTeam(world, bosses, teamId, id);
}

// Neither an opening nor a status is asked for, so a member can still leave after the hour has
// ended or while the team fights.
void escapeTeam(Player& player) {
    AllianceBosses& bosses = bossesOf(requireAlliance(player));
    cs_alliance_boss_team* team = bossTeamOf(bosses, player.id());
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    escape(player.world(), bosses, *team, player.id());
}

/// One who leaves the alliance escapes his team as he would by its button: none is left waiting for a captain who
/// has gone, nor holds one who is no member.
void leaveTeamOnParting(World& world, ServerAlliance& alliance, uint32_t playerId) {
    AllianceBosses& bosses = bossesOf(alliance);
    // Having no team is no error here, unlike in escapeTeam, since most partings need not involve
    // one.
    if (cs_alliance_boss_team* team = bossTeamOf(bosses, playerId)) escape(world, bosses, *team, playerId);
}
const AllianceParting bossTeamParting(leaveTeamOnParting);

void kickMember(Player& player, const cs_alliance_boss_team_kick& kick) {
    ServerAlliance& alliance = requireAlliance(player);
    AllianceBosses& bosses = bossesOf(alliance);
    cs_alliance_boss_team* team = bossTeamOf(bosses, player.id());
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    require(team->members.front().player_id == player.id());
    // The captain cannot kick himself; his way out is escape, which dissolves a gathering team
    // instead of passing it on.
    require(kick.player_id != player.id() && memberOf(*team, kick.player_id) != nullptr);
    require(team->status == Status::wait, cs_error::alliance_boss_battle);
    leaveBossTeam(player.world(), bosses, team->team_id, kick.player_id);
}

/// The captain calls the alliance to his team.
void convene(Player& player) {
    ServerAlliance& alliance = requireAlliance(player);
    // Whoever follows the link goes through joinTeam, which demands an opening as well, so a call
    // outside one would lead nowhere.
    require(isBossOpen(player.world(), alliance), cs_error::function_not_open);
    cs_alliance_boss_team* team = bossTeamOf(bossesOf(alliance), player.id());
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    require(team->members.front().player_id == player.id());
    require(team->members.size() < kBossTeamMax, cs_error::alliance_boss_team_already_max);
    callToArms(player.world(), alliance, *team, player);
}

/// The captain, once enough members have joined and all but him are ready.
void startTeam(Player& player) {
    // The opening is not checked, so a team gathered within the hour can still be started after
    // it.
    ServerAlliance& alliance = requireAlliance(player);
    requireFunds(alliance);
    cs_alliance_boss_team* team = bossTeamOf(bossesOf(alliance), player.id());
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    require(team->members.front().player_id == player.id());
    require(team->status == Status::wait, cs_error::alliance_boss_team_is_ready);
    if (const std::optional<cs_error> refusal = startRefusal(*team)) refuse(*refusal);
    // The id is handed on because the battles begin after a wait, by which time the team may have
    // moved or gone and has to be looked up again.
    startBossBattles(player.world(), alliance, team->team_id);
}

/// Not while the team fights; every member sees the change.
void declareReady(Player& player, const cs_uint8& ready) {
    ServerAlliance& alliance = requireAlliance(player);
    cs_alliance_boss_team* team = bossTeamOf(bossesOf(alliance), player.id());
    require(team != nullptr, cs_error::alliance_boss_team_not_exist);
    require(team->status != Status::battle, cs_error::alliance_boss_battle);
    // Needs no null check: bossTeamOf found this team by the same memberOf search. Any nonzero
    // value is stored as 1.
    memberOf(*team, player.id())->is_ready = ready.value != 0 ? 1 : 0;
    pushBossTeam(player.world(), *team);
    // Called after the push, so the members see the readiness before any start that follows from
    // it.
    startIfABotLeads(player.world(), alliance, team->team_id);
}

bool isLegalOpening(uint8_t hour, uint8_t minute) {
    return hour <= kLatestOpeningHour && minute <= 59;
}

/// By a post with the right, once a day, to two times an hour apart or more; every member hears of them.
void setOpenTime(Player& player, const cs_alliance_boss_open_time& time) {
    ServerAlliance& alliance = requireAlliance(player);
    const AllianceMembership* membership = alliance.membership(player.id());
    require(g_alliance_rank_k.at(static_cast<E_g_alliance_rank>(membership->rank)).update_boss_time == 1,
            cs_error::alliance_not_chief);
    cs_alliance_boss_open_time_state& held = bossesOf(alliance).openTime;
    // The wait runs from the last change, not from midnight: a timer set at second T with 86400
    // seconds allows the next change from T + 86400.
    require(held.update_timer.ts + held.update_timer.dur <= player.now(), cs_error::alliance_boss_today_already_set_up);
    require(isLegalOpening(time.time_hour1, time.time_minute1) && isLegalOpening(time.time_hour2, time.time_minute2));
    // The gap is in minutes and may be negative before abs. 12:30 and 13:10 give -60 + 20 = -40,
    // so 40, and are refused; 12:30 and 13:30 give 60 and pass. An hour's gap keeps the two
    // openings from overlapping.
    require(std::abs((time.time_hour1 - time.time_hour2) * 60 + time.time_minute1 - time.time_minute2) >= 60);
    // Writes through a reference into the alliance's own data, so isBossOpen goes by the new times
    // from its next call, and the push below sends the new state.
    held = {.time_hour1 = time.time_hour1,
            .time_hour2 = time.time_hour2,
            .time_minute1 = time.time_minute1,
            .time_minute2 = time.time_minute2,
            .update_timer = player.timer(kSettingCooldownSeconds)};
    pushToMembers<Push::updata_alliance_boss_open_time>(player.world(), alliance, held);
}

/// A player who logs in again while in a team finds it in his snapshot.
void carryTeam(Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    cs_alliance_boss_team* team = alliance ? bossTeamOf(bossesOf(*alliance), player.id()) : nullptr;
    // An empty team is written when he has none, so that one left in his state from an earlier
    // session does not show up again.
    player.state.alliance_boss_team = team ? toldAs(player.world(), *team) : cs_alliance_boss_team{};
}

const Feature bosses("alliance bosses", [](Feature& feature) {
    feature.beforeLogin(carryTeam);
    feature.serve<Request::alliance_boss_team_list>(listTeams, E_g_function::alliance);
    feature.serve<Request::alliance_boss_team_create>(createTeam, E_g_function::alliance);
    feature.serve<Request::alliance_boss_team_join>(joinTeam);
    feature.serve<Request::alliance_boss_team_escape>(escapeTeam, E_g_function::alliance);
    feature.serve<Request::alliance_boss_team_kick>(kickMember, E_g_function::alliance);
    feature.serve<Request::alliance_boss_team_convene>(convene, E_g_function::alliance);
    feature.serve<Request::alliance_boss_team_start>(startTeam, E_g_function::alliance);
    feature.serve<Request::alliance_boss_team_ready>(declareReady, E_g_function::alliance);
    feature.serve<Request::request_update_boss_open_time>(setOpenTime, E_g_function::alliance);
});

}  // namespace

// Hands out the stored object itself, so what a caller changes through the reference is changed
// for the alliance.
AllianceBosses& bossesOf(ServerAlliance& alliance) {
    return alliance.data<AllianceBosses>();
}

cs_alliance_boss_open_time_state& bossOpenTimeOf(ServerAlliance& alliance) {
    return bossesOf(alliance).openTime;
}

bool isBossOpen(World& world, ServerAlliance& alliance) {
    const cs_alliance_boss_open_time_state& time = bossesOf(alliance).openTime;
    return opens(world, time.time_hour1, time.time_minute1) || opens(world, time.time_hour2, time.time_minute2);
}

// The pointer leads into the vector of teams and holds until a team is added or erased. Keep the
// team's id across such a change and look it up again with findBossTeam.
cs_alliance_boss_team* bossTeamOf(AllianceBosses& bosses, uint32_t playerId) {
    for (cs_alliance_boss_team& team : bosses.teams)
        if (memberOf(team, playerId)) return &team;
    return nullptr;
}

cs_alliance_boss_team* findBossTeam(AllianceBosses& bosses, uint32_t teamId) {
    const auto found = std::ranges::find(bosses.teams, teamId, &cs_alliance_boss_team::team_id);
    return found == bosses.teams.end() ? nullptr : &*found;
}

std::optional<cs_error> startRefusal(const cs_alliance_boss_team& team) {
    // The captain counts towards the number needed. Size is tested before readiness, so a team
    // failing both is told of its size.
    if (team.members.size() < globalCount(E_g_global_var::alliance_boss_start_need_member_cnt))
        return cs_error::alliance_boss_team_not_player_sum;
    // Starts at the second member, since the captain's readiness is shown by his starting. The
    // team must have at least one member, which holds because leaveBossTeam erases emptied teams.
    // For a captain alone the range is empty and passes.
    if (!std::all_of(team.members.begin() + 1, team.members.end(), [](const auto& m) { return m.is_ready != 0; }))
        return cs_error::alliance_boss_team_no_ready;
    return std::nullopt;
}

cs_alliance_boss_team_member* memberOf(cs_alliance_boss_team& team, uint32_t playerId) {
    const auto found = std::ranges::find(team.members, playerId, &cs_alliance_boss_team_member::player_id);
    return found == team.members.end() ? nullptr : &*found;
}

void pushBossTeam(World& world, const cs_alliance_boss_team& team) {
    // The names are refreshed once and the same copy goes to each member. Those offline are
    // skipped and get the team from carryTeam when they log in.
    const cs_alliance_boss_team told = toldAs(world, team);
    for (const cs_alliance_boss_team_member& member : team.members) {
        if (Player* player = world.findPlayerById(member.player_id); player && player->online())
            player->push<Push::alliance_boss_team_update>(told);
    }
}

void leaveBossTeam(World& world, AllianceBosses& bosses, uint32_t teamId, uint32_t playerId) {
    cs_alliance_boss_team* team = findBossTeam(bosses, teamId);
    if (!team) return;
    // Later members move up, so removing the first hands the captaincy to the next. The callers
    // here check membership beforehand, as the leave push below goes out whether or not anyone was
    // removed.
    std::erase_if(team->members, [&](const auto& member) { return member.player_id == playerId; });
    if (Player* player = world.findPlayerById(playerId); player && player->online())
        player->push<Push::alliance_boss_team_leave>();
    if (team->members.empty()) {
        // The team pointer is invalid after this, so nothing may use it from here on. The match is
        // by id because the pointer gives no guarantee while elements shift.
        std::erase_if(bosses.teams, [&](const auto& held) { return held.team_id == teamId; });
    } else {
        pushBossTeam(world, *team);
    }
}

void callToArms(World& world, ServerAlliance& alliance, const cs_alliance_boss_team& team, const Player& captain) {
    Bytes link = codec::encode(cs_uint32_double{.value1 = team.team_id, .value2 = team.boss_type});
    // The link is one byte of link type followed by the encoded pair of team id and boss type, so
    // the type byte has to go in front after encoding.
    link.insert(link.begin(), static_cast<uint8_t>(cs_chat_link_type::union_boss));
    const cs_chat_msg msg{.msg_type = cs_chat_msg_type::text,
                          .param = static_cast<uint32_t>(cs_groupchat_channel::union_),
                          .link_obj = std::move(link)};
    pushToMembers<Push::groupchat_msg>(world, alliance,
                                       {.msg = msg, .sender = captain.state.player_info, .timestamp = world.now()});
}

void joinBossTeam(World& world, cs_alliance_boss_team& team, const Player& member) {
    // Growing the list may move its members, so a pointer from memberOf taken before this no
    // longer holds. Room, status and level are for the caller to check.
    team.members.push_back(recordOf(member));
    pushBossTeam(world, team);
}

}  // namespace legions::localserver
