// The world's alliances: what they are, who belongs to them, and the ones the server starts with.
#include "localserver/features/alliance/alliance.h"

#include <algorithm>
#include <array>

#include "base/text/names.h"
#include "base/text/unicode.h"
#include "localserver/feature.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/identity.h"
#include "localserver/world/bots.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;

// The ranks are cast once here because `AllianceMembership::rank` is a plain byte, and every
// comparison and enrolment in these functions uses that byte.
constexpr auto kPresident = static_cast<uint8_t>(E_g_alliance_rank::president);
constexpr auto kMember = static_cast<uint8_t>(E_g_alliance_rank::member);

/// The alliances of bots that the world starts with: three pages of six with the veteran's own.
struct Founding {
    const char* name;
    uint8_t level;
    cs_to_join joinState;
    uint8_t needLevel = 0;
    /// 0: room for thirty.
    uint8_t memberMax = 0;
};
// Each row is read by position: name, level, join state, then the level asked of a newcomer and
// the room. Iron Banner has room for 2 and is given two bots, so it starts full as long as the
// bots last.
constexpr std::array<Founding, 12> kFoundings = {{
    {"Order of the Crane", 6, cs_to_join::can_join},
    {"Pine Wardens", 5, cs_to_join::need_request},
    {"River Lanterns", 5, cs_to_join::need_request},
    {"Iron Banner", 7, cs_to_join::can_join, 0, 2},
    {"Silent Gate", 4, cs_to_join::cannot_join},
    {"Summit Guard", 8, cs_to_join::can_join, 60},
    {"青龙会", 3, cs_to_join::can_join},
    {"Amber Shields", 3, cs_to_join::can_join},
    {"Misty Reeds", 2, cs_to_join::can_join},
    {"Golden Oxen", 2, cs_to_join::can_join},
    {"Wild Sparrows", 1, cs_to_join::can_join},
    {"Cold Moon", 1, cs_to_join::can_join},
}};
constexpr uint8_t kRoomForThirty = 30;
// The first of the two becomes president, the second a plain member. Twelve alliances therefore
// take up to 24 bots.
constexpr int kBotsEach = 2;
/// The alliance whose president has been away past the deadline.
constexpr size_t kAbsentPresident = 7;
constexpr size_t kVeteransFollowing = 20;
constexpr size_t kVeteransRequests = 3;
// Twenty followers fill this exactly: 20 lines of joining and, with every other one giving, 10 of
// donations.
constexpr size_t kVeteransLogLines = 30;
/// How the veteran's followers came: one every few hours, each giver donating a while after he came.
constexpr uint32_t kHoursBetweenFollowers = 5;
// Kept shorter than the gap between followers, so that a gift falls before the next arrival and
// the log stays in the order of its times.
constexpr uint32_t kHoursToTheirGifts = 2;

// The table counts the deadline in days: 3 would give 259200 seconds.
uint32_t leaderDeadlineSeconds() {
    return globalCount(E_g_global_var::alliance_leader_deadline) * 86400;
}

// A static inside the function is made on its first use. The `AllianceRecordPart` objects register
// from other files before `main`, in no fixed order between files, and a plain global vector might
// not exist yet when the first of them does.
std::vector<AllianceRecordPart::Fill>& recordParts() {
    static std::vector<AllianceRecordPart::Fill> parts;
    return parts;
}

bool inNoAlliance(const Player& player) {
    return allianceOf(player) == nullptr;
}

/// Bots in no alliance, in the order of the population.
std::vector<Player*> freeBots(World& world) {
    std::vector<Player*> free;
    for (Player* bot : world.bots())
        if (inNoAlliance(*bot)) free.push_back(bot);
    return free;
}

// Appends without looking for an earlier membership, so callers pass only players who are in no
// alliance. The newcomer is then `members.back()`, which callers use to fill in his figures, and
// which `fullestOfBots` and `recruitFollowers` take for the latest comer.
void enrol(ServerAlliance& alliance, Player& player, uint8_t rank, uint32_t offlineTs) {
    alliance.members.push_back({.playerId = player.id(), .rank = rank, .offlineTs = offlineTs});
}

// The free bots are listed once and `next` runs through them across all the alliances, so none is
// enrolled twice. If they run out, the remaining alliances are still founded, with fewer members
// or none.
void foundBotAlliances(World& world) {
    const std::vector<Player*> bots = freeBots(world);
    size_t next = 0;
    for (size_t place = 0; place < kFoundings.size(); ++place) {
        const Founding& founding = kFoundings[place];
        ServerAlliance& alliance =
            foundAlliance(world, {.name = founding.name,
                                  .declaration = fmt::format("{} welcomes every commander.", founding.name),
                                  .member_max = founding.memberMax ? founding.memberMax : kRoomForThirty,
                                  .level = founding.level,
                                  .join_state = founding.joinState,
                                  .need_player_level = founding.needLevel,
                                  .funds = 1000 * founding.level});
        for (int each = 0; each < kBotsEach && next < bots.size(); ++each, ++next) {
            Player& bot = *bots[next];
            // The absent president was last seen an hour past the deadline, so he counts as
            // overdue from the start. Everybody else was last seen between a minute and a day ago.
            const uint32_t away = place == kAbsentPresident && each == 0
                                      ? leaderDeadlineSeconds() + 3600
                                      : static_cast<uint32_t>(botOf(bot).random.range(60, 86400));
            enrol(alliance, bot, each == 0 ? kPresident : kMember, world.now() - away);
            AllianceMembership& member = alliance.members.back();
            member.contribution = static_cast<uint32_t>(botOf(bot).random.range(0, 5000));
            member.active = static_cast<uint32_t>(botOf(bot).random.range(0, 900));
            // The remainder keeps today's figure below 60 and never above the whole: 130 gives 10,
            // and 45 gives 45.
            member.todayActive = member.active % 60;
        }
    }
}

cs_alliance_log logLine(World& world, E_g_alliance_log_type type, std::vector<std::string> strings) {
    // Pads a short list with empty strings, so that the six reads below are in range; anything
    // past the sixth is dropped.
    strings.resize(6);
    return {.type = static_cast<uint8_t>(type),
            .str1 = strings[0],
            .str2 = strings[1],
            .str3 = strings[2],
            .str4 = strings[3],
            .str5 = strings[4],
            .str6 = strings[5],
            .ts = world.now()};
}

/// Whoever logs in as a member learns of his alliance.
void tellTheAlliance(Player& player) {
    if (ServerAlliance* alliance = allianceOf(player)) {
        // The whole record goes out before the time is cleared, so it still carries when he was
        // last seen. The update after it carries 0, to him and to the other members online.
        player.push<Push::alliance_init>(allianceRecord(player.world(), *alliance));
        if (AllianceMembership* own = alliance->membership(player.id())) own->offlineTs = 0;
        pushMemberUpdate(player.world(), *alliance, player.id());
    }
}

void noteTheLeaving(Player& player) {
    if (ServerAlliance* alliance = allianceOf(player)) {
        // The time is set before the push, because the record sent is built from the membership as
        // it stands at that moment.
        if (AllianceMembership* own = alliance->membership(player.id())) own->offlineTs = player.now();
        pushMemberUpdate(player.world(), *alliance, player.id());
    }
}

/// A member renamed, risen a level or grown stronger: every page of his alliance that lists him shows him anew.
void retellMember(World& world, Player& player) {
    if (const ServerAlliance* alliance = allianceOf(player)) pushMemberUpdate(world, *alliance, player.id());
}
const CardRetelling members(retellMember);

const Feature alliances("alliance", [](Feature& feature) {
    feature.atStart(foundBotAlliances);
    feature.afterLogin(tellTheAlliance);
    feature.afterLogout(noteTheLeaving);
});

/// The log as it grew over the days before the world began, while the alliance still took anyone: the followers came
/// one after another, and every other one donated some hours later. The general, who has done nothing yet, is in none
/// of its lines.
void writeVeteransLog(World& world, ServerAlliance& alliance, const std::vector<Player*>& followers) {
    using Type = E_g_alliance_log_type;
    std::vector<cs_alliance_log> lines;
    const auto count = static_cast<uint32_t>(followers.size());
    for (uint32_t each = 0; each < count && lines.size() < kVeteransLogLines; ++each) {
        const std::string& name = followers[each]->state.player_info.name;
        // Counted back from now, the first follower being the oldest: of twenty, the first came
        // 100 hours ago and the last 5. As `count - each` is at least 1, neither an arrival nor
        // the gift two hours after it lies in the future.
        const uint32_t came = world.now() - (count - each) * kHoursBetweenFollowers * 3600;
        // `logLine` stamps the present moment, so the time is overwritten through the reference
        // that `emplace_back` returns.
        lines.emplace_back(logLine(world, Type::join, {name})).ts = came;
        // The limit is checked again because the line of joining just added may have been the last
        // that fits.
        if (each % 2 == 0 && lines.size() < kVeteransLogLines) {
            lines.emplace_back(logLine(world, Type::donation, {name, "2"})).ts = came + kHoursToTheirGifts * 3600;
        }
    }
    // Made in the order of their times, oldest first, as the log keeps them.
    alliance.logs.insert(alliance.logs.end(), lines.begin(), lines.end());
}

}  // namespace

// False also for an alliance without a president, or one whose president's id finds no player in
// the world.
bool ledByAPlayer(World& world, const ServerAlliance& alliance) {
    const AllianceMembership* president = alliance.president();
    const Player* head = president ? world.findPlayerById(president->playerId) : nullptr;
    return head && !head->isBot();
}

namespace {

/// The alliance of bots with the most members, of those that can spare a plain member and keep two.
ServerAlliance* fullestOfBots(World& world) {
    ServerAlliance* fullest = nullptr;
    for (const auto& alliance : alliancesOf(world).list) {
        // More than two members means at least two remain after one goes. Only the last in the
        // list is looked at, since he is the one `recruitFollowers` takes.
        const bool spares = alliance->members.size() > 2 && alliance->members.back().rank == kMember;
        // The strict comparison leaves a tie with the alliance founded first. With none that can
        // spare anyone the result is null, which ends the recruiting.
        if (spares && !ledByAPlayer(world, *alliance) &&
            (!fullest || alliance->members.size() > fullest->members.size()))
            fullest = alliance.get();
    }
    return fullest;
}

/// The bots who follow a player's new alliance: those in no alliance, then, while they are too few, the latest comer of
/// the fullest alliance of bots. The bots join alliances in their first minutes and wander off over the hours, so the
/// free ones alone may be a handful at the hour of a first login.
std::vector<Player*> recruitFollowers(World& world, size_t wanted) {
    std::vector<Player*> followers = freeBots(world);
    if (followers.size() > wanted) followers.resize(wanted);
    while (followers.size() < wanted) {
        ServerAlliance* fullest = fullestOfBots(world);
        if (!fullest) break;
        // Looked up before the parting, since afterwards the last place in the list belongs to
        // somebody else.
        Player* bot = world.findPlayerById(fullest->members.back().playerId);
        // The alliance keeps at least two members, so it is not dissolved here and `fullest` can
        // still take the log line below.
        partFromAlliance(world, *fullest, fullest->members.back().playerId);
        // An id without a player is removed but not counted as a follower, and the search goes on
        // with the next.
        if (!bot) continue;
        addAllianceLog(world, *fullest, E_g_alliance_log_type::leave, {bot->state.player_info.name});
        followers.push_back(bot);
    }
    return followers;
}

}  // namespace

void presideOverAlliance(Player& veteran) {
    World& world = veteran.world();
    if (allianceOf(veteran)) return;
    ServerAlliance& alliance =
        foundAlliance(world, {.name = "Jade Vanguard",
                              .announcement = "Donate every day, and help each other's wishes.",
                              .declaration = "Veterans of every war. We answer requests within a day.",
                              .desc_ts = world.now(),
                              .member_max = kRoomForThirty,
                              .level = 5,
                              .join_state = cs_to_join::need_request,
                              .funds = 12000});
    enrol(alliance, veteran, kPresident, world.now());
    // The president and his followers hold what a bid for a city needs.
    const size_t bidders = globalCount(E_g_global_var::alliance_battle_bid_need_member_num);
    // The president is one of the bidders himself, so one fewer is recruited: a bid that needs 30
    // asks for 29 followers, one that needs 10 still gets 20. The test for 0 keeps the unsigned
    // subtraction from wrapping to a huge number.
    const std::vector<Player*> followers =
        recruitFollowers(world, std::max(kVeteransFollowing, bidders > 0 ? bidders - 1 : 0));
    for (size_t each = 0; each < followers.size(); ++each) {
        // Figures that differ from row to row: the first follower was last seen 1 hour ago with
        // contribution 100 and activity 111, the twentieth 20 hours ago with 2000 and 814.
        enrol(alliance, *followers[each], kMember, world.now() - 3600 * static_cast<uint32_t>(each + 1));
        alliance.members.back().contribution = 100 * static_cast<uint32_t>(each + 1);
        alliance.members.back().active = 37 * static_cast<uint32_t>(each + 3);
    }
    // Listed afresh after the enrolment, so that no follower also asks to join. If recruiting used
    // up the free bots, there are fewer requests or none.
    const std::vector<Player*> askers = freeBots(world);
    for (size_t each = 0; each < askers.size() && each < kVeteransRequests; ++each)
        alliance.requests.push_back({.guid = static_cast<uint32_t>(world.newGuid()),
                                     .player_id = askers[each]->state.player_info,
                                     .ts = world.now()});
    writeVeteransLog(world, alliance, followers);
}

std::vector<uint32_t> ServerAlliance::memberIds() const {
    std::vector<uint32_t> ids;
    for (const AllianceMembership& member : members) ids.push_back(member.playerId);
    return ids;
}

// The pointer leads into the `members` vector, so it must not be kept across anything that adds or
// removes a member.
AllianceMembership* ServerAlliance::membership(uint32_t playerId) {
    const auto found =
        std::ranges::find_if(members, [playerId](const AllianceMembership& m) { return m.playerId == playerId; });
    return found == members.end() ? nullptr : &*found;
}

const AllianceMembership* ServerAlliance::president() const {
    const auto found = std::ranges::find_if(members, [](const AllianceMembership& m) { return m.rank == kPresident; });
    return found == members.end() ? nullptr : &*found;
}

Alliances::Kept Alliances::kept() const {
    Kept kept{.lastGuid = lastGuid};
    // The address serves as a key that `putBack` compares and does not follow, since the alliance
    // may be gone by then. The copy beside it holds the contents.
    for (const auto& alliance : list) kept.list.emplace_back(alliance.get(), *alliance);
    return kept;
}

// Rebuilds the list in the order kept. Say A and B were kept, then A was dissolved and C founded:
// A is made anew from its copy, B gets its old contents in place, and C goes.
void Alliances::putBack(Kept kept) {
    std::vector<std::unique_ptr<ServerAlliance>> restored;
    for (auto& [address, copy] : kept.list) {
        // Slots already moved into `restored` hold null, so they match no kept address.
        const auto live = std::ranges::find(list, address, &std::unique_ptr<ServerAlliance>::get);
        if (live == list.end()) {
            restored.push_back(std::make_unique<ServerAlliance>(std::move(copy)));
            continue;
        }
        **live = copy;
        // Moving the pointer leaves the alliance where it is in memory, so references to it held
        // elsewhere stay valid.
        restored.push_back(std::move(*live));
    }
    // What is still in the old list was founded after the copy was taken, and is destroyed by this
    // assignment. With `lastGuid` set back too, the next founding uses the same guid again.
    list = std::move(restored);
    lastGuid = kept.lastGuid;
}

Alliances& alliancesOf(World& world) {
    return world.data<Alliances>();
}

// A guid in `info` is overwritten; in a new world the first is 7001. A zero level, room or flag
// means unset and gets a default. The reference returned survives later foundings, because the
// list holds pointers and the alliance itself does not move.
ServerAlliance& foundAlliance(World& world, cs_alliance_info info) {
    Alliances& alliances = alliancesOf(world);
    info.guid = ++alliances.lastGuid;
    if (info.level == 0) info.level = 1;
    if (info.member_max == 0) info.member_max = kRoomForThirty;
    if (info.flag.id == 0) info.flag.id = 1;
    info.status = info.funds < 0 ? cs_alliance_status::arrears : cs_alliance_status::health;
    auto alliance = std::make_unique<ServerAlliance>();
    alliance->info = std::move(info);
    alliances.list.push_back(std::move(alliance));
    return *alliances.list.back();
}

// Guids are counted up from 7000, so 0 can stand for no alliance and finds none.
ServerAlliance* findAlliance(World& world, uint32_t guid) {
    for (const auto& alliance : alliancesOf(world).list)
        if (alliance->info.guid == guid) return alliance.get();
    return nullptr;
}

cs_alliance_id namedAsNow(World& world, cs_alliance_id id) {
    if (const ServerAlliance* alliance = findAlliance(world, id.id)) id.name = alliance->info.name;
    return id;
}

// A player carries no mark of his alliance: the member lists are the one record of it, and each
// call searches them in the order of founding.
ServerAlliance* allianceOf(const Player& player) {
    for (const auto& alliance : alliancesOf(player.world()).list)
        if (alliance->membership(player.id())) return alliance.get();
    return nullptr;
}

int countedWidth(const std::string& text) {
    int units = 0;
    // "Cold Moon" counts 9 and "青龙会" 6. A character outside the basic plane takes two units of
    // UTF-16 and so counts 4.
    for (const char16_t unit : toUtf16(text)) units += unit < 127 ? 1 : 2;
    return units;
}

void requireShownDeclaration(const std::string& declaration) {
    if (!declaration.empty()) requireShowsSomething(declaration, cs_error::alliance_declaration_error);
}

std::string requireFreeAllianceName(World& world, const std::string& name) {
    // The checks below all look at the canonical form, which is also what is returned, so callers
    // must store the result and not the name they passed in.
    std::string canonical = canonicalName(name);
    require(!showsNothing(canonical), cs_error::alliance_name_null);
    require(countedWidth(canonical) <= static_cast<int>(globalCount(E_g_global_var::alliance_create_name_limit)),
            cs_error::alliance_name_overlength);
    require(!holdsHiddenOrFiller(canonical) && !leansOnItsNeighbour(canonical) && !holdsUndrawn(canonical),
            cs_error::alliance_name_special_char);
    for (const auto& other : alliancesOf(world).list)
        require(!sameName(other->info.name, canonical), cs_error::alliance_name_duplicate);
    return canonical;
}

cs_alliance_mb memberRecord(World& world, const AllianceMembership& membership) {
    const Player* player = world.findPlayerById(membership.playerId);
    // For an id without a player the card holds the id alone, and he is shown as offline.
    return {.player_id = player ? player->state.player_info : cs_player_id{.id = membership.playerId},
            .rank = membership.rank,
            .offline_ts = membership.offlineTs,
            .is_online = player && player->online(),
            .active = membership.active,
            .today_active = membership.todayActive,
            .contribution = membership.contribution,
            .task_type = membership.taskType,
            .task_value = membership.taskValue};
}

cs_alliance allianceRecord(World& world, ServerAlliance& alliance) {
    cs_alliance record{.info = alliance.info, .requests = alliance.requests, .logs = alliance.logs};
    // The cards in the requests date from the asking. They are refreshed in this copy, and the
    // stored requests stay as they were.
    for (cs_alliance_req& request : record.requests) request.player_id = shownAsNow(world, request.player_id);
    record.info.status = alliance.info.funds < 0 ? cs_alliance_status::arrears : cs_alliance_status::health;
    for (const AllianceMembership& member : alliance.members) record.members.push_back(memberRecord(world, member));
    // The parts run last, on a record already filled with information, members, requests and log.
    // Their order follows the registration, which is not fixed between files, so one part must not
    // count on another.
    for (const AllianceRecordPart::Fill fill : recordParts()) fill(world, alliance, record);
    return record;
}

AllianceRecordPart::AllianceRecordPart(Fill fill) {
    recordParts().push_back(fill);
}

// Unlike `allianceRecord`, which works out the standing in its copy, this writes it into the
// stored information before sending. Funds of exactly 0 are still in health; arrears begin below.
void pushAllianceInfo(World& world, ServerAlliance& alliance) {
    alliance.info.status = alliance.info.funds < 0 ? cs_alliance_status::arrears : cs_alliance_status::health;
    pushToMembers<Push::alliance_info_update>(world, alliance, alliance.info);
}

// Goes to all members online, the one it is about included. For an id that is not in the alliance
// nothing is sent.
void pushMemberUpdate(World& world, const ServerAlliance& alliance, uint32_t playerId) {
    for (const AllianceMembership& member : alliance.members) {
        if (member.playerId == playerId)
            pushToMembers<Push::alliance_mb_update>(world, alliance, memberRecord(world, member));
    }
}

void addAllianceLog(World& world, ServerAlliance& alliance, E_g_alliance_log_type type,
                    std::vector<std::string> strings) {
    alliance.logs.push_back(logLine(world, type, std::move(strings)));
    // Sent before the trimming, while the new line is sure to be there: a limit of 0 would empty
    // the log.
    pushToMembers<Push::alliance_log_add>(world, alliance, alliance.logs.back());
    // An alliance keeps only the latest lines, as many as the log window shows: a long-lived alliance of busy bots
    // would otherwise send its whole history in every record of it.
    const size_t kept = globalCount(E_g_global_var::alliance_log_max_count);
    // The oldest lines stand in front and go first: 103 lines with a limit of 100 lose the first
    // 3.
    if (alliance.logs.size() > kept) alliance.logs.erase(alliance.logs.begin(), alliance.logs.end() - kept);
}

}  // namespace legions::localserver
