// What the members and officers do with their alliance: posts, leaving and expelling, its rules, notice, flag and name.
#include <algorithm>

#include "base/text/unicode.h"
#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/world/bots.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Push = cs_s_push_type;

// Cast once here so that they compare directly with the rank a membership stores. The checks below
// take the smaller number as the higher rank, with the president lowest of all.
constexpr auto kPresident = static_cast<uint8_t>(E_g_alliance_rank::president);
constexpr auto kVicePresident = static_cast<uint8_t>(E_g_alliance_rank::vice_president);
constexpr auto kMember = static_cast<uint8_t>(E_g_alliance_rank::member);
/// How often a bot member may leave its alliance; bots in none look for one (joining.cpp).
constexpr double kWanderSeconds = 3 * 3600;

// Gives a reference into the world's own list, so it stands only until the alliance is dissolved.
// A player in no alliance is turned away with alliance_not_in.
ServerAlliance& ownAlliance(Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    require(alliance != nullptr, cs_error::alliance_not_in);
    return *alliance;
}

// Only for the alliance that ownAlliance gave for the same player: the membership is dereferenced
// without a look.
AllianceMembership& ownPlace(ServerAlliance& alliance, const Player& player) {
    return *alliance.membership(player.id());
}

// The rank's row in the rank table. A handler that reads a right from it, with 1 for granted,
// follows the table; those that compare with kPresident are fixed in code.
const g_alliance_rank& rightsOf(const AllianceMembership& member) {
    return g_alliance_rank_k.at(static_cast<E_g_alliance_rank>(member.rank));
}

// Searches the given alliance alone, so a member of another one is refused just like an unknown
// id. The reference points into the list of members and must not be used once that member is
// erased.
AllianceMembership& memberOf(ServerAlliance& alliance, uint32_t playerId) {
    AllianceMembership* member = alliance.membership(playerId);
    require(member != nullptr, cs_error::alliance_not_in);
    return *member;
}

// The static empty string gives an unknown id something to refer to that outlives the call.
const std::string& nameOf(World& world, uint32_t playerId) {
    static const std::string nobody;
    const Player* player = world.findPlayerById(playerId);
    return player ? player->state.player_info.name : nobody;
}

// Compares addresses, not guids. Once the list drops its pointer, the caller must treat its
// reference as gone.
void dissolve(World& world, const ServerAlliance& alliance) {
    std::erase_if(alliancesOf(world).list, [&](const auto& each) { return each.get() == &alliance; });
}

// A static inside a function is built at its first use, so an AllianceParting constructed during
// static initialisation finds the list ready, whatever the order of the source files.
std::vector<AllianceParting::Let>& partings() {
    static std::vector<AllianceParting::Let> lets;
    return lets;
}

}  // namespace

// Constructing the object is the whole registration: from then on partFromAlliance calls `let` at
// each parting.
AllianceParting::AllianceParting(Let let) {
    partings().push_back(let);
}

// The one way out for leaving, expelling and wandering bots alike. The player must be a member,
// since the search result is used unchecked. When he was the last, the alliance is dissolved on
// return, so a caller that can't rule this out has to look it up again.
void partFromAlliance(World& world, ServerAlliance& alliance, uint32_t playerId) {
    // The registered functions run first, while the membership is still in the list for them to
    // read.
    for (const AllianceParting::Let let : partings()) let(world, alliance, playerId);
    const auto found = std::ranges::find_if(alliance.members, [&](const auto& m) { return m.playerId == playerId; });
    // Built before the erase, which ends the entry that `found` points to.
    const cs_alliance_mb record = memberRecord(world, *found);
    alliance.members.erase(found);
    // Sent after the erase, so the list no longer holds the one who parted; he is told separately
    // below.
    pushToMembers<Push::alliance_mb_leave>(world, alliance, record);
    leaveMaze(world, alliance, playerId);
    if (Player* player = world.findPlayerById(playerId)) {
        player->push<Push::alliance_destroy>({});
        // The wait before joining again starts for the expelled as for those who leave by choice.
        // It is kept in the state and the same timer is sent.
        player->state.alliance_rejoin_timer =
            player->timer(globalCount(E_g_global_var::alliance_join_interval_seconds));
        player->push<Push::alliance_rejoin_timer>(player->state.alliance_rejoin_timer);
    }
    // Must stay last, as nothing may touch `alliance` after it.
    if (alliance.members.empty()) dissolve(world, alliance);
}

namespace {

/// Now and then a bot that is a plain member of a sizeable alliance of bots leaves it.
void wander(Player& bot) {
    ServerAlliance* alliance = allianceOf(bot);
    // The null test has to come first. With three members one may go and two stay; with two nobody
    // does. So wandering never empties an alliance, and the reference still serves for the log
    // entry below.
    if (!alliance || alliance->members.size() <= 2 || alliance->membership(bot.id())->rank != kMember) return;
    if (ledByAPlayer(bot.world(), *alliance)) return;
    partFromAlliance(bot.world(), *alliance, bot.id());
    addAllianceLog(bot.world(), *alliance, E_g_alliance_log_type::leave, {bot.state.player_info.name});
}

// Changes the rank before sending the update, so that the update carries the new one. It checks no
// rights: the callers do that beforehand.
void setRank(World& world, ServerAlliance& alliance, AllianceMembership& member, uint8_t rank) {
    member.rank = rank;
    pushMemberUpdate(world, alliance, member.playerId);
}

/// A president may leave only as the last member, which dissolves the alliance.
void leave(Player& player) {
    ServerAlliance& alliance = ownAlliance(player);
    // Ranks other than president pass at once. A president alone passes by the second half, while
    // one with a single other member is refused and has to transfer the office first.
    require(ownPlace(alliance, player).rank != kPresident || alliance.members.size() == 1, cs_error::alliance_rank_low);
    const std::string name = player.state.player_info.name;
    // Copied because the parting may dissolve the alliance, after which its info can't be read.
    const uint32_t guid = alliance.info.guid;
    partFromAlliance(player.world(), alliance, player.id());
    // Finds nothing if the last member has just left, and then there is no log to write to.
    if (ServerAlliance* still = findAlliance(player.world(), guid))
        addAllianceLog(player.world(), *still, E_g_alliance_log_type::leave, {name});
}

void transfer(Player& player, const cs_uint32& id) {
    ServerAlliance& alliance = ownAlliance(player);
    require(ownPlace(alliance, player).rank == kPresident, cs_error::alliance_not_chief);
    // Without this, a president naming himself would be promoted and then demoted by the two steps
    // below, leaving the alliance with no president.
    require(id.value != player.id());
    AllianceMembership& heir = memberOf(alliance, id.value);
    // The heir rises before the old president steps down, so the alliance is at no moment without
    // one. The old president becomes a plain member, not a vice-president.
    setRank(player.world(), alliance, heir, kPresident);
    setRank(player.world(), alliance, ownPlace(alliance, player), kMember);
    addAllianceLog(player.world(), alliance, E_g_alliance_log_type::transfer,
                   {player.state.player_info.name, nameOf(player.world(), id.value)});
}

void upgrade(Player& player, const cs_uint32& id) {
    ServerAlliance& alliance = ownAlliance(player);
    require(rightsOf(ownPlace(alliance, player)).set_rank == 1, cs_error::alliance_rank_low);
    AllianceMembership& member = memberOf(alliance, id.value);
    // Only a plain member can rise, so the president can't be turned into a vice-president by this
    // request.
    require(member.rank == kMember, cs_error::alliance_rank_not_enough);
    const auto vices = std::ranges::count_if(alliance.members, [](const auto& m) { return m.rank == kVicePresident; });
    // Counted before the promotion, hence the strict comparison: with a limit of 2, one serving
    // vice-president leaves room for another and two do not.
    require(vices < globalCount(E_g_global_var::alliance_vice_president_number), cs_error::alliance_rank_not_enough);
    setRank(player.world(), alliance, member, kVicePresident);
    addAllianceLog(player.world(), alliance, E_g_alliance_log_type::upgrade,
                   {player.state.player_info.name, nameOf(player.world(), id.value)});
}

void downgrade(Player& player, const cs_uint32& id) {
    ServerAlliance& alliance = ownAlliance(player);
    const AllianceMembership& own = ownPlace(alliance, player);
    require(rightsOf(own).set_rank == 1, cs_error::alliance_rank_low);
    AllianceMembership& member = memberOf(alliance, id.value);
    // The comparison is strict, so a vice-president whose rank had the set_rank right could still
    // demote neither another vice-president nor himself.
    require(member.rank == kVicePresident && own.rank < member.rank, cs_error::alliance_rank_low);
    setRank(player.world(), alliance, member, kMember);
    addAllianceLog(player.world(), alliance, E_g_alliance_log_type::downgrade,
                   {player.state.player_info.name, nameOf(player.world(), id.value)});
}

void kick(Player& player, const cs_uint32& id) {
    ServerAlliance& alliance = ownAlliance(player);
    const AllianceMembership& own = ownPlace(alliance, player);
    require(rightsOf(own).kick_member == 1, cs_error::alliance_rank_low);
    const AllianceMembership& member = memberOf(alliance, id.value);
    // Being strict, this also refuses expelling oneself. The one who expels therefore remains a
    // member, the alliance can't be emptied here, and the log entry after the parting still has an
    // alliance to go to.
    require(own.rank < member.rank, cs_error::alliance_rank_low);
    const std::string name = nameOf(player.world(), id.value);
    // Erases from the list that `own` and `member` refer into, so neither is read from here on.
    partFromAlliance(player.world(), alliance, id.value);
    addAllianceLog(player.world(), alliance, E_g_alliance_log_type::kick, {player.state.player_info.name, name});
}

// Sends the whole info rather than the changed field, so call it after the last assignment.
void tellTheInfo(World& world, const ServerAlliance& alliance) {
    pushToMembers<Push::alliance_info_update>(world, alliance, alliance.info);
}

// The checks all come before the first assignment, so a refused request leaves the earlier rules
// whole.
void setAdmission(Player& player, const cs_alliance_join_change& rules) {
    ServerAlliance& alliance = ownAlliance(player);
    require(rightsOf(ownPlace(alliance, player)).set_state == 1, cs_error::alliance_rank_low);
    // The settings' input stops at so many characters, whatever their width: as many are taken.
    require(utf16Length(rules.declaration) <=
                static_cast<int>(globalCount(E_g_global_var::alliance_set_manifesto_content_num_limit)),
            cs_error::alliance_declaration_error);
    requireShownDeclaration(rules.declaration);
    alliance.info.join_state = rules.join_state;
    alliance.info.need_player_level = rules.need_player_level;
    alliance.info.declaration = rules.declaration;
    tellTheInfo(player.world(), alliance);
}

void setNotice(Player& player, const cs_string_512& notice) {
    ServerAlliance& alliance = ownAlliance(player);
    require(rightsOf(ownPlace(alliance, player)).set_notice == 1, cs_error::alliance_not_chief);
    // Measured by countedWidth, not by UTF-16 length as the declaration is, so the two limits
    // don't count alike.
    require(countedWidth(notice.s) <=
            static_cast<int>(globalCount(E_g_global_var::alliance_set_notice_content_num_limit)));
    requireShowsSomething(notice.s);
    alliance.info.announcement = notice.s;
    // The time goes with the text: both are set before the members are told.
    alliance.info.desc_ts = player.now();
    tellTheInfo(player.world(), alliance);
}

void setFlag(Player& player, const cs_uint8& flag) {
    ServerAlliance& alliance = ownAlliance(player);
    require(rightsOf(ownPlace(alliance, player)).set_flag == 1, cs_error::alliance_rank_low);
    const g_alliance_flag* row = g_alliance_flag_k.find(flag.value);
    require(row != nullptr);
    // Paid before the flag changes, so a refusal in spend leaves the old flag up. A row with
    // res_num 0 costs nothing.
    if (row->res_num > 0) spend(player, {Goods::resource(static_cast<E_g_res_type>(row->res_type), row->res_num)});
    alliance.info.flag.id = flag.value;
    tellTheInfo(player.world(), alliance);
}

/// A vice-president takes over from a president who has been away past the deadline.
void replaceLeader(Player& player) {
    ServerAlliance& alliance = ownAlliance(player);
    require(ownPlace(alliance, player).rank == kVicePresident, cs_error::alliance_rank_not_enough);
    const AllianceMembership* president = alliance.president();
    require(president != nullptr);
    const Player* absent = player.world().findPlayerById(president->playerId);
    // The table gives days and the clock seconds: 3 days make 259200.
    const uint32_t deadline = globalCount(E_g_global_var::alliance_leader_deadline) * 86400;
    // A president who is online is never away, however old his offlineTs. One whom the world can't
    // find is judged by offlineTs alone. Exactly at the deadline he still keeps the office; it
    // takes a second more.
    const bool away = !(absent && absent->online()) && player.now() - president->offlineTs > deadline;
    require(away, cs_error::alliance_leader_offline_not_enough);
    // president() was taken as a const pointer, so the entry is fetched again by id to be changed.
    // Both steps only write ranks, and the list itself stays as it is.
    setRank(player.world(), alliance, *alliance.membership(president->playerId), kMember);
    setRank(player.world(), alliance, ownPlace(alliance, player), kPresident);
}

void rename(Player& player, const cs_string& name) {
    ServerAlliance& alliance = ownAlliance(player);
    require(ownPlace(alliance, player).rank == kPresident, cs_error::alliance_not_chief);
    // Comes before the payment, so a refused name costs no card. What the check returns, not the
    // raw input, is both stored and sent.
    const cs_string taken{requireFreeAllianceName(player.world(), name.s)};
    // A card id of 0 in the global table makes renaming free.
    if (const uint32_t card = globalCount(E_g_global_var::change_alliance_name_card_item_id); card != 0)
        spend(player, {Goods::item(card, 1)});
    alliance.info.name = taken.s;
    pushToMembers<Push::alliance_change_name>(player.world(), alliance, taken);
}

// Constructing this static object sets up the rest: it ties each request to its handler and has
// each seeded bot try wander at the interval above.
const Feature management("alliance management", [](Feature& feature) {
    feature.seedBot([](Player& bot) { actEvery(bot, kWanderSeconds, wander); });
    feature.serve<Request::alliance_leave>(leave, E_g_function::alliance);
    feature.serve<Request::alliance_transfer>(transfer, E_g_function::alliance);
    feature.serve<Request::alliance_upgrade>(upgrade, E_g_function::alliance);
    feature.serve<Request::alliance_downgrade>(downgrade, E_g_function::alliance);
    feature.serve<Request::alliance_kick>(kick, E_g_function::alliance);
    feature.serve<Request::alliance_can_join>(setAdmission, E_g_function::alliance);
    feature.serve<Request::alliance_chg_desc>(setNotice, E_g_function::alliance);
    feature.serve<Request::alliance_chg_flag_icon>(setFlag, E_g_function::alliance);
    feature.serve<Request::alliance_replace_leader>(replaceLeader, E_g_function::alliance);
    feature.serve<Request::alliacne_chg_name>(rename, E_g_function::alliance);
});

}  // namespace
}  // namespace legions::localserver
