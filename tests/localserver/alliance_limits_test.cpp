// The limits of the alliance handlers hold on the server, whatever a client asks: the posts and who holds them, joining
// and the one alliance a player is in, the boss teams, the tasks, the wishes, the red packets, the buildings and the
// shop. Each row asks one past the edge beside the last that is allowed.

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_auction.h"
#include "localserver/features/alliance/alliance_boss.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "localserver/features/player/progress.h"
#include "localserver/limit_rows.h"
#include "tables/files/table_file.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using TeamStatus = cs_alliance_boss_team_status;

// The posts are plain numbers because the rows compare them with a membership's rank and write
// them into it directly. The numbering runs downward: 1 presides, 2 is the deputy, 3 is plain.
constexpr uint8_t kPresident = 1;
constexpr uint8_t kVice = 2;
constexpr uint8_t kMember = 3;

// Gives an unsigned number, so a row that takes something off a limit must not take more than the
// limit holds. A daily limit of 3 less 1 left is 2 used, while 0 less 1 would wrap to 4294967295.
uint32_t global(E_g_global_var var) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

// Joins the encoded pieces end to end with no mark between them. Two snapshots therefore compare
// equal when the same pieces follow in the same order, which is why kept() walks its lists in a
// fixed order.
void append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

/// The veteran on a bare client, in no alliance until a row's set-up puts him at the head of one of twenty bots, with
/// the other players a row needs.
struct AllianceEdge {
    // The members are built before this body runs, so the server, the player and the client are
    // ready when the login is sent.
    AllianceEdge() { client.logIn(); }

    /// The records of the player and of the others, and every alliance's members, posts, requests, bosses and economy:
    /// where a membership, an office or a claim would show twice.
    Bytes kept() {
        // The snapshot is one flat run of bytes: the player's record, then the other players in
        // the order they were added, then the alliances. It is compared as a whole, so a
        // difference tells that something moved but not what.
        Bytes bytes = codec::encode(player.state);
        for (const auto& other : others) append(bytes, codec::encode(server.player(other.first).state));
        for (const auto& alliance : alliancesOf(server.world()).list) {
            // Its economy begins at its first use, and sets the alliance's first round of tasks.
            const AllianceEconomy& economy = economyOf(*alliance);
            // The alliance's info is encoded after its economy has been fetched above. In the
            // other order a first snapshot would hold the info from before the round of tasks was
            // set, a second one would hold it from after, and the two would differ although no
            // request had changed anything.
            append(bytes, codec::encode(alliance->info));
            for (const AllianceMembership& member : alliance->members) {
                // The pair type serves here only as a carrier for two numbers, with the rank
                // widened to fit. The player and his post stand together, so a membership moved,
                // doubled or given another post changes the bytes.
                append(bytes, codec::encode(cs_uint32_double{member.playerId, member.rank}));
                // The held task lives on the membership and not in the player's record, so it has
                // to be added here for a task taken, finished or given up to show.
                append(bytes, codec::encode(cs_uint32_double{member.taskType, member.taskValue}));
            }
            for (const cs_alliance_req& request : alliance->requests) append(bytes, codec::encode(request));
            const AllianceBosses& bosses = bossesOf(*alliance);
            append(bytes, codec::encode(bosses.openTime));
            for (const cs_alliance_boss_team& team : bosses.teams) append(bytes, codec::encode(team));
            for (const cs_alliance_building& building : economy.buildings) append(bytes, codec::encode(building));
        }
        return bytes;
    }

    // Requires that the player is in an alliance, since the pointer is followed unchecked. A
    // set-up must therefore go through presiding() or holding(), or put him in by some other way,
    // before it calls this or mine().
    ServerAlliance& ours() { return *allianceOf(player); }
    // Finds the line-up by its type and not by its place in the list. The player's record must
    // hold an offensive one, because the result of the search is followed without a test for the
    // end.
    const cs_ba& lineUp() const { return *std::ranges::find(player.state.bas, cs_ba_type::offensive, &cs_ba::type); }
    AllianceMembership& mine() { return *ours().membership(player.id()); }

    /// A bot of his alliance, the first that holds the post or else the first plain member given it.
    uint32_t botAs(uint8_t rank) {
        // Looks first for a bot that already has the post, so repeated calls give the same one. A
        // set-up can call botAs(kVice) to create a deputy, and the request that follows gets that
        // same deputy from botAs(kVice).
        for (const AllianceMembership& member : ours().members)
            if (member.playerId != player.id() && member.rank == rank) return member.playerId;
        // No bot holds the post, so the first plain one is given it: the call changes the alliance
        // as well as reading it. Asked for kMember, this loop can find nobody, since such a bot
        // would have been returned above.
        for (AllianceMembership& member : ours().members) {
            if (member.playerId == player.id() || member.rank != kMember) continue;
            member.rank = rank;
            return member.playerId;
        }
        // Zero means that no bot could be found or promoted. Callers pass the result on without
        // testing it, so a set-up must leave enough plain bots in the alliance.
        return 0;
    }

    /// Another player, logged in on a client of his own, seeded before he logs in.
    BareClient& other(const std::string& account, const std::function<void(Player&)>& seed = {}) {
        // The role is made first and changed directly on the server. Level 40 is the default that
        // a seed can override, as the row about an invited player below the alliances' level does,
        // because the seed runs after it.
        Player& one = server.playerWithRole(account);
        one.state.player_info.level = 40;
        if (seed) seed(one);
        // Clients are held by pointer, so the reference returned here stays good when a later call
        // makes the list grow. Within this function the name client means the new one and hides
        // the veteran's own.
        auto& [name, client] = others.emplace_back(account, std::make_unique<BareClient>(server, account));
        client->logIn();
        return *client;
    }

    /// An alliance of bots that is not his, taking anybody who asks.
    ServerAlliance& another() {
        // Walks the list in order and takes the first alliance with members that is not the
        // player's. Set-up and request call this separately and meet the same alliance as long as
        // his own membership has not changed in between; once he joins the one found, the next
        // call passes it over.
        for (const auto& alliance : alliancesOf(server.world()).list)
            if (allianceOf(player) != alliance.get() && !alliance->members.empty()) return *alliance;
        // Throwing stops a row whose world has no second alliance, where returning a reference
        // would be impossible.
        throw std::logic_error("no other alliance");
    }

    // The order of these members matters. The player is a reference into the server and the
    // clients are made from it, so the server has to be built first; being declared first, it is
    // also destroyed last, after the clients that use it.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    std::vector<std::pair<std::string, std::unique_ptr<BareClient>>> others;
    /// The maze's point that a row fights on.
    uint32_t point = 0;
};

using Row = LimitRow<AllianceEdge>;
/// The tasks' level raised above the alliance's own, where a member can stand a level short of it.
int raiseTheTasksLevel() {
    // Four levels above the unlock level leave space between the two checks. A member one level
    // short of the tasks is still three levels above the alliance's own threshold, so a refusal
    // comes from the tasks' level and not from the feature being locked.
    const int needed = g_function_unlock_k.at(E_g_function::alliance).unlock_player_level + 4;
    // This writes into the global table that the handlers read, not into a copy. It has to happen
    // while a row is being set up, after that row's server exists, and the level returned is the
    // one to measure the player against.
    g_global_var_k.put({.id = idOf(E_g_global_var::alliance_task_need_player_level), .val_int = needed});
    return needed;
}

using Setting = std::function<void(AllianceEdge&)>;
using Ask = std::function<cs_error(AllianceEdge&)>;

/// At the head of his alliance of bots, then set further by `then`.
Setting presiding(Setting then = {}) {
    // The player is put in his alliance first, because the further setting may call ours() or
    // mine(). The setting is held by value, since the function returned outlives this call, and an
    // empty one is skipped, so presiding() alone is a complete set-up.
    return [then](AllianceEdge& t) {
        presideOverAlliance(t.player);
        if (then) then(t);
    };
}
/// In the alliance of bots under that post, a bot presiding where he does not.
Setting holding(uint8_t rank, Setting then = {}) {
    return presiding([rank, then](AllianceEdge& t) {
        if (rank != kPresident) {
            // A plain bot takes the presidency before the player gives it up, so the alliance has
            // one president when the further setting runs. Rows that read president() under
            // another post rely on this. With kPresident nothing is swapped and the result equals
            // presiding().
            const uint32_t head = t.botAs(kMember);
            t.ours().membership(head)->rank = kPresident;
            t.mine().rank = rank;
        }
        if (then) then(t);
    });
}

/// One setting, then another.
Setting both(Setting first, Setting then) {
    // Runs the two in the order given, on the same edge. In both(battlesLeft(0), botsWait(3)) the
    // first puts the player in an alliance with its bosses open, and the second needs that
    // alliance to add a team to it.
    return [first, then](AllianceEdge& t) {
        first(t);
        then(t);
    };
}

/// A request about a member whom `whom` picks when it is asked.
template <class Param = cs_uint32>
Ask about(Request type, std::function<uint32_t(AllianceEdge&)> whom) {
    // The target is worked out when the request is sent, after the set-up, because the bots' ids
    // do not exist while the table of rows is being written. Param is the message that carries the
    // id; it defaults to a bare number, and the captain's row passes the team's own message
    // instead.
    return [type, whom](AllianceEdge& t) { return t.client.ask(type, codec::encode(Param{whom(t)})); };
}
std::function<uint32_t(AllianceEdge&)> botOf(uint8_t rank) {
    // Delays botAs() to the moment of asking. If no bot holds the post by then, one is promoted
    // just before the request goes out, so a row that depends on an existing deputy should make
    // him in its set-up.
    return [rank](AllianceEdge& t) { return t.botAs(rank); };
}
Ask asking(Request type) {
    // For requests that carry no body.
    return askingOf<AllianceEdge>(type);
}
template <class Param>
Ask asking(Request type, Param param) {
    // The body is fixed when the row is written, so this form suits constants and table values. An
    // id that comes into being during the set-up needs about() or a lambda of its own.
    return askingOf<AllianceEdge>(type, param);
}

// The posts.

TEST(TableLimits, ThePostsOfAnAllianceHoldOnTheServer) {
    // Stands before the constants because they are read from the global tables while the rows are
    // being written, at a time when no AllianceEdge, and so no server of a row's own, exists yet.
    const TestServer tables;
    const cs_error invalid = cs_error::COMMON_TIPS_invalid_request;
    /// So many of his bots are vice-presidents.
    const auto vices = [](uint32_t held) {
        // Promotes the first bots in the list until the count is reached; the comma expression
        // counts one and yields the post in a single step. With vices(1) the promotion asked for
        // makes the second deputy and passes, with vices(2) it would make the third and is
        // refused.
        return presiding([held](AllianceEdge& t) {
            uint32_t made = 0;
            for (AllianceMembership& member : t.ours().members)
                if (member.playerId != t.player.id() && made < held) member.rank = (++made, kVice);
        });
    };
    // Removes the other memberships and leaves the player as president of an alliance of one,
    // which is the case in which a president may leave.
    const auto alone = presiding([](AllianceEdge& t) {
        std::erase_if(t.ours().members, [&](const AllianceMembership& m) { return m.playerId != t.player.id(); });
    });
    // The text is one letter repeated, so its length is the same whether it is counted in bytes or
    // in characters, and the limit and the limit plus one are exact.
    const auto declaration = [](int units) {
        return asking(Request::alliance_can_join, cs_alliance_join_change{.join_state = cs_to_join::can_join,
                                                                          .declaration = std::string(units, 'd')});
    };
    const auto notice = [](int units) {
        return asking(Request::alliance_chg_desc, cs_string_512{std::string(units, 'n')});
    };
    const int declared = static_cast<int>(global(E_g_global_var::alliance_set_manifesto_content_num_limit));
    const int noticed = static_cast<int>(global(E_g_global_var::alliance_set_notice_content_num_limit));
    // The second diamond field is emptied too. Left as it was, it could make up the one diamond
    // that the row means to be missing.
    const auto withDiamonds = [](uint32_t diamonds) {
        return [diamonds](AllianceEdge& t) {
            t.player.state.diamond = diamonds;
            t.player.state.diamond_real = 0;
        };
    };
    // The price is that of flag 2, the one that the rows ask for, and it must be above zero: the
    // row that is a diamond short subtracts one from this unsigned number.
    const uint32_t flagPrice = g_alliance_flag_k.at(2).res_num;
    /// The president, a bot, has been away so long, by the deadline's days.
    const auto presidentAway = [](int64_t beyond) {
        // The player is the deputy here, so holding() has made a bot president and the lookup
        // below finds one.
        return holding(kVice, [beyond](AllianceEdge& t) {
            AllianceMembership& head = *t.ours().membership(t.ours().president()->playerId);
            // Puts the president's last sign of life at the deadline's days before now, and
            // `beyond` seconds earlier still. For a deadline of 7 days that is 604800 seconds ago
            // with 0 and 604801 with 1. The rows expect the first to be refused and the second to
            // pass, so the deadline itself still protects him.
            head.offlineTs = static_cast<uint32_t>(t.player.now() -
                                                   global(E_g_global_var::alliance_leader_deadline) * 86400 - beyond);
        });
    };
    const auto seal = static_cast<uint16_t>(global(E_g_global_var::change_alliance_name_card_item_id));
    // Stacks of the seal that the veteran already has are removed first, so the count is exact.
    // With zero no stack is added, which differs from adding an empty one.
    const auto sealHeld = [seal](uint32_t count) {
        return presiding([seal, count](AllianceEdge& t) {
            std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id == seal; });
            if (count > 0) t.player.state.items.push_back({seal, count});
        });
    };
    const auto rename = asking(Request::alliacne_chg_name, cs_string{"Banner Guard"});
    const auto self = [](AllianceEdge& t) { return t.player.id(); };
    // The first member of an alliance that is not the player's. It is looked up at the time of
    // asking, when he is already in his own, so the id cannot be that of one of his bots.
    const auto stranger = [](AllianceEdge& t) { return t.another().members.front().playerId; };

    // A row reads from left to right: what is tried, the set-up, the request, and the answer that
    // the server must give. Rows for the same right stand together, so that the one allowed and
    // the one refused differ by a single condition.
    const Row rows[] = {
        {"the president as the last member leaves, and the alliance with him", alone, asking(Request::alliance_leave),
         cs_error::ok},
        {"the president leaves an alliance of others", presiding(), asking(Request::alliance_leave),
         cs_error::alliance_rank_low},
        {"a plain member leaves", holding(kMember), asking(Request::alliance_leave), cs_error::ok},
        {"the president hands over to a member", presiding(), about(Request::alliance_transfer, botOf(kMember)),
         cs_error::ok},
        {"a vice-president hands over the presidency", holding(kVice),
         about(Request::alliance_transfer, botOf(kMember)), cs_error::alliance_not_chief},
        {"the president hands over to himself", presiding(), about(Request::alliance_transfer, self), invalid},
        {"the president hands over to one of another alliance", presiding(),
         about(Request::alliance_transfer, stranger), cs_error::alliance_not_in},
        {"the last vice-president that the table allows", vices(1), about(Request::alliance_upgrade, botOf(kMember)),
         cs_error::ok},
        {"a vice-president past them", vices(2), about(Request::alliance_upgrade, botOf(kMember)),
         cs_error::alliance_rank_not_enough},
        {"a plain member promotes", holding(kMember), about(Request::alliance_upgrade, botOf(kMember)),
         cs_error::alliance_rank_low},
        {"the president promotes himself", presiding(), about(Request::alliance_upgrade, self),
         cs_error::alliance_rank_not_enough},
        {"the president promotes a vice-president", vices(1), about(Request::alliance_upgrade, botOf(kVice)),
         cs_error::alliance_rank_not_enough},
        {"the president demotes a vice-president", vices(1), about(Request::alliance_downgrade, botOf(kVice)),
         cs_error::ok},
        {"a plain member demotes a vice-president", holding(kMember, [](AllianceEdge& t) { t.botAs(kVice); }),
         about(Request::alliance_downgrade, botOf(kVice)), cs_error::alliance_rank_low},
        {"the president demotes a plain member", presiding(), about(Request::alliance_downgrade, botOf(kMember)),
         cs_error::alliance_rank_low},
        {"the president expels a member", presiding(), about(Request::alliance_kick, botOf(kMember)), cs_error::ok},
        {"a plain member expels one", holding(kMember), about(Request::alliance_kick, botOf(kMember)),
         cs_error::alliance_rank_low},
        {"a vice-president expels the president", holding(kVice),
         about(Request::alliance_kick, [](AllianceEdge& t) { return t.ours().president()->playerId; }),
         cs_error::alliance_rank_low},
        {"the president expels one of another alliance", presiding(), about(Request::alliance_kick, stranger),
         cs_error::alliance_not_in},
        {"the declaration at its most", presiding(), declaration(declared), cs_error::ok},
        {"a declaration one past it", presiding(), declaration(declared + 1), cs_error::alliance_declaration_error},
        {"a plain member sets who may join", holding(kMember), declaration(1), cs_error::alliance_rank_low},
        {"the notice at its most", presiding(), notice(noticed), cs_error::ok},
        {"a notice one past it", presiding(), notice(noticed + 1), invalid},
        {"a plain member posts the notice", holding(kMember), notice(1), cs_error::alliance_not_chief},
        {"the dear flag paid for", presiding(withDiamonds(flagPrice)),
         asking(Request::alliance_chg_flag_icon, cs_uint8{2}), cs_error::ok},
        {"the dear flag a diamond short", presiding(withDiamonds(flagPrice - 1)),
         asking(Request::alliance_chg_flag_icon, cs_uint8{2}), cs_error::COMMON_TIPS_not_enough_res},
        {"a plain member changes the flag", holding(kMember), asking(Request::alliance_chg_flag_icon, cs_uint8{1}),
         cs_error::alliance_rank_low},
        {"a vice-president replaces a president away past the deadline", presidentAway(1),
         asking(Request::alliance_replace_leader), cs_error::ok},
        {"one whose president is away to the deadline", presidentAway(0), asking(Request::alliance_replace_leader),
         cs_error::alliance_leader_offline_not_enough},
        {"a plain member replaces the president",
         holding(kMember, [](AllianceEdge& t) { t.ours().membership(t.ours().president()->playerId)->offlineTs = 1; }),
         asking(Request::alliance_replace_leader), cs_error::alliance_rank_not_enough},
        {"the president renames with the seal", sealHeld(1), rename, cs_error::ok},
        {"the president renames without it", sealHeld(0), rename, cs_error::COMMON_TIPS_not_enough_res},
        {"a vice-president renames",
         holding(kVice, [seal](AllianceEdge& t) { t.player.state.items.push_back({seal, 1}); }), rename,
         cs_error::alliance_not_chief},
    };
    expectEachRow<AllianceEdge>(rows);
}

// Joining: one alliance at a time.

TEST(TableLimits, JoiningAnAllianceHoldsOnTheServer) {
    // The founding price and the unlock level below are read from the global tables before a row
    // has a server of its own.
    const TestServer tables;
    const auto create = asking(Request::alliance_create, cs_alliance_create{.name = "Lone Banner"});
    const uint32_t price = global(E_g_global_var::alliance_creat_need_resValue);
    // Sets the purse and nothing else, so that the player stays outside an alliance. The row for a
    // founder who already has one wraps it in presiding(), and he can then pay, which leaves his
    // membership as the reason for the refusal.
    const auto withDiamonds = [](uint32_t diamonds) {
        return [diamonds](AllianceEdge& t) {
            t.player.state.diamond = diamonds;
            t.player.state.diamond_real = 0;
        };
    };
    /// The alliance that the player asks to join, taking anybody, with so much room left.
    const auto open = [](size_t room, Setting then = {}) {
        // The room is counted from the present size: with 20 members, open(1) sets the maximum to
        // 21 and open(0) to 20, which is full. The sum is stored in one byte and so must stay
        // within 255. The further setting runs last and may take back what was opened here, as the
        // rows on the join state and the level do.
        return [room, then](AllianceEdge& t) {
            ServerAlliance& there = t.another();
            there.info.join_state = cs_to_join::can_join;
            there.info.need_player_level = 0;
            there.info.member_max = static_cast<uint8_t>(there.members.size() + room);
            if (then) then(t);
        };
    };
    const auto join = [](AllianceEdge& t) {
        // The alliance is looked up again here instead of being handed over from the set-up, and
        // another() gives the same one because the player has joined nothing since.
        return t.client.ask(Request::alliance_join, codec::encode(cs_uint32{t.another().info.guid}));
    };
    const auto waitingFor = [](uint32_t seconds) {
        // A timer is a start and a length. This one began 10 seconds ago and lasts 10 more than
        // the seconds given, so it ends that many seconds from now. With 0 it ends at this moment
        // and joining is allowed, with 1 it has a second to run and joining is refused. Its length
        // is above zero in both cases.
        return
            [seconds](AllianceEdge& t) { t.player.state.alliance_rejoin_timer = {t.player.now() - 10, 10 + seconds}; };
    };
    const auto levelShort = [](int short_) {
        // Moves the alliance's demand and leaves the player's level alone. With 0 the demand
        // equals his level and he may join, with 1 it is a level above him.
        return [short_](AllianceEdge& t) {
            t.another().info.need_player_level = static_cast<uint8_t>(t.player.state.player_info.level + short_);
        };
    };
    const auto closed = [](AllianceEdge& t) { t.another().info.join_state = cs_to_join::cannot_join; };
    // Replaces the join state that open() has set, so it must run after it. The waiting request
    // carries the player's own info, by which a second asking can be told as his.
    const auto askedBefore = [](AllianceEdge& t) {
        ServerAlliance& there = t.another();
        there.info.join_state = cs_to_join::need_request;
        there.requests.push_back({.guid = 77, .player_id = t.player.state.player_info, .ts = t.player.now()});
    };
    // The steps are copied into a vector because the array behind an initializer list ends with
    // the expression that made it, while the function returned runs much later. They run in the
    // order written, so a step may build on the one before it.
    const auto sequence = [](std::initializer_list<Setting> steps) {
        std::vector<Setting> all(steps);
        return [all](AllianceEdge& t) {
            for (const Setting& step : all) step(t);
        };
    };

    // Answering a request: the asker is another player who asked the veteran's alliance.
    const auto asked = [](Setting then = {}) {
        // The veteran presides and the asker is made and logged in before the request is written,
        // since the request copies the asker's info as it stands.
        return presiding([then](AllianceEdge& t) {
            t.other("asker");
            Player& asker = t.server.player("asker");
            // The request goes to the front of the list, before those that bots may have left
            // there. The row on accepting twice relies on that place when it erases the first
            // request and then asks for 501.
            t.ours().requests.insert(t.ours().requests.begin(),
                                     {.guid = 501, .player_id = asker.state.player_info, .ts = t.player.now()});
            if (then) then(t);
        });
    };
    const auto accept = asking(Request::alliance_accept, cs_uint32{501});
    // Adds the asker to the other alliance's members directly and leaves his request where it is.
    // The answer has to come from a check made at the time of accepting, not from the state in
    // which he asked.
    const auto askerJoinedElsewhere = [](AllianceEdge& t) {
        t.another().members.push_back({.playerId = t.server.player("asker").id()});
    };
    // Lowers the maximum to the present size, so that the alliance is full without adding members
    // to it.
    const auto full = [](AllianceEdge& t) { t.ours().info.member_max = static_cast<uint8_t>(t.ours().members.size()); };
    const auto asMember = [](AllianceEdge& t) {
        // A change of posts like the one in holding(), written out because it runs inside asked(),
        // which has already made the veteran president. A bot is raised before he steps down.
        const uint32_t head = t.botAs(kMember);
        t.ours().membership(head)->rank = kPresident;
        t.mine().rank = kMember;
    };
    /// Every request accepted at once, with room for so many; none is admitted past the room.
    const auto acceptAllWithRoom = [asked](size_t room) {
        // Setting the maximum after the request has been added changes nothing for it, because
        // requests take no place among the members until they are accepted.
        return asked([room](AllianceEdge& t) {
            t.ours().info.member_max = static_cast<uint8_t>(t.ours().members.size() + room);
        });
    };
    /// What the room does not take stays asked.
    const auto acceptAll = [](AllianceEdge& t) {
        // Both counts are taken before the request, because accepting changes them. The
        // subtraction is unsigned, so the maximum must not be below the number of members at this
        // point.
        const size_t room = t.ours().info.member_max - t.ours().members.size();
        const size_t asking = t.ours().requests.size();
        const cs_error answer = t.client.ask(Request::alliance_request_all, codec::encode(cs_bool{true}));
        // A refusal is handed back as it came, which lets the same request serve the row of the
        // plain member. The counts are compared only after a success.
        if (answer != cs_error::ok) return answer;
        if (t.ours().members.size() > t.ours().info.member_max) return cs_error::alliance_member_limit;
        // An ok is also checked for what it did. With room for 1 and 3 requests, 2 must remain;
        // with room for 5 and 3 requests, none. A wrong count is turned into an error code, here
        // and in the line above, so that a row expecting ok fails on it.
        return t.ours().requests.size() == asking - std::min(room, asking) ? answer : cs_error::alliance_req_invalid;
    };

    // Inviting: the veteran presides, the other is the one invited.
    const auto invitee = [](std::function<void(Player&)> seed = {}) {
        // The seed is passed on to other(), which applies it before the invited player logs in.
        return presiding([seed](AllianceEdge& t) { t.other("invitee", seed); });
    };
    const auto invite = [](AllianceEdge& t) {
        return t.client.ask(Request::alliance_invite, codec::encode(cs_uint32{t.server.player("invitee").id()}));
    };
    // The level at which alliances unlock. The invited player is seeded one below it, which is the
    // highest level at which he must still be refused.
    const uint8_t unlock = g_function_unlock_k.at(E_g_function::alliance).unlock_player_level;

    // Accepting an invitation: a bot alliance's invitation waits for the veteran.
    const auto invited = [](Setting then = {}) {
        return [then](AllianceEdge& t) {
            // A vice-president of another alliance, with room for one more, invites him.
            BareClient& head = t.other("head");
            // The order counts: the inviter must be a member with a post before he may invite, and
            // the maximum is set after he has been added, so that the free place is left for the
            // veteran and not taken by the inviter.
            ServerAlliance& there = t.another();
            there.members.push_back({.playerId = t.server.player("head").id(), .rank = kVice});
            there.info.member_max = static_cast<uint8_t>(there.members.size() + 1);
            // The invitation goes through the real handler while the veteran is still free to be
            // invited. The further setting follows it, so a full alliance, a new membership or a
            // wait arises between the invitation and its acceptance.
            head.ask(Request::alliance_invite, codec::encode(cs_uint32{t.player.id()}));
            if (then) then(t);
        };
    };
    const auto acceptInvitation = [](AllianceEdge& t) {
        return t.client.ask(Request::alliance_invite_accept, codec::encode(cs_uint32{t.another().info.guid}));
    };

    const Row rows[] = {
        {"an alliance founded by one in none, paid for", withDiamonds(price), create, cs_error::ok},
        {"one founded a diamond short", withDiamonds(price - 1), create, cs_error::COMMON_TIPS_not_enough_res},
        {"one founded by one in an alliance already", presiding(withDiamonds(price)), create,
         cs_error::alliance_already_join},
        {"joining an alliance with room for one", open(1), join, cs_error::ok},
        {"joining one that is full", open(0), join, cs_error::alliance_member_limit},
        {"joining while in another", open(1, presiding()), join, cs_error::alliance_already_join},
        {"joining once the wait after leaving is out", open(1, waitingFor(0)), join, cs_error::ok},
        {"joining a second before it is", open(1, waitingFor(1)), join, cs_error::alliance_cannot_join},
        {"joining at the level that it asks", open(1, levelShort(0)), join, cs_error::ok},
        {"joining a level short of it", open(1, levelShort(1)), join, cs_error::alliance_cannot_join},
        {"joining one that takes nobody", open(1, closed), join, cs_error::alliance_cannot_join},
        {"asking again where he has asked", open(1, askedBefore), join, cs_error::alliance_already_req},
        {"joining any while in one", open(1, presiding()), asking(Request::alliance_join_all),
         cs_error::alliance_already_join},
        {"joining any before the wait is out", sequence({open(1), waitingFor(1)}), asking(Request::alliance_join_all),
         cs_error::alliance_cannot_join},
        {"joining any before the wait is out, where none would take him",
         sequence({waitingFor(1),
                   [](AllianceEdge& t) {
                       // Closes the alliances of the whole world, which leaves joining any with no
                       // candidate. The wait still has to be what answers.
                       for (const auto& alliance : alliancesOf(t.server.world()).list)
                           alliance->info.join_state = cs_to_join::cannot_join;
                   }}),
         asking(Request::alliance_join_all), cs_error::alliance_cannot_join},
        {"a request accepted with room for him", asked(), accept, cs_error::ok},
        {"a request of one who has joined another meanwhile", asked(askerJoinedElsewhere), accept,
         cs_error::alliance_already_join},
        {"a request accepted by a full alliance", asked(full), accept, cs_error::alliance_member_limit},
        {"a request accepted by a plain member", asked(asMember), accept, cs_error::alliance_rank_low},
        {"a request accepted twice", asked([](AllianceEdge& t) { t.ours().requests.erase(t.ours().requests.begin()); }),
         accept, cs_error::alliance_req_invalid},
        {"a request declined by a plain member", asked(asMember), asking(Request::alliance_decline, cs_uint32{501}),
         cs_error::alliance_rank_low},
        {"a request declined that is gone", presiding(), asking(Request::alliance_decline, cs_uint32{501}),
         cs_error::alliance_req_invalid},
        {"every request accepted with room for one", acceptAllWithRoom(1), acceptAll, cs_error::ok},
        {"every request answered by a plain member", asked(asMember), acceptAll, cs_error::alliance_rank_low},
        {"an invitation to one in no alliance", invitee(), invite, cs_error::ok},
        {"an invitation to one in an alliance",
         sequence(
             {invitee(),
              [](AllianceEdge& t) { t.another().members.push_back({.playerId = t.server.player("invitee").id()}); }}),
         invite, cs_error::alliance_invite_target_has},
        {"an invitation to one below the alliances' level",
         invitee([unlock](Player& one) { one.state.player_info.level = static_cast<uint8_t>(unlock - 1); }), invite,
         cs_error::alliance_invite_target_lock},
        {"an invitation to one who waits to join again",
         invitee([](Player& one) { one.state.alliance_rejoin_timer = {one.now(), 60}; }), invite,
         cs_error::alliance_invite_target_lock},
        {"an invitation sent twice", sequence({invitee(), [invite](AllianceEdge& t) { invite(t); }}), invite,
         cs_error::alliance_invite_already},
        {"an invitation by a plain member", holding(kMember, [](AllianceEdge& t) { t.other("invitee"); }), invite,
         cs_error::alliance_invite_rank_not_enough},
        {"an invitation of a player who is not there", presiding(),
         asking(Request::alliance_invite, cs_uint32{987654321}), cs_error::alliance_invite_target_invalid},
        {"an invitation of himself", presiding(),
         [](AllianceEdge& t) {
             // Needs a lambda because his id is known only once the edge exists.
             return t.client.ask(Request::alliance_invite, codec::encode(cs_uint32{t.player.id()}));
         },
         cs_error::alliance_invite_target_invalid},
        {"an invitation accepted with room for him", invited(), acceptInvitation, cs_error::ok},
        {"one accepted by a full alliance", invited([](AllianceEdge& t) {
             // Takes away the free place that invited() had left. The inviter is already counted
             // in the size.
             t.another().info.member_max = static_cast<uint8_t>(t.another().members.size());
         }),
         acceptInvitation, cs_error::alliance_member_limit},
        {"one accepted while in an alliance", invited([](AllianceEdge& t) { presideOverAlliance(t.player); }),
         acceptInvitation, cs_error::alliance_invite_accept_already},
        {"one accepted before the wait is out", invited(waitingFor(1)), acceptInvitation,
         cs_error::alliance_cannot_join},
        {"one never sent", open(1), acceptInvitation, cs_error::alliance_invite_accept_error},
    };
    expectEachRow<AllianceEdge>(rows);
}

// The bosses.

/// The alliance's opening began so many minutes ago.
void bossesOpenedAgo(AllianceEdge& t, uint8_t& hour, uint8_t& minute, uint32_t minutes) {
    // Works in local minutes since the epoch and brings them into one day. At 00:01 local time,
    // two minutes ago gives (1 + 1440 - 2) % 1440 = 1439, which is 23:59 of the day before, so an
    // opening across midnight comes out right. The hour and the minute are written through the
    // references, straight into the opening's fields.
    World& world = t.server.world();
    const uint32_t minuteOfDay = ((world.now() + world.timezone * 3600) / 60 + 1440 - minutes) % 1440;
    hour = static_cast<uint8_t>(minuteOfDay / 60);
    minute = static_cast<uint8_t>(minuteOfDay % 60);
}

/// The alliance's first opening began two minutes ago, so that it runs now.
void bossesOpen(AllianceEdge& t) {
    // Sets the first opening and leaves the second as it was, since one that runs is enough. Two
    // minutes keep the present moment inside the opening and clear of its first minute.
    cs_alliance_boss_open_time_state& time = bossOpenTimeOf(t.ours());
    bossesOpenedAgo(t, time.time_hour1, time.time_minute1, 2);
}

/// Both openings of the alliance are over.
void bossesOver(AllianceEdge& t) {
    cs_alliance_boss_open_time_state& time = bossOpenTimeOf(t.ours());
    // Both have to be moved, because the feature is open while either runs. This holds as long as
    // an opening lasts less than an hour, the shorter of the two distances.
    bossesOpenedAgo(t, time.time_hour1, time.time_minute1, 60);
    bossesOpenedAgo(t, time.time_hour2, time.time_minute2, 120);
}

/// A team for the first boss of so many members in that status, its captain the veteran or a bot, all but the
/// captain ready unless `ready` is false.
cs_alliance_boss_team& teamOf(AllianceEdge& t, size_t size, TeamStatus status, bool hisOwn, bool ready = true) {
    // The alliance must exist already. The counter is raised before it is used, so that a second
    // team in the same row gets an id of its own.
    AllianceBosses& bosses = bossesOf(t.ours());
    cs_alliance_boss_team& team = bosses.teams.emplace_back(cs_alliance_boss_team{
        .alliance_id = t.ours().info.guid, .team_id = ++bosses.lastTeamId, .boss_type = 1, .status = status});
    // The captain is whoever stands first in the list. The veteran is therefore added before the
    // bots when the team is his, and with hisOwn false the first bot becomes captain.
    if (hisOwn) team.members.push_back({.player_id = t.player.id(), .player = t.player.state.player_info});
    // The size counts the captain: three with hisOwn means the veteran and two bots. The veteran
    // is passed over so that he is not added twice, or to a team that should not have him. The
    // team stays smaller if the alliance runs out of members.
    for (const AllianceMembership& member : t.ours().members) {
        if (team.members.size() >= size) break;
        if (member.playerId == t.player.id()) continue;
        team.members.push_back({.player_id = member.playerId, .is_ready = static_cast<uint8_t>(ready ? 1 : 0)});
    }
    // The reference points into the alliance's list of teams, so it should be used before another
    // team is added, which may move the list.
    return team;
}

TEST(TableLimits, TheBossTeamsHoldOnTheServer) {
    const TestServer tables;
    const cs_error invalid = cs_error::COMMON_TIPS_invalid_request;
    // Clears the day's battles before the further setting, so that battlesLeft() and levelShort()
    // can build on it and set their own numbers last.
    const auto open = [](Setting then = {}) {
        return presiding([then](AllianceEdge& t) {
            bossesOpen(t);
            countersToday(t.player).alliance_boss_times = 0;
            if (then) then(t);
        });
    };
    const auto battlesLeft = [open](uint32_t left) {
        // Turns battles left into battles fought, which is what the counter holds. With a daily
        // maximum of 3, one left is stored as 2 and none left as 3.
        return open([left](AllianceEdge& t) {
            countersToday(t.player).alliance_boss_times =
                static_cast<uint16_t>(global(E_g_global_var::alliance_boss_max_challenge) - left);
        });
    };
    const auto levelShort = [open](int short_) {
        return open([short_](AllianceEdge& t) {
            // Above the alliance's own level, where a member can stand a level short of it.
            g_alliance_boss_type boss = g_alliance_boss_type_k.at(1);
            boss.need_player_level =
                static_cast<uint8_t>(g_function_unlock_k.at(E_g_function::alliance).unlock_player_level + 4);
            g_alliance_boss_type_k.put(boss);
            t.player.state.player_info.level = static_cast<uint8_t>(boss.need_player_level - short_);
        });
    };
    // The debt comes after the other setting, because that setting puts the player in his
    // alliance. The funds are signed, and -1 is the first value below zero.
    const auto inDebt = [](Setting then) {
        return [then](AllianceEdge& t) {
            then(t);
            t.ours().info.funds = -1;
        };
    };
    const auto create = asking(Request::alliance_boss_team_create, cs_uint8{1});
    /// A team of bots waits, of so many members in that status.
    const auto botsWait = [](size_t size, TeamStatus status = TeamStatus::wait, Setting then = {}) {
        return [size, status, then](AllianceEdge& t) {
            teamOf(t, size, status, false);
            if (then) then(t);
        };
    };
    const auto join = [](AllianceEdge& t) {
        // Asks for the first team in the list, so a set-up with several teams must add the one to
        // be joined first.
        return t.client.ask(Request::alliance_boss_team_join,
                            codec::encode(cs_uint32{bossesOf(t.ours()).teams.front().team_id}));
    };
    /// His own team of so many members, in that status.
    const auto own = [](size_t size, TeamStatus status = TeamStatus::wait, bool ready = true) {
        return [size, status, ready](AllianceEdge& t) { teamOf(t, size, status, true, ready); };
    };
    /// He is a member of a bot's team of so many, in that status.
    const auto memberOfABotsTeam = [](size_t size, TeamStatus status) {
        return [size, status](AllianceEdge& t) {
            // The bots are added first and the veteran after them, for the size asked in total.
            // The captain at the front is then a bot and the veteran is the last member.
            cs_alliance_boss_team& team = teamOf(t, size - 1, status, false);
            team.members.push_back({.player_id = t.player.id(), .player = t.player.state.player_info});
        };
    };
    // Read from the table once and used for the team that may start and, less one, for the team
    // that may not.
    const size_t needed = global(E_g_global_var::alliance_boss_start_need_member_cnt);
    const auto start = asking(Request::alliance_boss_team_start);
    // The last member of the first team. In a team of the veteran's own that is a bot, since he
    // stands at the front; in a team of bots he asks from outside it.
    const auto kickTheLast = [](AllianceEdge& t) {
        const cs_alliance_boss_team& team = bossesOf(t.ours()).teams.front();
        return t.client.ask(Request::alliance_boss_team_kick,
                            codec::encode(cs_alliance_boss_team_kick{team.members.back().player_id}));
    };
    const auto ready = asking(Request::alliance_boss_team_ready, cs_uint8{1});
    // Gives hours and leaves the minutes out, so 21 and 22 lie sixty minutes apart. The row that
    // is refused sends 21:00 and 21:59, one minute less.
    const auto openings = [](uint8_t first, uint8_t second) {
        return asking(Request::request_update_boss_open_time,
                      cs_alliance_boss_open_time{.time_hour1 = first, .time_hour2 = second});
    };
    // A timer that still runs on the opening times stands for a change already made today. The
    // veteran presides, so his post is not the reason for the refusal.
    const auto setToday =
        presiding([](AllianceEdge& t) { bossOpenTimeOf(t.ours()).update_timer = t.player.timer(60); });
    // Sends the line-up from the player's own record, so that a refusal concerns the team or his
    // place in it and not the troops.
    const auto beginBattle = [](AllianceEdge& t) {
        return t.client.ask(Request::alliance_boss_battle_start, codec::encode(t.lineUp()));
    };

    const Row rows[] = {
        {"a team made with the day's last battle left", battlesLeft(1), create, cs_error::ok},
        {"a team made with none left", battlesLeft(0), create, invalid},
        {"a team made at the boss's level", levelShort(0), create, cs_error::ok},
        {"a team made a level short of it", levelShort(1), create, cs_error::alliance_boss_not_enough_player_level},
        {"a team made while in one", open(own(1)), create, cs_error::alliance_boss_team_already_in},
        {"a team made outside an opening", presiding(bossesOver), create, cs_error::function_not_open},
        {"a team made in the first second of an opening", presiding([](AllianceEdge& t) {
             cs_alliance_boss_open_time_state& time = bossOpenTimeOf(t.ours());
             // With zero minutes the opening begins in the present minute, so the row asks whether
             // the start itself counts as open. The day's counter is cleared by hand because this
             // set-up does not go through open().
             bossesOpenedAgo(t, time.time_hour1, time.time_minute1, 0);
             countersToday(t.player).alliance_boss_times = 0;
         }),
         create, cs_error::ok},
        {"a team made by an alliance in debt", inDebt(open()), create, cs_error::alliance_battle_funds_not_enough},
        {"a team joined with room for one", open(botsWait(4)), join, cs_error::ok},
        {"a full team joined", open(botsWait(5)), join, cs_error::alliance_boss_team_already_max},
        {"a started team joined", open(botsWait(3, TeamStatus::ready)), join, cs_error::alliance_boss_team_is_ready},
        {"a team joined while in another", open([](AllianceEdge& t) {
             // The bots' team comes first because the join request takes the first team in the
             // list. The veteran's own team, of himself alone, is the one that bars him.
             teamOf(t, 3, TeamStatus::wait, false);
             teamOf(t, 1, TeamStatus::wait, true);
         }),
         join, cs_error::alliance_boss_team_already_in},
        {"a team joined with no battle left", both(battlesLeft(0), botsWait(3)), join, invalid},
        {"a team joined a level short", both(levelShort(1), botsWait(3)), join,
         cs_error::alliance_boss_not_enough_player_level},
        {"a team started with the members it needs, ready", open(own(needed)), start, cs_error::ok},
        {"one started a member short", open(own(needed - 1)), start, cs_error::alliance_boss_team_not_player_sum},
        {"one started with a member not ready", open(own(needed, TeamStatus::wait, false)), start,
         cs_error::alliance_boss_team_no_ready},
        {"one started by a member not its captain", open(memberOfABotsTeam(needed, TeamStatus::wait)), start, invalid},
        {"one started again", open(own(needed, TeamStatus::ready)), start, cs_error::alliance_boss_team_is_ready},
        {"one started by an alliance in debt", inDebt(open(own(needed))), start,
         cs_error::alliance_battle_funds_not_enough},
        {"the captain puts a member out while it gathers", open(own(3)), kickTheLast, cs_error::ok},
        {"one in no team puts a member out", open(botsWait(3)), kickTheLast, cs_error::alliance_boss_team_not_exist},
        {"a member puts another out", open(memberOfABotsTeam(3, TeamStatus::wait)),
         [](AllianceEdge& t) {
             // The front member is the bot who leads the team, so a plain member is trying to put
             // out his captain.
             const cs_alliance_boss_team& team = bossesOf(t.ours()).teams.front();
             return t.client.ask(Request::alliance_boss_team_kick,
                                 codec::encode(cs_alliance_boss_team_kick{team.members.front().player_id}));
         },
         invalid},
        {"the captain puts a member out while it fights", open(own(3, TeamStatus::battle)), kickTheLast,
         cs_error::alliance_boss_battle},
        {"the captain puts himself out", open(own(3)),
         about<cs_alliance_boss_team_kick>(Request::alliance_boss_team_kick,
                                           [](AllianceEdge& t) { return t.player.id(); }),
         invalid},
        {"a member ready while it gathers", open(memberOfABotsTeam(3, TeamStatus::wait)), ready, cs_error::ok},
        {"a member ready while it fights", open(memberOfABotsTeam(3, TeamStatus::battle)), ready,
         cs_error::alliance_boss_battle},
        {"the captain calls to arms with room left", open(own(4)), asking(Request::alliance_boss_team_convene),
         cs_error::ok, false},
        {"he calls a full team to arms", open(own(5)), asking(Request::alliance_boss_team_convene),
         cs_error::alliance_boss_team_already_max},
        {"a member calls to arms", open(memberOfABotsTeam(3, TeamStatus::wait)),
         asking(Request::alliance_boss_team_convene), invalid},
        {"the openings set an hour apart", presiding(), openings(21, 22), cs_error::ok},
        {"openings less than an hour apart", presiding(),
         asking(Request::request_update_boss_open_time,
                cs_alliance_boss_open_time{.time_hour1 = 21, .time_hour2 = 21, .time_minute2 = 59}),
         invalid},
        {"an opening past the latest hour", presiding(), openings(20, 23), invalid},
        {"the openings set twice in a day", setToday, openings(21, 22), cs_error::alliance_boss_today_already_set_up},
        {"a plain member sets the openings", holding(kMember), openings(21, 22), cs_error::alliance_not_chief},
        {"a member's battle begun while the team gathers", open(memberOfABotsTeam(3, TeamStatus::wait)),
         [](AllianceEdge& t) { return t.client.ask(Request::alliance_boss_battle_start, codec::encode(t.lineUp())); },
         invalid},
        {"a battle begun again after his stars", open([](AllianceEdge& t) {
             // The team is fighting and the veteran is in it with stars to his name, so the team's
             // state allows a battle and his own earlier result forbids it.
             cs_alliance_boss_team& team = teamOf(t, 2, TeamStatus::battle, false);
             team.members.push_back({.player_id = t.player.id(), .player = t.player.state.player_info, .star = 2});
         }),
         [](AllianceEdge& t) { return t.client.ask(Request::alliance_boss_battle_start, codec::encode(t.lineUp())); },
         invalid},
        {"a battle begun while he still fights", open(memberOfABotsTeam(3, TeamStatus::battle)),
         [](AllianceEdge& t) { return t.client.ask(Request::alliance_boss_battle_start, codec::encode(t.lineUp())); },
         cs_error::ok, false},
        {"a result told without a battle begun", open(memberOfABotsTeam(3, TeamStatus::battle)),
         asking(Request::alliance_boss_battle_result,
                cs_battle_result{.type = cs_battle_result_type::off_win, .star = 3}),
         invalid},
        {"the teams listed after the openings", presiding(bossesOver),
         asking(Request::alliance_boss_team_list, cs_uint8{1}), cs_error::function_not_open},
        {"a team joined after them", presiding(bossesOver), asking(Request::alliance_boss_team_join, cs_uint32{1}),
         cs_error::function_not_open},
        {"a call to arms after them", presiding(bossesOver), asking(Request::alliance_boss_team_convene),
         cs_error::function_not_open},
        {"a call to arms from one in no team", open(), asking(Request::alliance_boss_team_convene),
         cs_error::alliance_boss_team_not_exist},
        {"a team started by one in none", open(), asking(Request::alliance_boss_team_start),
         cs_error::alliance_boss_team_not_exist},
        {"ready told by one in no team", open(), asking(Request::alliance_boss_team_ready, cs_uint8{1}),
         cs_error::alliance_boss_team_not_exist},
        {"a team joined that is not there", open(), asking(Request::alliance_boss_team_join, cs_uint32{9999}),
         cs_error::alliance_boss_team_not_exist},
        {"a team left by one in none", open(), asking(Request::alliance_boss_team_escape),
         cs_error::alliance_boss_team_not_exist},
        {"a battle begun by one in no team", open(), beginBattle, cs_error::alliance_boss_team_not_exist},
        {"a battle begun by one in no alliance", [](AllianceEdge&) {}, beginBattle, cs_error::alliance_not_in},
        {"a result told after his time ran out", open([beginBattle, memberOfABotsTeam](AllianceEdge& t) {
             // The battle is really begun first, then his status is set to timeout. Without that
             // step the result would be refused for the lack of a battle, which another row covers
             // already.
             memberOfABotsTeam(3, TeamStatus::battle)(t);
             beginBattle(t);
             memberOf(bossesOf(t.ours()).teams.front(), t.player.id())->battle_status =
                 cs_alliance_boss_team_member_battle_status::timeout;
         }),
         asking(Request::alliance_boss_battle_result,
                cs_battle_result{.type = cs_battle_result_type::off_win, .star = 3}),
         invalid},
    };
    expectEachRow<AllianceEdge>(rows);
}

// Tasks, wishes, red packets, buildings and the shop.

TEST(TableLimits, TheAlliancesWorkHoldsOnTheServer) {
    const TestServer tables;
    const cs_error invalid = cs_error::COMMON_TIPS_invalid_request;
    // The counter holds tasks taken, so it is set to the daily number less those left. A limit of
    // 5 with one left is stored as 4; the next task is the fifth and passes.
    const auto tasksTaken = [](uint32_t left, Setting then = {}) {
        return presiding([left, then](AllianceEdge& t) {
            countersToday(t.player).alliance_task_times =
                static_cast<uint8_t>(global(E_g_global_var::alliance_task_daily_times) - left);
            if (then) then(t);
        });
    };
    const auto receive = asking(Request::alliance_task_receive, cs_uint8{1});
    // The table is raised inside the set-up, once the row's own server exists, and the player's
    // level is derived from the number returned. The day's counter is cleared so that the level
    // alone decides.
    const auto taskLevelShort = [](int short_) {
        return presiding([short_](AllianceEdge& t) {
            countersToday(t.player).alliance_task_times = 0;
            t.player.state.player_info.level = static_cast<uint8_t>(raiseTheTasksLevel() - short_);
        });
    };
    // The task is written straight onto the membership, without the request that would take it, so
    // the day's counter does not move.
    const auto holdingATask = [](AllianceEdge& t) { t.mine().taskType = 1; };
    /// The alliance is in its second round: the first is passed.
    const auto secondRound = [](Setting then = {}) {
        return presiding([then](AllianceEdge& t) {
            // Called for its effect: the first use of the economy sets the first round. Made
            // later, by the handler, that first use could put the round back after the next line
            // has set it to 2.
            economyOf(t.ours());
            t.ours().info.task_round = 2;
            if (then) then(t);
        });
    };
    const auto box = [](uint8_t round) { return asking(Request::alliance_task_get_box, cs_uint8{round}); };

    // A wish of another member for a hero piece that the veteran holds.
    const auto piece = [] {
        // Takes the first hero piece of the item table, which must hold one, and is evaluated at
        // each call. The wish, the stock and the gift all go through here and so speak of the same
        // item.
        return g_item_k.findIf([](const g_item& row) { return row.type == idOf(E_g_item_type::hero_piece); })->id;
    };
    const auto wished = [piece](Setting then = {}) {
        return presiding([piece, then](AllianceEdge& t) {
            BareClient& wisher = t.other("wisher");
            // The wisher is made a member before he wishes, since a wish needs an alliance. He
            // wishes through his own client, so the wish that the veteran answers is one that the
            // server itself recorded.
            t.ours().members.push_back({.playerId = t.server.player("wisher").id()});
            wisher.ask(Request::alliance_wishing, codec::encode(cs_uint16{piece()}));
            // Three pieces are more than the one gift of a row needs, so the stock does not decide
            // unless a row takes it away. As the last stack in the list it can also be found with
            // back().
            t.player.state.items.push_back({piece(), 3});
            countersToday(t.player).alliance_wish_donate_times = 0;
            if (then) then(t);
        });
    };
    const auto give = [piece](AllianceEdge& t) {
        return t.client.ask(Request::alliance_wishing_donate,
                            codec::encode(cs_uint32_double{t.server.player("wisher").id(), piece()}));
    };
    const auto givenToday = [](uint32_t left) {
        // Runs after wished() has cleared the counter, and sets it to the daily number less the
        // gifts left: one left still allows the gift, none refuses it.
        return [left](AllianceEdge& t) {
            countersToday(t.player).alliance_wish_donate_times =
                global(E_g_global_var::alliance_donate_wishing_times) - left;
        };
    };
    const auto wish = [piece](AllianceEdge& t) {
        return t.client.ask(Request::alliance_wishing, codec::encode(cs_uint16{piece()}));
    };

    // A red packet of another member's.
    const auto packetSent = [](Setting then = {}) {
        return presiding([then](AllianceEdge& t) {
            // The diamonds are seeded before the sender logs in, so that he can pay for the
            // packet. The veteran's client is logged in by then, which lets it hear the news of
            // the packet.
            BareClient& sender = t.other("sender", [](Player& one) { one.state.diamond = 1000; });
            t.ours().members.push_back({.playerId = t.server.player("sender").id()});
            sender.ask(Request::alliance_red_packet_send, codec::encode(cs_uint8{1}));
            countersToday(t.player).alliance_red_packet_num = 0;
            if (then) then(t);
        });
    };
    /// The newest packet that he has heard of.
    const auto grab = [](AllianceEdge& t) {
        // The packet's id comes from the message pushed to the client, the same way a real client
        // learns it. With nothing heard there is no id to ask for, and the function answers with
        // an error instead of reading the end of an empty list.
        const auto packets = t.client.heard<cs_s_push_type::alliance_red_packet_add>();
        if (packets.empty()) return cs_error::alliance_red_packet_invalid;
        return t.client.ask(Request::alliance_red_packet_get, codec::encode(cs_uint32{packets.back().guid}));
    };
    const auto grabbedToday = [](uint32_t left) {
        return [left](AllianceEdge& t) {
            countersToday(t.player).alliance_red_packet_num =
                global(E_g_global_var::alliance_mb_get_red_packet_daily_num) - left;
        };
    };

    // The buildings: the hall first.
    const auto fundsFor = [](int64_t beyond, Setting then = {}) {
        // The funds are the price of the hall's row for level 1 plus the difference: 0 pays
        // exactly and -1 falls one short. The rows that test something other than the price pass
        // 100000, so that money is not what refuses them.
        return presiding([beyond, then](AllianceEdge& t) {
            t.ours().info.funds =
                g_alliance_building_level_k.at(E_g_alliance_building_type::juyitang, 1).need_funds + beyond;
            if (then) then(t);
        });
    };
    const auto raise = [](E_g_alliance_building_type building) {
        return asking(Request::alliance_building_upgrade, cs_uint8{idOf(building)});
    };
    const auto hallAt = [](uint8_t level) {
        // Finds the hall by its id among the buildings and leaves the others at their level. A
        // hall ahead of the rest is what lets another building rise.
        return [level](AllianceEdge& t) {
            for (cs_alliance_building& building : economyOf(t.ours()).buildings)
                if (building.building_id == idOf(E_g_alliance_building_type::juyitang)) building.level = level;
        };
    };
    /// Every building at that level.
    const auto allAt = [](uint8_t level) {
        return [level](AllianceEdge& t) {
            for (cs_alliance_building& building : economyOf(t.ours()).buildings) building.level = level;
        };
    };

    // Donations and the shop's paid refresh.
    const auto coinsDonated = [](int64_t beyond) {
        // The difference is signed and added before the cast to the purse's unsigned type, so -1
        // gives a coin less than the price. The price must therefore be above zero.
        return presiding([beyond](AllianceEdge& t) {
            countersToday(t.player).alliance_donate_times = 0;
            t.player.state.money = static_cast<uint32_t>(g_alliance_donate_k.at(1).need_res_num + beyond);
        });
    };
    /// The shop's period runs, no voucher is held, and he holds so many diamonds beyond the first refresh's price.
    const auto shopRefreshPaid = [](int64_t beyond) {
        // With no refresh counted today the price is the base price. The voucher is removed
        // because it could pay in place of the diamonds, and the second diamond field is emptied
        // for the same reason.
        return presiding([beyond](AllianceEdge& t) {
            countersToday(t.player).alliance_shop_ref_times = 0;
            const auto voucher = static_cast<uint16_t>(global(E_g_global_var::shop_refresh_need_item_id));
            std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id == voucher; });
            t.player.state.alliance_data.shops.timer = t.player.timer(3600);
            t.player.state.diamond =
                static_cast<uint32_t>(global(E_g_global_var::shop_refresh_need_res_num_base) + beyond);
            t.player.state.diamond_real = 0;
        });
    };

    // The shop.
    const auto coinsFor = [](int64_t beyond) {
        // The price is read from the first good that the player's own shop holds, so the shop must
        // be filled by now. buyTheFirst() asks for that same good by its id.
        return presiding([beyond](AllianceEdge& t) {
            const cs_alliance_member_shop& first = t.player.state.alliance_data.shops.shops.front();
            t.player.state.alliance_coin = static_cast<uint32_t>(first.need_res_num + beyond);
        });
    };
    const auto buyTheFirst = [](AllianceEdge& t) {
        return t.client.ask(Request::alliance_shop_buy,
                            codec::encode(cs_ulong{t.player.state.alliance_data.shops.shops.front().guid}));
    };

    const Row rows[] = {
        {"the alliance's sign-in by one in no alliance", [](AllianceEdge&) {}, asking(Request::alliance_sign),
         cs_error::alliance_not_in},
        {"a donation of coins paid for", coinsDonated(0), asking(Request::alliance_donate, cs_uint8{1}), cs_error::ok},
        {"one a coin short", coinsDonated(-1), asking(Request::alliance_donate, cs_uint8{1}),
         cs_error::COMMON_TIPS_not_enough_res},
        {"a paid refresh of the shop", shopRefreshPaid(0), asking(Request::alliance_shop_refresh), cs_error::ok},
        {"one a diamond short", shopRefreshPaid(-1), asking(Request::alliance_shop_refresh),
         cs_error::COMMON_TIPS_not_enough_res},
        {"the day's last task taken", tasksTaken(1), receive, cs_error::ok},
        {"a task past them", tasksTaken(0), receive, invalid},
        {"a task at the level that tasks ask", taskLevelShort(0), receive, cs_error::ok},
        {"a task a level short", taskLevelShort(1), receive, invalid},
        {"a task taken while he holds one", tasksTaken(1, holdingATask), receive, invalid},
        {"a task taken by an alliance in debt", presiding([](AllianceEdge& t) {
             // The day's tasks are all left to him, which leaves the debt as the reason for the
             // refusal.
             countersToday(t.player).alliance_task_times = 0;
             t.ours().info.funds = -1;
         }),
         receive, cs_error::alliance_battle_funds_not_enough},
        {"a task finished that he holds", presiding(holdingATask), asking(Request::alliance_task_finish), cs_error::ok},
        {"a task finished that he does not hold", presiding(), asking(Request::alliance_task_finish), invalid},
        {"a task given up that he holds", presiding(holdingATask), asking(Request::alliance_task_giveUp), cs_error::ok},
        {"one given up that he does not hold", presiding(), asking(Request::alliance_task_giveUp), invalid},
        {"the box of a passed round", secondRound(), box(1), cs_error::ok},
        {"the box of the round under way", secondRound(), box(2), invalid},
        {"a round's box opened again", secondRound([](AllianceEdge& t) {
             // Writes the claim down as a claim already made: the first round, rewarded, with the
             // timer of today's counters, so that it counts for the present day.
             t.player.state.alliance_data.task_boxes.push_back(
                 {.round = 1, .is_reward = true, .timer = countersToday(t.player).timer});
         }),
         box(1), invalid},
        {"a round's box a level short", secondRound([](AllianceEdge& t) {
             // The demand is raised and the player is placed one level below it, still above the
             // level at which alliances unlock.
             t.player.state.player_info.level = static_cast<uint8_t>(raiseTheTasksLevel() - 1);
         }),
         box(1), invalid},
        {"the day's last gift to a wish", wished(givenToday(1)), give, cs_error::ok},
        {"a gift past them", wished(givenToday(0)), give, invalid},
        {"a gift of a piece that he lacks", wished([piece](AllianceEdge& t) {
             // Undoes the stock that wished() has given him and keeps the wish standing, so that
             // his empty bag decides.
             std::erase_if(t.player.state.items, [&](const cs_item& item) { return item.id == piece(); });
         }),
         give, cs_error::COMMON_TIPS_not_enough_res},
        {"a gift to a wish filled already", wished([](AllianceEdge& t) {
             // The donor starts with no items, so that the stack given to him below is the one he
             // gives from.
             BareClient& donor = t.other("donor", [](Player& one) { one.state.items.clear(); });
             t.ours().members.push_back({.playerId = t.server.player("donor").id()});
             Player& giver = t.server.player("donor");
             const auto held = std::ranges::find_if(t.player.state.items, [](const cs_item&) { return true; });
             (void)held;
             // The last stack in the veteran's bag is the one that wished() put there, so the
             // donor receives a copy of the wished piece. His gift fills the wish before the
             // veteran asks, and the veteran keeps his own three pieces, so he is not refused for
             // want of them.
             giver.state.items.push_back(t.player.state.items.back());
             donor.ask(Request::alliance_wishing_donate,
                       codec::encode(cs_uint32_double{t.server.player("wisher").id(), t.player.state.items.back().id}));
         }),
         give, cs_error::alliance_wishing_already_finish},
        {"a gift to his own wish", presiding([piece](AllianceEdge& t) {
             // He holds the piece and has made the wish himself. The wait after a wish is cleared,
             // so what remains to refuse the gift is that giver and wisher are one.
             t.player.state.items.push_back({piece(), 3});
             t.client.ask(Request::alliance_wishing, codec::encode(cs_uint16{piece()}));
             t.player.state.wishing_time = {};
         }),
         [piece](AllianceEdge& t) {
             return t.client.ask(Request::alliance_wishing_donate,
                                 codec::encode(cs_uint32_double{t.player.id(), piece()}));
         },
         invalid},
        {"a wish made", presiding(), wish, cs_error::ok},
        {"a wish while one stands", presiding([wish](AllianceEdge& t) {
             // The wait that follows a wish is cleared after it, because it would answer with
             // request_too_frequently. The wish that still stands has to give the refusal instead.
             wish(t);
             t.player.state.wishing_time = {};
         }),
         wish, invalid},
        {"a wish before the wait after the last is out",
         presiding([](AllianceEdge& t) { t.player.state.wishing_time = t.player.timer(1); }), wish,
         cs_error::request_too_frequently},
        {"a wish for what is no hero's piece", presiding(),
         asking(Request::alliance_wishing,
                cs_uint16{static_cast<uint16_t>(global(E_g_global_var::change_alliance_name_card_item_id))}),
         invalid},
        {"a wish taken back that he never made", presiding(), asking(Request::alliance_wishing_cancel), invalid},
        {"the day's last share of a red packet", packetSent(grabbedToday(1)), grab, cs_error::ok},
        {"a share past them", packetSent(grabbedToday(0)), grab, invalid},
        {"a second share of one packet", packetSent([grab](AllianceEdge& t) { grab(t); }), grab,
         cs_error::alliance_red_packet_invalid},
        {"the hall raised with the funds it needs", fundsFor(0), raise(E_g_alliance_building_type::juyitang),
         cs_error::ok},
        {"the hall raised a fund short", fundsFor(-1), raise(E_g_alliance_building_type::juyitang),
         cs_error::alliance_battle_funds_not_enough},
        {"a building raised to the hall's level", fundsFor(100000, hallAt(2)),
         raise(E_g_alliance_building_type::junying), cs_error::ok},
        {"a building raised past the hall's level", fundsFor(100000), raise(E_g_alliance_building_type::junying),
         invalid},
        {"the hall raised past its last level", fundsFor(100000, allAt(5)), raise(E_g_alliance_building_type::juyitang),
         invalid},
        {"a building raised by a plain member", holding(kMember, [](AllianceEdge& t) { t.ours().info.funds = 100000; }),
         raise(E_g_alliance_building_type::juyitang), cs_error::alliance_rank_not_enough},
        {"a good of the shop paid for", coinsFor(0), buyTheFirst, cs_error::ok},
        {"one a coin short", coinsFor(-1), buyTheFirst, cs_error::COMMON_TIPS_not_enough_res},
        {"one bought again",
         both(coinsFor(1000), [](AllianceEdge& t) { t.player.state.alliance_data.shops.shops.front().is_buy = true; }),
         buyTheFirst, invalid},
    };
    expectEachRow<AllianceEdge>(rows);
}

// Funds stop at what they hold: a task's reward past the top leaves the alliance at the top, where a wrapped sum left
// it in a debt that refused every member what the funds pay for. The member's contribution stops at its top as well,
// where the task was refused for good.
TEST(TableLimits, AnAlliancesFundsAndAMembersContributionPastWhatTheyHoldStayAtTheTop) {
    AllianceEdge t;
    // The setting is built and run at once on this edge, since this test sends its requests itself
    // instead of going through a table of rows.
    presiding([](AllianceEdge& t) { t.mine().taskType = idOf(E_g_alliance_task_type::search_person); })(t);
    // With a multiplier of one the sum would be 12000 + 2147483647 = 2147495647, which is 12000
    // past the top of a signed 32-bit number; wrapped it would be -2147471649. The contribution
    // starts 5 below its own top, so a reward of more than 5 passes that as well.
    t.ours().info.funds = 12000;
    t.mine().contribution = UINT32_MAX - 5;
    g_global_var_k.put({.id = idOf(E_g_global_var::alliance_task_reward_funds_base), .val_int = INT32_MAX});

    // Both tops are checked only after the task was accepted, because a refusal would leave the
    // numbers as they were set and say nothing about the sums.
    ASSERT_EQ(t.client.ask(Request::alliance_task_finish), cs_error::ok);
    EXPECT_EQ(t.ours().info.funds, INT32_MAX);
    EXPECT_EQ(t.mine().contribution, UINT32_MAX) << "his contribution stops at its top too";
    EXPECT_EQ(t.client.ask(Request::alliance_sign), cs_error::ok);
}

// A kind of task that multiplies its reward past what a purse holds is refused whole: the task stays held, nothing is
// paid, and the alliance's funds are as they were. The sample's kinds multiply by at most 2, which no base of a global
// variable can take past 32 bits, so the kind here multiplies by the most its column holds. Either half of the reward
// alone passes 32 bits, the other a small one.
TEST(TableLimits, ATaskWhoseRewardPassesWhatAPurseHoldsIsRefusedAndMovesNothing) {
    using Var = E_g_global_var;
    // Takes the coins and the funds in turn, with a fresh edge for each, so that a check on one
    // half cannot hide the lack of a check on the other.
    for (const Var past : {Var::alliance_task_reward_coin_base, Var::alliance_task_reward_funds_base}) {
        SCOPED_TRACE(enumName(past));
        AllianceEdge t;
        presiding([](AllianceEdge& t) { t.mine().taskType = idOf(E_g_alliance_task_type::search_person); })(t);
        // The column is one byte, so 255 is its most: 255 * 2147483647 = 547608329985, far past
        // the 4294967295 that 32 bits hold. A multiplier of 2 gives 4294967294, which still fits.
        g_alliance_task_type_k.put({.id = idOf(E_g_alliance_task_type::search_person), .multiple = UINT8_MAX});
        // One base is the largest and the other is 10, which multiplies to 2550. The small half
        // could be paid, so a handler that paid it before finding the other too large would show
        // in the comparison below.
        for (const Var base : {Var::alliance_task_reward_coin_base, Var::alliance_task_reward_funds_base})
            g_global_var_k.put({.id = idOf(base), .val_int = base == past ? INT32_MAX : 10});
        const int32_t funds = t.ours().info.funds;
        // Taken after the tables and the task are set and directly before the request, so that a
        // difference can come only from the request.
        const Bytes before = t.kept();

        EXPECT_EQ(t.client.ask(Request::alliance_task_finish), cs_error::COMMON_TIPS_invalid_request);
        EXPECT_EQ(t.kept(), before) << "the task is still his, and nothing was paid";
        EXPECT_EQ(t.ours().info.funds, funds);
    }
}

// The maze's rewards and the boss-loot auction.

/// The first real boss of his alliance's maze, cleared or not.
uint32_t mazeBoss(AllianceEdge& t, bool cleared) {
    // Returns the index of the boss's point. With `cleared` its progress is set to the most that
    // the point can take, which is how a point counts as fallen; without it nothing is written, so
    // the call also serves as a plain lookup.
    ServerMaze& maze = mazeOf(t.server.world(), t.ours());
    const uint32_t boss = maze.realBosses.front();
    if (cleared) maze.progress[boss] = mazePointMax(maze, boss);
    return boss;
}

/// The first pathway of his maze that stands, within reach or out of it.
uint32_t standingPoint(AllianceEdge& t, bool reachable) {
    const ServerMaze& maze = mazeOf(t.server.world(), t.ours());
    // The row must belong to the map in play and be a pathway. A cell whose point is another cell
    // is left out, since a boss covers several cells and is named by one of them. Of what remains,
    // the first that is not cleared and whose reach matches the wish is taken.
    const g_alliance_maze_map* cell = g_alliance_maze_map_k.findIf([&](const g_alliance_maze_map& row) {
        return row.id == maze.mapId && row.point_type == idOf(E_g_alliance_maze_pint_type::pathways) &&
               mazePointOf(maze, row.index) == row.index && mazePointReachable(maze, row.index) == reachable &&
               !mazePointCleared(maze, row.index);
    });
    // Zero says that no such point was found. The callers use the index as it comes, so the sample
    // map must hold a standing point both within reach and out of it.
    return cell ? cell->index : 0;
}

/// A past round of the maze in which the veteran scored so much, opening the box `opened` (0 for none), another
/// member having opened `taken`.
Setting pastRound(uint32_t score, uint32_t opened = 0, uint32_t taken = 0, bool hisOwn = true) {
    return presiding([=](AllianceEdge& t) {
        ServerMaze& maze = mazeOf(t.server.world(), t.ours());
        // Round 1 is the one that the rows ask about. The list belongs to the maze, so records
        // added through the reference are what the handler reads.
        std::vector<cs_maze_history>& records = maze.histories[1];
        if (hisOwn)
            records.push_back(
                {.player_id = t.player.state.player_info, .map_id = maze.mapId, .sort_index = opened, .score = score});
        // A bot of the alliance stands for the other member, so the box that he opened is held by
        // a real id. The box number lies in sort_index, where 0 means that none was opened.
        // Together with the veteran's own record the round has three, without it two.
        const uint32_t other = t.botAs(kMember);
        records.push_back({.player_id = {.id = other}, .map_id = maze.mapId, .sort_index = taken});
        records.push_back({.player_id = {.id = other + 1}, .map_id = maze.mapId});
    });
}

/// The score that the box of an uncleared round needs.
uint32_t boxScore() {
    // Picks the reward row whose time bounds are both zero, which is the row for a round without a
    // clearing time. The table must have one, as the result is followed unchecked.
    return g_alliance_maze_map_reward_k
        .findIf(
            [](const g_alliance_maze_map_reward& row) { return row.need_time_start == 0 && row.need_time_end == 0; })
        ->need_score;
}

/// His alliance's auction holds the first boss's loot; he holds so many ingots.
Setting lootUp(uint32_t ingots = 100000, Setting then = {}) {
    // The loot is put up first, so that the further setting finds lots to bid on. The ingots go
    // into diamond_real, the purse from which a bid is paid; 100000 leaves the price out of
    // question, 0 makes it the reason for the refusal.
    return presiding([ingots, then](AllianceEdge& t) {
        auctionBossLoot(t.server.world(), t.ours(), g_alliance_boss_type_k.at(1));
        t.player.state.diamond_real = ingots;
        if (then) then(t);
    });
}

cs_alliance_boss_auction_goods firstLot(AllianceEdge& t) {
    // Asks the server for the first page of the alliance's lots instead of reading its state, so
    // the id and the highest bid are what a client would see. The list must not be empty.
    return t.client
        .ask<cs_request_type::alliance_boss_auction_goods>({.type = cs_alliance_boss_auction_type::alliance, .page = 1})
        .list.front();
}

/// A bid on the first lot of his alliance's auction, so far above its highest.
Ask bidAbove(int64_t beyond) {
    return [beyond](AllianceEdge& t) {
        // The lot is fetched anew at every bid, so the price follows the bids made before. With 0
        // the bid equals the highest and is refused, with 1 it is the least that passes.
        const cs_alliance_boss_auction_goods lot = firstLot(t);
        return t.client.ask(
            Request::alliance_boss_auction_buy,
            codec::encode(cs_alliance_boss_auction_buy{.id = lot.id,
                                                       .type = cs_alliance_boss_auction_type::alliance,
                                                       .buy_type = cs_alliance_boss_auction_buy_type::bid,
                                                       .price = static_cast<uint32_t>(lot.bid_price + beyond)}));
    };
}

/// The world's auction open for one hour only, so many hours from now.
Setting worldAuctionAt(int hoursAway) {
    return [hoursAway](AllianceEdge& t) {
        const World& world = t.server.world();
        // Shifts the world's clock to local time, counts whole hours and brings them into one day:
        // at 23 o'clock, one hour away gives 24 % 24 = 0. The end is an hour later, so a beginning
        // at 23 ends at 24. With 0 the hour under way is open, with 1 the auction opens in the
        // next one.
        const auto hour = static_cast<uint8_t>(((world.now() + world.timezone * 3600) / 3600 + hoursAway) % 24);
        std::vector<g_alliance_boss_auction_open> rows{
            {.id = 1, .begin_time = hour, .end_time = static_cast<uint8_t>(hour + 1)}};
        // The whole table is loaded from a file of one row. Adding a row would leave the other
        // opening hours in force, and the auction might be open at the moment that the row needs
        // it closed.
        g_alliance_boss_auction_open_k.load(codec::encode(TableFile<g_alliance_boss_auction_open>{std::move(rows)}));
    };
}

TEST(TableLimits, TheMazesRewardsAndTheBossLootHoldOnTheServer) {
    const TestServer tables;
    const cs_error invalid = cs_error::COMMON_TIPS_invalid_request;
    // Passing false only looks the boss up; it does not raise a boss that the set-up has felled.
    // The same request therefore serves the rows of the fallen, the standing and the already
    // claimed boss.
    const auto claimBoss = [](AllianceEdge& t) {
        return t.client.ask(Request::request_get_maze_boss_rewards,
                            codec::encode(cs_uint16{static_cast<uint16_t>(mazeBoss(t, false))}));
    };
    const auto bossCleared = presiding([](AllianceEdge& t) { mazeBoss(t, true); });
    const auto pathwayCleared = presiding([](AllianceEdge& t) {
        ServerMaze& maze = mazeOf(t.server.world(), t.ours());
        // The point is remembered on the edge before it is cleared. Afterwards standingPoint()
        // would pass it over and name another, and the claim would be about the wrong point.
        t.point = standingPoint(t, true);
        maze.progress[t.point] = mazePointMax(maze, t.point);
    });
    const auto bossClaimed = presiding([](AllianceEdge& t) {
        const uint32_t boss = mazeBoss(t, true);
        ServerMaze& maze = mazeOf(t.server.world(), t.ours());
        // The claim is filed under the boss's group and dated one second after the ts of the
        // round's timer, so that it belongs to the round under way. The boss is fallen as well, so
        // the earlier claim is what refuses the new one.
        t.player.state.alliance_maze_reward_state.push_back(
            {.group = mazeBossAt(maze, boss)->group, .ts = maze.endTimer.ts + 1});
    });
    const auto openBox = [](uint32_t box) {
        // The first number is the round, the second the box. Round 1 is the one that pastRound()
        // fills.
        return asking(Request::request_get_maze_tongguan_rewards, cs_uint32_double{1, box});
    };
    // His first bid is placed during the set-up and makes him the highest. The row then bids one
    // above it, a price that would pass from another bidder.
    const auto bidOnHisOwn = lootUp(100000, [](AllianceEdge& t) { bidAbove(1)(t); });
    const auto worldLots =
        asking(Request::alliance_boss_auction_goods,
               cs_alliance_boss_auction_goods_get{.type = cs_alliance_boss_auction_type::world, .page = 1});

    // The price of packet kind 1, which both rows send. It must be above zero for the row that
    // subtracts one.
    const auto packetPrice = g_alliance_red_packet_k.at(1).need_res_num;
    const auto withDiamonds = [](uint32_t diamonds) {
        return presiding([diamonds](AllianceEdge& t) {
            t.player.state.diamond = diamonds;
            t.player.state.diamond_real = 0;
        });
    };
    /// He holds a task to hand in goods, with so many of them.
    const auto goodsTask = [](uint32_t held) {
        return presiding([held](AllianceEdge& t) {
            // The task asks for goods: the type says so and the value names the item, 113. Stacks
            // of it are removed before the count is set, so zero means none at all, and the row
            // with one shows that one is enough.
            t.mine().taskType = idOf(E_g_alliance_task_type::item);
            t.mine().taskValue = 113;
            std::erase_if(t.player.state.items, [](const cs_item& item) { return item.id == 113; });
            if (held > 0) t.player.state.items.push_back({113, held});
        });
    };

    const Row rows[] = {
        {"a red packet sent with the diamonds it costs", withDiamonds(packetPrice),
         asking(Request::alliance_red_packet_send, cs_uint8{1}), cs_error::ok},
        {"one sent a diamond short", withDiamonds(packetPrice - 1),
         asking(Request::alliance_red_packet_send, cs_uint8{1}), cs_error::COMMON_TIPS_not_enough_res},
        {"a task of goods handed in", goodsTask(1), asking(Request::alliance_task_finish), cs_error::ok},
        {"one handed in without them", goodsTask(0), asking(Request::alliance_task_finish),
         cs_error::COMMON_TIPS_not_enough_res},
        {"the reward of a boss that has fallen", bossCleared, claimBoss, cs_error::ok},
        {"the reward of one that stands", presiding(), claimBoss, cs_error::alliance_maze_battle_invalid},
        {"the reward of a pathway that has fallen", pathwayCleared,
         [](AllianceEdge& t) {
             // Uses the point that the set-up remembered, because no lookup would find it again
             // now that it is cleared.
             return t.client.ask(Request::request_get_maze_boss_rewards,
                                 codec::encode(cs_uint16{static_cast<uint16_t>(t.point)}));
         },
         cs_error::alliance_maze_battle_invalid},
        {"a boss's reward claimed again in the round", bossClaimed, claimBoss,
         cs_error::alliance_maze_tongguan_reward_already_get},
        {"a round's box at the score it needs", pastRound(boxScore()), openBox(1), cs_error::ok},
        {"one a point short", pastRound(boxScore() - 1), openBox(1), cs_error::alliance_maze_battle_invalid},
        {"a second box of the round", pastRound(boxScore(), 2), openBox(1),
         cs_error::alliance_maze_tongguan_reward_already_get},
        {"a box that another has opened", pastRound(boxScore(), 0, 1), openBox(1),
         cs_error::alliance_maze_tongguan_reward_already_get},
        {"a box of a round he was not in", pastRound(boxScore(), 0, 0, false), openBox(1),
         cs_error::alliance_maze_not_player},
        {"the box before the round's first", pastRound(boxScore()), openBox(0), cs_error::alliance_maze_battle_invalid},
        {"the box past its last", pastRound(boxScore()), openBox(4), cs_error::alliance_maze_battle_invalid},
        {"a box of a round that is not", pastRound(boxScore()),
         asking(Request::request_get_maze_tongguan_rewards, cs_uint32_double{2, 1}),
         cs_error::alliance_maze_battle_invalid},
        {"the world's lots in its hours", worldAuctionAt(0), worldLots, cs_error::ok, false},
        {"the world's lots out of them", worldAuctionAt(1), worldLots, cs_error::function_not_open},
        {"a lot bought outright that is not there", lootUp(),
         asking(Request::alliance_boss_auction_buy,
                cs_alliance_boss_auction_buy{.id = 987654321,
                                             .type = cs_alliance_boss_auction_type::alliance,
                                             .buy_type = cs_alliance_boss_auction_buy_type::fix}),
         cs_error::alliance_boss_auction_goods_not_exist},
        {"a bid above the highest", lootUp(), bidAbove(1), cs_error::ok},
        {"a bid of the highest", lootUp(), bidAbove(0), invalid},
        {"a bid above his own", bidOnHisOwn, bidAbove(1), invalid},
        {"a bid an ingot short of it", lootUp(0), bidAbove(1), cs_error::alliance_boss_auction_goods_not_enough_money},
    };
    expectEachRow<AllianceEdge>(rows);
}

// The maze's battles.

/// With the day's entries to spend, the row's point chosen by `choose`, then set by `then`.
Setting mazePoint(std::function<uint32_t(AllianceEdge&)> choose, Setting then = {}) {
    return presiding([choose, then](AllianceEdge& t) {
        // Both the entries used and the entries bought are put back to zero, so that the day's
        // count does not refuse a row about something else. The point is chosen before the further
        // setting, which may read it, as foughtAgo() does.
        t.player.state.daily_calendar.alliance_maze_times = 0;
        t.player.state.daily_calendar.alliance_maze_buy_times = 0;
        t.point = choose(t);
        if (then) then(t);
    });
}

/// A battle on the row's point, at that difficulty.
Ask fightOnThePoint(uint8_t difficulty = 1) {
    // Reads the point from the edge at the time of asking. The difficulty is 1 unless a row wants
    // one that the point does not offer.
    return [difficulty](AllianceEdge& t) {
        return t.client.ask(
            Request::request_get_maze_start_battle,
            codec::encode(cs_alliance_maze_battle_start{.index = t.point, .nd = difficulty, .ba = t.lineUp()}));
    };
}

/// His last battle on the point ended so many seconds ago, of its minute's wait.
Setting foughtAgo(uint32_t seconds) {
    return [seconds](AllianceEdge& t) {
        // Kept by player and then by point, so it holds back this player at this point. The wait
        // starts the given seconds ago and lasts 60: after 60 seconds it ends now and he may
        // fight, after 59 a second remains.
        mazeOf(t.server.world(), t.ours()).cooldowns[t.player.id()][t.point] = {t.player.now() - seconds, 60};
    };
}

TEST(TableLimits, TheMazesBattlesHoldOnTheServer) {
    const TestServer tables;
    const cs_error invalid = cs_error::alliance_maze_battle_invalid;
    const auto reachable = [](AllianceEdge& t) { return standingPoint(t, true); };
    /// Every pathway fallen but the bosses', which all stand within reach: the first boss's cell `cell`, counted
    /// from its first.
    const auto bossInReach = [](uint32_t cell) {
        return [cell](AllianceEdge& t) {
            ServerMaze& maze = mazeOf(t.server.world(), t.ours());
            // Fells each pathway of the map that does not belong to a boss. A cell is first traced
            // to its point, because only that tells whether a boss stands on it; without this the
            // boss's own cells would be cleared along with the rest.
            for (const g_alliance_maze_map& row : g_alliance_maze_map_k)
                if (row.id == maze.mapId && row.point_type == idOf(E_g_alliance_maze_pint_type::pathways) &&
                    mazeBossAt(maze, mazePointOf(maze, row.index)) == nullptr)
                    maze.progress[row.index] = mazePointMax(maze, row.index);
            const g_alliance_maze_boss_id& boss = *mazeBossAt(maze, mazeBoss(t, false));
            // The boss's cells in the order of the table, counted from 0. The rows expect the boss
            // to be fought under cell 0 and refused under cell 1. A number past 3 throws instead
            // of reading outside the array.
            return std::array{boss.index1, boss.index2, boss.index3, boss.index4}.at(cell);
        };
    };
    /// An obstacle beside a fallen pathway, which a table of other rules gives a fight as a pathway has.
    const auto obstacleInReach = [](AllianceEdge& t) {
        ServerMaze& maze = mazeOf(t.server.world(), t.ours());
        // The table's rows are copied so that one can be changed and the whole loaded again; the
        // iterators found below point into this copy.
        std::vector<g_alliance_maze_map> rows;
        for (const g_alliance_maze_map& row : g_alliance_maze_map_k) rows.push_back(row);
        const auto obstacle = std::ranges::find_if(rows, [&](const g_alliance_maze_map& row) {
            return row.id == maze.mapId && row.point_type == idOf(E_g_alliance_maze_pint_type::obstacles);
        });
        // A neighbour is a cell at a distance of one, the steps across and down added up: (3,4)
        // and (3,5) give 0 + 1 = 1, while a diagonal neighbour gives 2. The coordinates are
        // widened to a signed type first, since a smaller number less a larger one must come out
        // negative.
        const auto pathway = std::ranges::find_if(rows, [&](const g_alliance_maze_map& row) {
            return row.id == maze.mapId && row.point_type == idOf(E_g_alliance_maze_pint_type::pathways) &&
                   std::abs(int64_t{row.point_x} - obstacle->point_x) +
                           std::abs(int64_t{row.point_y} - obstacle->point_y) ==
                       1;
        });
        // The obstacle gets the features of the pathway and keeps its own type. With the pathway
        // beside it cleared, it has a fight and lies within reach, so its type is the one thing
        // left to refuse it.
        obstacle->features = pathway->features;
        maze.progress[pathway->index] = mazePointMax(maze, pathway->index);
        // Read before the rows are moved into the new table file, after which the iterator has
        // nothing valid to point to.
        const uint32_t index = obstacle->index;
        g_alliance_maze_map_k.load(codec::encode(TableFile<g_alliance_maze_map>{std::move(rows)}));
        return index;
    };
    const Row rows[] = {
        {"a point within reach fought", mazePoint(reachable), fightOnThePoint(), cs_error::ok},
        {"a point out of reach", mazePoint([](AllianceEdge& t) { return standingPoint(t, false); }), fightOnThePoint(),
         invalid},
        {"a point that has fallen",
         mazePoint(reachable,
                   [](AllianceEdge& t) {
                       // The point was chosen while it stood and falls only now, so the fight is
                       // asked at a point that was within reach.
                       ServerMaze& maze = mazeOf(t.server.world(), t.ours());
                       maze.progress[t.point] = mazePointMax(maze, t.point);
                   }),
         fightOnThePoint(), invalid},
        {"a point fought at a difficulty that it lacks", mazePoint(reachable), fightOnThePoint(99), invalid},
        {"a point fought again once the minute is out", mazePoint(reachable, foughtAgo(60)), fightOnThePoint(),
         cs_error::ok},
        {"a point fought again a second before", mazePoint(reachable, foughtAgo(59)), fightOnThePoint(), invalid},
        {"a boss's point fought as a pathway", mazePoint([](AllianceEdge& t) { return mazeBoss(t, false) + 1; }),
         fightOnThePoint(), invalid},
        {"a win told of a battle begun", mazePoint(reachable, [](AllianceEdge& t) { fightOnThePoint()(t); }),
         asking(Request::request_get_maze_start_battle_result,
                cs_battle_result{.type = cs_battle_result_type::off_win}),
         cs_error::ok},
        {"a win told without one", mazePoint(reachable),
         asking(Request::request_get_maze_start_battle_result,
                cs_battle_result{.type = cs_battle_result_type::off_win}),
         invalid},
        {"a boss within reach fought by its first cell", mazePoint(bossInReach(0)), fightOnThePoint(), cs_error::ok},
        {"a boss within reach named by another of its cells", mazePoint(bossInReach(1)), fightOnThePoint(), invalid},
        {"an obstacle within reach that the table gives a fight", mazePoint(obstacleInReach), fightOnThePoint(),
         invalid},
        {"a point fought once the round is over",
         mazePoint(reachable,
                   [](AllianceEdge& t) { mazeOf(t.server.world(), t.ours()).endTimer = {t.player.now() - 100, 100}; }),
         fightOnThePoint(), cs_error::alliance_maze_not_open},
    };
    expectEachRow<AllianceEdge>(rows);
}

// What is not there, and one in no alliance.

TEST(TableLimits, WhatIsNotThereAndOneInNoAllianceAreRefusedOnTheServer) {
    const TestServer tables;
    const cs_error invalid = cs_error::COMMON_TIPS_invalid_request;
    // Leaves the player as the bare client found him, in no alliance.
    const Setting none = [](AllianceEdge&) {};
    // Marks the request as a search, so that the content counts as a name to look for and not as a
    // plain page of the list.
    const auto search = [](std::string sought) {
        return asking(Request::alliance_list,
                      cs_alliance_list_fliter{.page = 1, .is_find = {true}, .content = {std::move(sought)}});
    };
    /// An invitation that waits for him from an alliance that has since been dissolved.
    const auto invitedByTheDissolved = [](AllianceEdge& t) {
        BareClient& head = t.other("head");
        ServerAlliance& there = t.another();
        // The inviter needs a post in the other alliance before he asks. The invitation is sent
        // while that alliance still exists.
        there.members.push_back({.playerId = t.server.player("head").id(), .rank = kVice});
        head.ask(Request::alliance_invite, codec::encode(cs_uint32{t.player.id()}));
        // The id is saved before the alliance is erased, because the reference dies with it. The
        // request later names the alliance by this number alone.
        t.point = there.info.guid;
        std::erase_if(alliancesOf(t.server.world()).list,
                      [&](const auto& alliance) { return alliance.get() == &there; });
    };
    /// A rich alliance of high buildings, begun before the table's last kind of building came.
    const auto buildingsBeforeTheLast = presiding([](AllianceEdge& t) {
        std::vector<cs_alliance_building>& buildings = economyOf(t.ours()).buildings;
        // The hall stands at 5 and the others at 4, so the hall's level would allow the missing
        // building to rise. Together with the funds set below this leaves its absence from the
        // list as the reason for the refusal.
        for (cs_alliance_building& building : buildings)
            building.level = building.building_id == idOf(E_g_alliance_building_type::juyitang) ? 5 : 4;
        // The id is taken before the entry is removed. The table still knows that kind of building
        // and the alliance no longer has it, which is what an alliance older than the table's last
        // row looks like.
        t.point = buildings.back().building_id;
        buildings.pop_back();
        t.ours().info.funds = 1000000;
    });
    const Row rows[] = {
        {"the list's first page", none, asking(Request::alliance_list, cs_alliance_list_fliter{.page = 1}),
         cs_error::ok, false},
        {"a page before it", none, asking(Request::alliance_list, cs_alliance_list_fliter{.page = 0}), invalid},
        {"a search for no name", none, search(""), cs_error::alliance_name_null},
        {"a request declined by one in no alliance", none, asking(Request::alliance_decline, cs_uint32{501}),
         cs_error::alliance_not_in},
        {"leaving by one in none", none, asking(Request::alliance_leave), cs_error::alliance_not_in},
        {"joining an alliance that is not there", none, asking(Request::alliance_join, cs_uint32{987654321}),
         cs_error::alliance_illegal},
        {"an invitation by one in none", [](AllianceEdge& t) { t.other("invitee"); },
         [](AllianceEdge& t) {
             // The invited player exists and is logged in, so the refusal is due to the one who
             // invites.
             return t.client.ask(Request::alliance_invite, codec::encode(cs_uint32{t.server.player("invitee").id()}));
         },
         cs_error::alliance_invite_hasnot_alliance},
        {"an invitation of an alliance dissolved since", invitedByTheDissolved,
         [](AllianceEdge& t) {
             return t.client.ask(Request::alliance_invite_accept, codec::encode(cs_uint32{t.point}));
         },
         cs_error::alliance_invite_accept_error},
        {"no entries of the maze bought", presiding(), asking(Request::request_buy_alliance_maze_times, cs_uint8{0}),
         invalid},
        {"a page of the maze's log before the first", presiding(),
         asking(Request::request_get_maze_normal_point_player, cs_request_playerL{.index = 1, .page = 0}), invalid},
        {"a maze point that the map does not have", mazePoint([](AllianceEdge&) { return 9999u; }), fightOnThePoint(),
         cs_error::alliance_maze_battle_invalid},
        {"a task of no kind", presiding(), asking(Request::alliance_task_receive, cs_uint8{99}), invalid},
        {"the teams of no boss", presiding(bossesOpen), asking(Request::alliance_boss_team_list, cs_uint8{99}),
         invalid},
        {"a team for no boss", presiding(bossesOpen), asking(Request::alliance_boss_team_create, cs_uint8{99}),
         invalid},
        {"a red packet of no kind", presiding(), asking(Request::alliance_red_packet_send, cs_uint8{99}), invalid},
        {"a building that the alliance does not have", presiding(),
         asking(Request::alliance_building_upgrade, cs_uint8{99}), invalid},
        {"a building that the table has gained since the alliance's began", buildingsBeforeTheLast,
         [](AllianceEdge& t) {
             return t.client.ask(Request::alliance_building_upgrade,
                                 codec::encode(cs_uint8{static_cast<uint8_t>(t.point)}));
         },
         invalid},
        {"a donation of no kind", presiding(), asking(Request::alliance_donate, cs_uint8{99}), invalid},
        {"a flag that is not", presiding(), asking(Request::alliance_chg_flag_icon, cs_uint8{99}), invalid},
        {"the head taken over in an alliance that has none",
         holding(kVice,
                 [](AllianceEdge& t) {
                     // Takes the presidency from whoever has it and leaves nobody in his place.
                     // The veteran keeps his post as deputy, so he has the right to ask and there
                     // is no one to replace.
                     for (AllianceMembership& member : t.ours().members)
                         if (member.rank == kPresident) member.rank = kMember;
                 }),
         asking(Request::alliance_replace_leader), invalid},
        {"the reward of no activity", presiding(), asking(Request::alliance_active_get_rewarad, cs_uint16{99}),
         invalid},
        {"an activity box that is not", presiding(), asking(Request::alliance_active_box, cs_uint8{99}), invalid},
        {"a salary of no kind", presiding(), asking(Request::alliance_get_salary_rwd, cs_uint8{99}), invalid},
    };
    expectEachRow<AllianceEdge>(rows);
}

// Posts of other rules.

/// The posts as an alliance of other rules would give them: a president who sets no ranks and a vice-president who
/// sets them and expels nobody, so that each check that the sample posts leave behind another is asked alone.
struct OtherPostsEdge : AllianceEdge {
    OtherPostsEdge() {
        // Runs after the base has built its server and logged in, so the change is not overwritten
        // by the loading of the tables. The rows are copied, changed and loaded back as a whole,
        // and the posts not named here keep their rights.
        std::vector<g_alliance_rank> rows;
        for (const g_alliance_rank& row : g_alliance_rank_k) rows.push_back(row);
        for (g_alliance_rank& row : rows) {
            if (row.id == E_g_alliance_rank::president) row.set_rank = 0;
            if (row.id == E_g_alliance_rank::vice_president) {
                // The deputy may set ranks but not expel. In the demotion row he then passes the
                // check on the right itself and must be stopped by the equal post of his target;
                // in the expulsion row the target is a plain member below him, so the missing
                // right must stop him.
                row.set_rank = 1;
                row.kick_member = 0;
            }
        }
        g_alliance_rank_k.load(codec::encode(TableFile<g_alliance_rank>{std::move(rows)}));
    }
};

TEST(TableLimits, EachRightOfAPostHoldsAlone) {
    const TestServer tables;
    using OtherRow = LimitRow<OtherPostsEdge>;
    const auto as = [](uint8_t rank, Setting then) {
        // Wraps a setting for the base edge into one for this edge, which the row type asks for.
        // The derived edge is passed on as its base.
        return [rank, then](OtherPostsEdge& t) { holding(rank, then)(t); };
    };
    const auto aVice = [](AllianceEdge& t) {
        // Promotes the first plain bot and stops there, leaving the player out. When he is a
        // deputy himself, this gives him another of the same post to act on.
        for (AllianceMembership& member : t.ours().members)
            if (member.playerId != t.player.id() && member.rank == kMember) return void(member.rank = kVice);
    };
    const auto about = [](Request type, uint8_t rank) {
        // Hides the helper of the same name outside, whose result takes the base edge. The target
        // is picked by his post at the time of asking.
        return [type, rank](OtherPostsEdge& t) { return t.client.ask(type, codec::encode(cs_uint32{t.botAs(rank)})); };
    };
    const OtherRow rows[] = {
        {"a president who sets no ranks demotes a vice-president", as(kPresident, aVice),
         about(Request::alliance_downgrade, kVice), cs_error::alliance_rank_low},
        {"a vice-president who sets them demotes another", as(kVice, aVice), about(Request::alliance_downgrade, kVice),
         cs_error::alliance_rank_low},
        {"a vice-president who expels nobody expels a member", as(kVice, {}), about(Request::alliance_kick, kMember),
         cs_error::alliance_rank_low},
    };
    expectEachRow<OtherPostsEdge>(rows);
}

}  // namespace
}  // namespace legions::localserver

namespace legions::localserver {
namespace {

/// A packet belongs to the alliance: it times out on the clock of the world, after its sender has logged out, in
/// again and left the alliance.
TEST(RedPackets, APacketTimesOutAfterItsSenderLoggedOutInAgainAndLeft) {
    AllianceEdge t;
    presideOverAlliance(t.player);
    BareClient& sender = t.other("sender", [](Player& one) { one.state.diamond = 1000; });
    // The id is kept as a number because it is needed again after the sender has closed his client
    // and come back.
    const uint32_t senderId = t.server.player("sender").id();
    // No bot takes a share, so that the packet stays open until it times out.
    std::erase_if(t.ours().members, [&](const AllianceMembership& member) { return member.playerId != t.player.id(); });
    // Added after the bots are removed, since that sweep keeps the veteran alone and would take
    // the sender with it.
    t.ours().members.push_back({.playerId = senderId});
    // The rest of the test has nothing to wait for if the packet was not sent, so a refusal ends
    // it here.
    ASSERT_EQ(sender.ask(Request::alliance_red_packet_send, codec::encode(cs_uint8{1})), cs_error::ok);
    sender.close();
    // A second client on the same account: the player logs in again while the first client is
    // closed. This gives whatever hangs on the sender's session the chance to be lost.
    BareClient again(t.server, "sender");
    again.logIn();
    // The sender leaves while he is logged in, and closes his client after that. When the packet
    // runs out he is neither online nor a member, so nothing of his can carry the timing.
    std::erase_if(t.ours().members, [&](const AllianceMembership& member) { return member.playerId == senderId; });
    again.close();

    // Moves the world's clock one second past the life of the packet, so that the result does not
    // rest on whether the last second still counts.
    t.server.world().advance(global(E_g_global_var::alliance_red_packet_life) + 1);
    // The veteran's client has been logged in the whole time and is still a member's, so it hears
    // the end of the packet. The list is checked before its last entry is read, and the last entry
    // is the state in which the packet was left.
    const auto updates = t.client.heard<cs_s_push_type::alliance_red_packet_update>();
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back().state, cs_alliance_red_packet_state::timeout);
}

}  // namespace
}  // namespace legions::localserver
