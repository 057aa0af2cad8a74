// The limits of the hegemony war's handlers hold on the server, whatever a client asks: sides, wages, repairs, cells,
// attacks, teams, cures and captives.

#include <gmock/gmock.h>

#include "localserver/features/hegemony/hegemony_war.h"
#include "localserver/features/player/progress.h"
#include "localserver/limit_rows.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using Status = E_g_hegemony_city_cell_status;
using Error = cs_error;

/// The sample's sides and cities: Wei holds Luoyang and Xuchang, Shu Chengdu and Hanzhong, next to Xuchang.
constexpr uint8_t kWei = 1, kShu = 2, kWu = 3;
// Chengdu, the fourth city that the rows use, has no constant here: bossCellAgainst, bossOfChengdu
// and the rows on its boss write it as the plain number 2.
constexpr uint8_t kLuoyang = 1, kXuchang = 4, kHanzhong = 5, kJiangling = 6;

/// A member of Wei in the open season, the bots standing still, with his first team of two heroes and the means for
/// any price, logged in on a bare client.
struct HegemonyEdge {
    // The whole state is written straight into the records before the login at the end, so the
    // client's session begins with the side, the team and the means already in place. A row's own
    // set-up comes on top of this and changes what it needs.
    HegemonyEdge() {
        server.moveTo(kHegemonySchedule, "open");
        // A bot that moved by itself could take or leave a cell between a row's set-up and its
        // request, and the answer would then depend on the bot and not on the limit under test.
        warOf(server.world()).botsAct = false;
        const uint8_t season = warOf(server.world()).season;
        player.state.hegemony_info = {
            .season_id = season, .faction_id = kWei, .cereal = 100000, .current_season_id = season};
        player.state.hegemony_bas = {{.season_id = season, .team_id = 1, .heros = firstTwo()}};
        // The brief is made after the line-up of team 1 has been written. The set-ups that add a
        // team or wound one keep the same order: records first, brief last.
        teamOf(player, 1).brief = briefOf(player, 1);
        player.state.money = 10000000;
        player.state.diamond = 100000;
        player.state.hegemony_energy = {.audit_ts = static_cast<uint32_t>(player.now()), .audit_val = 100};
        client.logIn();
    }

    /// The player's records, what the war keeps of him, and every cell of the map.
    Bytes kept() {
        // All records are joined into one run of bytes, so two calls can be compared as a whole to
        // tell whether anything listed here has changed. A new kind of record kept by the war has
        // to be added here as well, or a change in it goes unseen.
        Bytes bytes = codec::encode(player.state);
        const auto add = [&bytes](const auto& record) {
            const Bytes one = codec::encode(record);
            bytes.insert(bytes.end(), one.begin(), one.end());
        };
        const HegemonyMember& member = memberOf(player);
        for (const auto& team : member.teams) add(team);
        for (const auto& [guid, remain] : member.remain) add(remain);
        for (const auto& one : member.captures) add(one);
        for (const auto& one : member.captured) add(one);
        for (const auto& one : member.buffs) add(one);
        // Of an attack under way this adds just that there is one, as a single byte; its contents
        // are not part of the bytes.
        bytes.push_back(member.attack ? 1 : 0);
        for (const auto& [id, side] : warOf(server.world()).factions) add(side);
        for (const auto& [id, city] : warOf(server.world()).cities)
            for (const HegemonyCell& cell : city.cells) add(cell.record);
        return bytes;
    }

    // Copies the first two heroes of the player's offensive line-up, each in the place where it
    // stands there, into fifteen places of which the rest stay 0. A line-up of 0, 11, 0, 12, 13
    // gives 0, 11, 0, 12 and then zeros. It reads the line-up anew at each call, so the result
    // stays the same while that line-up does, and the other helpers use it to find the team's
    // heroes. The player must have an offensive line-up, since the search's result is dereferenced
    // at once.
    std::vector<uint64_t> firstTwo() {
        std::vector<uint64_t> heroes(15);
        const cs_ba& lineUp = *std::ranges::find(player.state.bas, cs_ba_type::offensive, &cs_ba::type);
        int placed = 0;
        for (size_t place = 0; place < lineUp.heros.size() && placed < 2; ++place)
            if (lineUp.heros[place] != 0) heroes[place] = lineUp.heros[place], ++placed;
        return heroes;
    }

    // A reference into the world's own map: what a set-up writes through it is what the handlers
    // then find.
    HegemonyCell& cell(uint8_t city, uint8_t id) { return cellOf(server.world(), city, id); }
    /// The first cell of the city that nobody holds and no guard keeps.
    uint8_t freeCell(uint8_t city) {
        // The search reserves nothing: called twice in a row it gives the same cell, and another
        // one once the first is held. When no cell is free the test is marked as failed but runs
        // on, with 0 for the cell.
        for (const HegemonyCell& one : cityOf(server.world(), city).cells)
            if (!isBoss(city, one.record.cell_id) && one.record.status == idOf(Status::none)) return one.record.cell_id;
        ADD_FAILURE() << "no free cell in city " << int{city};
        return 0;
    }
    /// A bot of the side with a team of its own.
    Player& botOf(uint8_t faction) {
        // The first match in the world's order is taken, so repeated calls name the same bot as
        // long as sides and teams stay as they are. heldBy relies on this, as it asks once for the
        // bot and once for its team.
        for (Player* bot : server.world().bots())
            if (factionOf(*bot) == faction && !memberOf(*bot).teams.empty()) return *bot;
        // A reference must be returned and there is no bot to refer to, so this throws where
        // freeCell could go on with a 0.
        throw std::runtime_error("the side has no bot with a team");
    }
    /// The cell held in garrison by a bot of the side, and returned.
    uint8_t heldBy(uint8_t city, uint8_t faction) {
        const uint8_t id = freeCell(city);
        holdCell(botOf(faction), memberOf(botOf(faction)).teams.front().id, city, id, Status::garrison, 7200);
        // The requests of a row are made after its set-up and have no other way to learn which
        // cell was chosen; heldCell and startAttack read it from here.
        target = id;
        return id;
    }
    /// The player's first team holds a free cell of the city in garrison.
    uint8_t garrisoned(uint8_t city) {
        // Unlike heldBy, this leaves `target` alone. A request finds the cell through the team's
        // own record, with ownCell.
        const uint8_t id = freeCell(city);
        holdCell(player, 1, city, id, Status::garrison, 7200);
        return id;
    }
    /// A hero of a bot's held by the player, and the player's first hero held by that bot, until so long from now.
    void captivesBothWays(int32_t lasts = 3600) {
        // Both records go into the player's own lists; the bot's are left as they are. The guids
        // tell them apart in the rows: 901 is the captive that the player may punish, 902 his own
        // hero that he may ransom, and 903 is in neither list.
        Player& bot = botOf(kShu);
        // With `lasts` at 0 the time ends at this very moment, which the rows count as free
        // already; with 3600 the captives are still held when the request comes.
        const auto until = static_cast<uint32_t>(player.now() + lasts);
        const std::vector<uint64_t> heroes = firstTwo();
        const uint64_t own = *std::ranges::find_if(heroes, [](uint64_t guid) { return guid != 0; });
        memberOf(player).captures.push_back({.guid = 901,
                                             .target_player_id = bot.state.player_info,
                                             .hero_id = 54001,
                                             .faction_id = kShu,
                                             .ts = until});
        memberOf(player).captured.push_back({.guid = 902,
                                             .target_player_id = bot.state.player_info,
                                             .hero_guid = own,
                                             .faction_id = kShu,
                                             .ts = until});
    }
    /// Both heroes of the first team have lost so much of their health, of 4096.
    void wounded(uint32_t lost) {
        // `lost` must not exceed 4096: the subtraction is unsigned and would wrap round to a huge
        // health. 4096 leaves 0, a fallen hero, and 2048 leaves half. The places that hold 0 are
        // empty and get no record.
        for (const uint64_t guid : firstTwo())
            if (guid != 0)
                memberOf(player).remain[guid] = {.guid = guid, .fp_hp_current = 4096 - lost, .fp_hp_max = 4096};
        // Taken again after the loss, because the brief set by the constructor was made while both
        // heroes were whole.
        teamOf(player, 1).brief = briefOf(player, 1);
    }

    // The order of these members matters. They are built from top to bottom, and `player` refers
    // into the server while `client` is built on it, so the server has to come first; it is also
    // the last of the three to be destroyed.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    /// The cell that a bot was last sent to hold.
    uint8_t target = 0;
};

using Row = LimitRow<HegemonyEdge>;

// For requests whose content is known while the table is being written. One that depends on the
// set-up, such as a cell found there, needs a function of its own that builds the content when it
// is called, as pin and garrison do.
template <class Param>
std::function<cs_error(HegemonyEdge&)> asking(Request type, Param param) {
    return askingOf<HegemonyEdge>(type, param);
}
// The same for a request that carries no content.
std::function<cs_error(HegemonyEdge&)> asking(Request type) {
    return askingOf<HegemonyEdge>(type);
}
// The cell is given as a function and not as a number because the table of rows is built before
// there is any HegemonyEdge to look in. It is called after the row's set-up, on that row's own
// world.
std::function<cs_error(HegemonyEdge&)> pin(uint8_t city, std::function<uint8_t(HegemonyEdge&)> cell) {
    return [=](HegemonyEdge& t) {
        return t.client.ask(Request::hegemony_city_pin, codec::encode(cs_uint8_double{city, cell(t)}));
    };
}
/// The team garrisons, or occupies, the cell that `cell` finds.
std::function<cs_error(HegemonyEdge&)> garrison(uint8_t city, std::function<uint8_t(HegemonyEdge&)> cell,
                                                uint8_t team = 1, uint8_t kind = 1) {
    // The function returned copies its arguments, so it stays valid after the helper has returned.
    // The defaults are team 1 and kind 1; rows about a wrong team or a wrong kind pass 9.
    return [=](HegemonyEdge& t) {
        return t.client.ask(Request::hegemony_city_garrison,
                            codec::encode(cs_hegemony_garrison{kind, {city, cell(t), team}}));
    };
}
std::function<cs_error(HegemonyEdge&)> occupy(uint8_t city, std::function<uint8_t(HegemonyEdge&)> cell) {
    // The same shape as garrison, but with the team fixed at 1.
    return [=](HegemonyEdge& t) {
        return t.client.ask(Request::hegemony_city_occupy, codec::encode(cs_hegemony_city_cell_team{city, cell(t), 1}));
    };
}
/// Looks at the cell as the first step of an attack; that it is allowed moves nothing.
std::function<cs_error(HegemonyEdge&)> prepareAttack(uint8_t city, std::function<uint8_t(HegemonyEdge&)> cell) {
    return [=](HegemonyEdge& t) {
        return t.client.ask(Request::hegemony_city_attack_normal_prepare,
                            codec::encode(cs_uint8_double{city, cell(t)}));
    };
}
/// Begins an attack of the first team on the cell that the row's set-up sent a bot to hold, in the team's line-up,
/// or in it with a hero in two places.
std::function<cs_error(HegemonyEdge&)> startAttack(uint8_t city, bool aHeroTwice) {
    return [=](HegemonyEdge& t) {
        // These are the same heroes in the same places that the constructor gave to team 1. The
        // two rows that start an attack differ in nothing but the doubled hero, so the refusal
        // comes from that.
        const cs_ba lineUp{cs_ba_type::offensive, t.firstTwo()};
        // The cell comes from `target`, so the row's set-up must have gone through heldBy, as
        // shuHolds does, and in the same city as the one given here.
        return t.client.ask(Request::hegemony_city_attack_normal_start,
                            codec::encode(cs_hegemony_battle_start{
                                .info = {city, t.target, 1}, .ba = aHeroTwice ? withAHeroTwice(lineUp) : lineUp}));
    };
}
std::function<uint8_t(HegemonyEdge&)> freeIn(uint8_t city) {
    // The search is made at the time of the request, so a cell that the set-up has taken is not
    // offered.
    return [=](HegemonyEdge& t) { return t.freeCell(city); };
}
std::function<uint8_t(HegemonyEdge&)> cellNo(uint8_t id) {
    // For a cell that no set-up provides, such as 99 in a city that has no such cell.
    return [=](HegemonyEdge&) { return id; };
}
/// The cell that the row's set-up sent a bot to hold.
std::function<uint8_t(HegemonyEdge&)> heldCell(uint8_t) {
    // The city is not read, as `target` holds a cell's number alone. The set-up and the request of
    // a row must therefore name the same city.
    return [](HegemonyEdge& t) { return t.target; };
}
// Gives 0 when the first team does not stand in this city, so a row that uses it needs inGarrison
// or pinnedToday of the same city as its set-up.
std::function<uint8_t(HegemonyEdge&)> ownCell(uint8_t city) {
    return
        [=](HegemonyEdge& t) { return teamOf(t.player, 1).city_id == city ? teamOf(t.player, 1).cell_id : uint8_t{0}; };
}
std::function<void(HegemonyEdge&)> shuHolds(uint8_t city, std::function<void(HegemonyCell&)> then = {}) {
    // The protection is lifted first, because a protected cell is refused before the limit that a
    // row is about can show. `then` runs last and has the final word: one row sets the protection
    // again, others change the holder's side or the cell's status.
    return [=](HegemonyEdge& t) {
        HegemonyCell& cell = t.cell(city, t.heldBy(city, kShu));
        cell.record.is_protect = false;
        // An empty function must not be called; it is the default for rows that have nothing to
        // add.
        if (then) then(cell);
    };
}
std::function<void(HegemonyEdge&)> inGarrison(uint8_t city,
                                              std::function<void(HegemonyEdge&, HegemonyCell&)> then = {}) {
    // `then` gets the fixture as well as the cell, and runs once the team already stands there.
    return [=](HegemonyEdge& t) {
        HegemonyCell& cell = t.cell(city, t.garrisoned(city));
        if (then) then(t, cell);
    };
}
/// So many pins made today, of the day's rows.
std::function<void(HegemonyEdge&)> pinnedToday(uint16_t pins) {
    // The next pin is the one that is judged. If five rows set prices, four pins made leave the
    // fifth allowed, and five made leave none. With 0 made the next is the first, so a table
    // without row 1 has no price for it and the answer is the same as past the day's last.
    return [=](HegemonyEdge& t) {
        // A durability of 1 leaves room for a repair, so that a refusal comes from the day's count
        // and not from a cell that is whole. The set-up made by inGarrison is run on the spot.
        inGarrison(kXuchang, [](HegemonyEdge&, HegemonyCell& cell) { cell.record.durability = 1; })(t);
        // The count is stamped with the present time and the war's season, so that it stands for
        // today's pins.
        t.player.state.hegemony_pin = {
            .ts = static_cast<uint32_t>(t.player.now()), .num = pins, .season_id = warOf(t.server.world()).season};
    };
}
uint8_t maxDurability() {
    return static_cast<uint8_t>(hegemonyGlobal(E_g_global_var::hegemony_level_max));
}
/// Of the boss cell of Shu's main city: Wei holds so many of its cells against so many of Shu's beside the boss's own,
/// and borders on it.
/// Shu holds Chengdu alone, and the main cities' bosses are open unless `bossOpen` says otherwise.
std::function<void(HegemonyEdge&)> bossCellAgainst(int ours, int theirs, bool bossOpen = true) {
    // The boss's own cell counts for Shu beside `theirs`. With 6 against 1, Shu has 2 and three
    // times that is 6, which is just enough; with 5 against 1 the attack is refused.
    return [=](HegemonyEdge& t) {
        HegemonyWar& war = warOf(t.server.world());
        war.cities.at(kHanzhong).record.faction_id = kWei;
        const auto now = static_cast<uint32_t>(t.player.now());
        // Counted from 60 seconds ago, a length of 60 ends exactly now and the bosses are open,
        // while 61 ends one second from now and they are still shut. The time is read once, so
        // that both timers share it.
        war.bossOpen = {.ts = now - 60, .dur = bossOpen ? 60u : 61u};
        // This one ends 3540 seconds from now, which leaves the bosses' time still running.
        war.bossEnd = {.ts = now - 60, .dur = 3600};
        HegemonyCityData& city = war.cities.at(2);
        int placed = 0;
        // The boss's cell is skipped and not counted. With 6 against 1 the first six others go to
        // Wei, the seventh to Shu, and those after it are set to nobody's status, although their
        // side still reads Shu; it is the status that keeps them out of the count.
        for (HegemonyCell& cell : city.cells) {
            if (isBoss(2, cell.record.cell_id)) continue;
            cell.record.status = idOf(placed < ours + theirs ? Status::garrison : Status::none);
            cell.record.faction_id = placed < ours ? kWei : kShu;
            ++placed;
        }
    };
}
// The parameter is not used. It is there so that the function itself can be passed to
// prepareAttack as the one that finds the cell.
uint8_t bossOfChengdu(HegemonyEdge&) {
    return static_cast<uint8_t>(g_hegemony_city_k.at(2).boss_index);
}

TEST(TableLimits, TheHegemonyWarsSidesWagesAndRepairsHoldOnTheServer) {
    const cs_error refused = Error::COMMON_TIPS_invalid_request;
    const auto none = [](HegemonyEdge&) {};
    // The constructor has already put the player in Wei, so the rows about joining a side must
    // take it away first.
    const auto noSide = [](HegemonyEdge& t) { t.player.state.hegemony_info.faction_id = 0; };
    const auto joinSide = [](uint8_t side) { return asking(Request::hegemony_join, cs_uint8{side}); };
    const auto fallen = [](uint8_t side, uint8_t by) {
        // A side is marked as fallen by naming the one that felled it. That name matters later:
        // after Wei falls to Wu, its member may go over to Shu but not to Wu.
        return [=](HegemonyEdge& t) { warOf(t.server.world()).factions.at(side).enemy_faction = by; };
    };
    // Runs two set-ups on the same fixture, in this order, for rows that need both, such as a
    // player without a side and a side that has fallen.
    const auto then = [](std::function<void(HegemonyEdge&)> first, std::function<void(HegemonyEdge&)> second) {
        return [=](HegemonyEdge& t) {
            first(t);
            second(t);
        };
    };
    const auto rejoin = [](uint8_t side) { return asking(Request::hegemony_rejoin_faction, cs_uint8{side}); };
    // Kept under a name because it serves twice: as the request of the rows on wages, and within
    // the set-up of the second wage, where it must succeed for the refusal after it to mean
    // anything.
    const auto wage = asking(Request::hegemony_wage);
    // Each row gives its name, the set-up, the request and the answer expected. Limits come in
    // pairs where they can, one row on the last value allowed and one just past it, so that a
    // limit moved by one fails one of the two.
    const Row rows[] = {
        {"a side joined", noSide, joinSide(kShu), cs_error::ok},
        {"a second side", none, joinSide(kShu), refused},
        {"a side that is not", noSide, joinSide(9), refused},
        {"a side that has fallen", then(noSide, fallen(kShu, kWu)), joinSide(kShu), Error::hegemony_faction_die_out},
        {"a side joined once the season is over", then(noSide, [](HegemonyEdge& t) { closeSeason(t.server.world()); }),
         joinSide(kShu), Error::hegemony_season_not_open},
        {"a new side after his has fallen", fallen(kWei, kWu), rejoin(kShu), cs_error::ok},
        {"a new side while his stands", none, rejoin(kShu), refused},
        {"the side that felled his", fallen(kWei, kWu), rejoin(kWu), refused},
        {"a new side that has fallen too", then(fallen(kWei, kWu), fallen(kShu, kWu)), rejoin(kShu),
         Error::hegemony_faction_die_out},
        {"a new side without one", noSide, rejoin(kShu), Error::hegemony_faction_not_same},
        {"the day's wage", none, wage, cs_error::ok},
        {"the wage again", [=](HegemonyEdge& t) { EXPECT_EQ(wage(t), cs_error::ok); }, wage, refused},
        {"a wage without a side", noSide, wage, Error::hegemony_faction_not_same},

        {"a repair of his side's cell to its most",
         inGarrison(kXuchang,
                    [](HegemonyEdge&, HegemonyCell& cell) {
                        // One below the most, so a single repair fills the cell and is allowed;
                        // the next row starts at the most and is refused.
                        cell.record.durability = static_cast<uint8_t>(maxDurability() - 1);
                    }),
         pin(kXuchang, ownCell(kXuchang)), cs_error::ok},
        {"a repair past its most",
         inGarrison(kXuchang, [](HegemonyEdge&, HegemonyCell& cell) { cell.record.durability = maxDurability(); }),
         pin(kXuchang, ownCell(kXuchang)), Error::hegemony_pin_error_max},
        {"a repair of a cell that nobody holds", none, pin(kXuchang, freeIn(kXuchang)), Error::hegemony_pin_error_none},
        {"a repair of another side's cell", shuHolds(kHanzhong, [](HegemonyCell& cell) { cell.record.durability = 1; }),
         pin(kHanzhong, heldCell(kHanzhong)), Error::hegemony_pin_error_faction},
        {"a repair of a cell that is not", none, pin(kXuchang, cellNo(99)), refused},
        {"a repair of a city that is not", none, asking(Request::hegemony_city_pin, cs_uint8_double{99, 1}), refused},
        {"the day's last repair",
         [](HegemonyEdge& t) { pinnedToday(static_cast<uint16_t>(g_hegemony_pin_consume_k.size() - 1))(t); },
         pin(kXuchang, ownCell(kXuchang)), cs_error::ok},
        {"a repair past the day's",
         [](HegemonyEdge& t) { pinnedToday(static_cast<uint16_t>(g_hegemony_pin_consume_k.size()))(t); },
         pin(kXuchang, ownCell(kXuchang)), Error::hegemony_pin_error_max},
        {"the day's first repair where the prices begin at the second",
         then(pinnedToday(0), [](HegemonyEdge&) { g_hegemony_pin_consume_k.erase(1); }),
         pin(kXuchang, ownCell(kXuchang)), Error::hegemony_pin_error_max},
        {"a city looked at that is not", none, asking(Request::hegemony_city_enter, cs_uint8{99}), refused},
    };
    expectEachRow<HegemonyEdge>(rows);
}

TEST(TableLimits, TheHegemonyWarsCellsAndAttacksHoldOnTheServer) {
    const cs_error refused = Error::COMMON_TIPS_invalid_request;
    const auto none = [](HegemonyEdge&) {};
    // Hands the set-up the live record of team 1, so what it writes there is what the handler
    // reads.
    const auto teamOne = [](std::function<void(HegemonyEdge&, cs_hegemony_team&)> set) {
        return [=](HegemonyEdge& t) { set(t, teamOf(t.player, 1)); };
    };
    const auto retreat = [](uint8_t team) { return asking(Request::hegemony_team_retreat, cs_uint8{team}); };
    // A `false` at the end of a row goes with the attacks that are merely prepared: they are
    // allowed, and yet change nothing that is kept.
    const Row rows[] = {
        {"a garrison of a free cell of his side's city", none, garrison(kXuchang, freeIn(kXuchang)), cs_error::ok},
        {"a garrison of a cell that is held", shuHolds(kXuchang), garrison(kXuchang, heldCell(kXuchang)),
         Error::hegemony_city_cell_was},
        {"a garrison of the boss's cell", none,
         garrison(kLuoyang,
                  [](HegemonyEdge&) { return static_cast<uint8_t>(g_hegemony_city_k.at(kLuoyang).boss_index); }),
         Error::hegemony_city_cell_was},
        {"a garrison in another side's city", none, garrison(kHanzhong, freeIn(kHanzhong)),
         Error::hegemony_faction_not_same},
        {"a garrison of a kind that is not", none, garrison(kXuchang, freeIn(kXuchang), 1, 9), refused},
        {"a garrison by a team without heroes",
         [](HegemonyEdge& t) {
             // Team 2 is made complete, with its line-up of fifteen empty places and its brief, so
             // that it is refused for having no heroes. Team 9, in a later row, has no record at
             // all.
             const uint8_t season = warOf(t.server.world()).season;
             t.player.state.hegemony_bas.push_back(
                 {.season_id = season, .team_id = 2, .heros = std::vector<uint64_t>(15)});
             teamOf(t.player, 2).brief = briefOf(t.player, 2);
         },
         garrison(kXuchang, freeIn(kXuchang), 2), refused},
        {"a garrison by a team whose heroes have fallen", [](HegemonyEdge& t) { t.wounded(4096); },
         garrison(kXuchang, freeIn(kXuchang)), Error::hegemony_heros_all_dead},
        {"a garrison by a team that stands on a cell", inGarrison(kXuchang), garrison(kXuchang, freeIn(kXuchang)),
         Error::hegemony_update_team_error_battle},
        {"a garrison by a team under a cure",
         teamOne([](HegemonyEdge& t, cs_hegemony_team& team) { team.cure_timer = t.player.timer(600); }),
         garrison(kXuchang, freeIn(kXuchang)), refused},
        {"a garrison by a team whose cure is over", teamOne([](HegemonyEdge& t, cs_hegemony_team& team) {
             // A start 600 seconds ago and a length of 600 end exactly now, and that already
             // counts as over. The row before it has a cure that is still running.
             team.cure_timer = {static_cast<uint32_t>(t.player.now() - 600), 600};
         }),
         garrison(kXuchang, freeIn(kXuchang)), cs_error::ok},
        {"a garrison by a team that is not", none, garrison(kXuchang, freeIn(kXuchang), 9), refused},
        {"a cell of a bordering city occupied", none, occupy(kHanzhong, freeIn(kHanzhong)), cs_error::ok},
        {"a cell of his side's city occupied", none, occupy(kXuchang, freeIn(kXuchang)), Error::hegemony_faction_same},
        {"a cell of a city beyond the border occupied", none, occupy(kJiangling, freeIn(kJiangling)),
         Error::hegemony_not_border},
        {"a retreat", inGarrison(kXuchang), retreat(1), cs_error::ok},
        {"a retreat of a team that stands nowhere", none, retreat(1), Error::hegemony_retreat_error_none},
        {"a retreat from a cell under attack",
         inGarrison(kXuchang, [](HegemonyEdge&, HegemonyCell& cell) { cell.record.status = idOf(Status::battle); }),
         retreat(1), Error::hegemony_retreat_error_battle},
        {"a retreat of a team that is not", none, retreat(9), refused},

        {"an attack on another side's cell over the border", shuHolds(kHanzhong),
         prepareAttack(kHanzhong, heldCell(kHanzhong)), cs_error::ok, false},
        {"an attack begun in the team's line-up", shuHolds(kHanzhong), startAttack(kHanzhong, false), cs_error::ok},
        {"an attack begun with a hero in two places", shuHolds(kHanzhong), startAttack(kHanzhong, true), refused},
        {"an attack on a cell that nobody holds", none, prepareAttack(kHanzhong, freeIn(kHanzhong)),
         Error::hegemony_city_cell_none},
        {"an attack on a cell under attack",
         shuHolds(kHanzhong, [](HegemonyCell& cell) { cell.record.status = idOf(Status::battle); }),
         prepareAttack(kHanzhong,
                       [](HegemonyEdge& t) {
                           for (const HegemonyCell& one : cityOf(t.server.world(), kHanzhong).cells)
                               if (one.record.status == idOf(Status::battle)) return one.record.cell_id;
                           // The type is spelled out because both returns must agree for the
                           // lambda's own to be deduced; a plain 0 would be an int beside the
                           // cell's uint8_t.
                           return uint8_t{0};
                       }),
         Error::hegemony_attack_error_battle},
        {"an attack on a protected cell",
         shuHolds(kHanzhong, [](HegemonyCell& cell) { cell.record.is_protect = true; }),
         prepareAttack(kHanzhong, heldCell(kHanzhong)), Error::hegemony_attack_error_protect},
        {"an attack on his own side's cell",
         shuHolds(kXuchang, [](HegemonyCell& cell) { cell.record.faction_id = kWei; }),
         prepareAttack(kXuchang, heldCell(kXuchang)), Error::hegemony_attack_error_same_faction},
        {"an attack over no border", shuHolds(kJiangling, [](HegemonyCell& cell) { cell.record.faction_id = kWu; }),
         prepareAttack(kJiangling, heldCell(kJiangling)), Error::hegemony_not_border},
        {"an attack on a cell whose holder is gone",
         shuHolds(kHanzhong, [](HegemonyCell& cell) { cell.record.player.id = 999999; }),
         prepareAttack(kHanzhong, heldCell(kHanzhong)), Error::hegemony_city_cell_none},
        {"an attack on a main city's boss with three times its side's cells", bossCellAgainst(6, 1),
         prepareAttack(2, bossOfChengdu), cs_error::ok, false},
        {"one with fewer", bossCellAgainst(5, 1), prepareAttack(2, bossOfChengdu),
         Error::hegemony_attack_error_not_enough_cell},
        {"one a second before the bosses open", bossCellAgainst(6, 1, false), prepareAttack(2, bossOfChengdu), refused},
        {"one after the bosses' time is over",
         [](HegemonyEdge& t) {
             bossCellAgainst(6, 1)(t);
             // Counted from 60 seconds ago, a length of 60 ends now, so the time is over at this
             // very second. The cells still stand at 6 against 1, so the refusal does not come
             // from their number.
             warOf(t.server.world()).bossEnd.dur = 60;
         },
         prepareAttack(2, bossOfChengdu), refused},
        {"one on a boss that has fallen",
         [](HegemonyEdge& t) {
             bossCellAgainst(6, 1)(t);
             // Outside the fixture this name means the function of the war that empties a given
             // cell, not HegemonyEdge's search for a free one. With nobody left on the boss's
             // cell, the answer is the one for an empty cell.
             freeCell(t.server.world(), 2, bossOfChengdu(t));
         },
         prepareAttack(2, bossOfChengdu), Error::hegemony_city_cell_none},
        {"one while its side holds another city",
         [](HegemonyEdge& t) {
             bossCellAgainst(6, 1)(t);
             // bossCellAgainst has left Shu with Chengdu alone. A second city given back to it is
             // the one thing that differs from the row that is allowed.
             warOf(t.server.world()).cities.at(kJiangling).record.faction_id = kShu;
         },
         prepareAttack(2, bossOfChengdu), refused},
        {"the boss of a main city that another side has taken, while the bosses are shut",
         [](HegemonyEdge& t) {
             bossCellAgainst(6, 1, false)(t);
             // With Chengdu in the hands of Wu, the limits on a main city's boss no longer stand
             // in the way: the attack is allowed although the bosses are still shut and Wu holds
             // Jiangling as well.
             warOf(t.server.world()).cities.at(2).record.faction_id = kWu;
             warOf(t.server.world()).cities.at(kJiangling).record.faction_id = kWu;
         },
         prepareAttack(2, bossOfChengdu), cs_error::ok, false},
        {"a result of an attack never begun", none,
         asking(Request::hegemony_city_attack_normal_result,
                cs_hegemony_battle_result{.city_id = kHanzhong, .cell_id = 1}),
         refused},
    };
    expectEachRow<HegemonyEdge>(rows);
}

TEST(TableLimits, TheHegemonyWarsTeamsCuresAndCaptivesHoldOnTheServer) {
    const cs_error refused = Error::COMMON_TIPS_invalid_request;
    const auto none = [](HegemonyEdge&) {};
    // The heroes are given as a function too, since their guids are known only in the row's own
    // world.
    const auto lineUp = [](uint8_t team, std::function<std::vector<uint64_t>(HegemonyEdge&)> heroes) {
        return [=](HegemonyEdge& t) {
            return t.client.ask(Request::hegemony_team_update_ba,
                                codec::encode(cs_hegemony_team_update_ba{team, {cs_ba_type::offensive, heroes(t)}}));
        };
    };
    const auto firstTwo = [](HegemonyEdge& t) { return t.firstTwo(); };
    // Searches from the back and empties the last place that is taken, so of two heroes the first
    // stays and the length is still fifteen: 0, 11, 0, 12 becomes 0, 11, 0, 0. This makes a
    // line-up that differs from the one the team already has.
    const auto firstOne = [](HegemonyEdge& t) {
        std::vector<uint64_t> heroes = t.firstTwo();
        *std::ranges::find_if(heroes.rbegin(), heroes.rend(), [](uint64_t guid) { return guid != 0; }) = 0;
        return heroes;
    };
    const auto cure = asking(Request::hegemony_team_cure, cs_uint8{1});
    const auto finish = asking(Request::hegemony_team_cure_finish, cs_uint8{1});
    // Both parts are needed: wounds that a cure could heal and a timer that is still running. The
    // same state refuses a new cure and allows the present one to be finished.
    const auto curing = [](HegemonyEdge& t) {
        t.wounded(2048);
        teamOf(t.player, 1).cure_timer = t.player.timer(600);
    };
    const auto captives = [](int32_t lasts) { return [=](HegemonyEdge& t) { t.captivesBothWays(lasts); }; };
    const auto ransom = [](uint64_t guid) { return asking(Request::hegemony_capture_ransom, cs_ulong{guid}); };
    // The captives, held by a player of a level that no ransom's row prices.
    const auto unpriced = [](HegemonyEdge& t) {
        // The captives are in place before the prices go, so the refusal comes from the missing
        // price and not from a missing captive, which has an answer of its own.
        t.captivesBothWays(3600);
        const uint8_t level = t.player.state.player_info.level;
        // The rows to remove are gathered first and erased afterwards, since erasing from a table
        // while walking through it could break the walk. Both ends of a row's range of levels
        // count as covered.
        std::vector<uint16_t> covering;
        for (const g_hegemony_ransom& row : g_hegemony_ransom_k)
            if (row.player_level_min <= level && level <= row.player_level_max) covering.push_back(row.id);
        for (const uint16_t id : covering) g_hegemony_ransom_k.erase(id);
    };
    // Type 1 is the slap, and 9 stands for a punishment that does not exist. Guid 902 is in the
    // player's other list, of his own heroes held by the bot, so it is not his to punish.
    const auto punish = [](uint64_t guid, uint8_t type) {
        return asking(Request::hegemony_capture_punish, cs_hegemony_punish{guid, type});
    };
    const Row rows[] = {
        {"a team's line-up changed", none, lineUp(1, firstOne), cs_error::ok},
        {"a team's line-up changed while it holds a cell", inGarrison(kXuchang), lineUp(1, firstTwo),
         Error::hegemony_update_team_error_battle},
        {"a hero of one team put in another", none, lineUp(2, firstTwo), refused},
        {"a team's line-up with a hero in two places", none,
         lineUp(1, [=](HegemonyEdge& t) { return withAHeroTwice({cs_ba_type::offensive, firstOne(t)}).heros; }),
         refused},
        {"a cure of a wounded team", [](HegemonyEdge& t) { t.wounded(2048); }, cure, cs_error::ok},
        {"a cure of a team without wounds", none, cure, Error::hegemony_cure_error_none},
        {"a cure of a wounded team that holds a cell",
         [](HegemonyEdge& t) {
             t.wounded(2048);
             t.garrisoned(kXuchang);
         },
         cure, Error::hegemony_update_team_error_battle},
        {"a cure while it is cured", curing, cure, Error::hegemony_cure_error_none},
        {"a cure finished at once", curing, finish, cs_error::ok},
        {"a cure finished that is not under way", [](HegemonyEdge& t) { t.wounded(2048); }, finish,
         Error::hegemony_cure_error_none},
        {"a captive ransomed", captives(3600), ransom(902), cs_error::ok},
        {"a hero ransomed that nobody holds", captives(3600), ransom(903), Error::hegemony_ransom_error_none},
        {"a captive ransomed at a level that no price is set for", unpriced, ransom(902), refused},
        {"every captive ransomed", captives(3600), asking(Request::hegemony_capture_ransom_ghost), cs_error::ok},
        {"every captive ransomed at a level that no price is set for", unpriced,
         asking(Request::hegemony_capture_ransom_ghost), refused},
        {"every captive ransomed when none is held", none, asking(Request::hegemony_capture_ransom_ghost),
         Error::hegemony_ransom_error_none},
        {"every captive ransomed when the last is free already", captives(0),
         asking(Request::hegemony_capture_ransom_ghost), Error::hegemony_ransom_error_none},
        {"a captive slapped", captives(3600), punish(901, 1), cs_error::ok},
        {"a hero slapped that he does not hold", captives(3600), punish(902, 1), Error::hegemony_punish_error_none},
        {"a punishment that is not", captives(3600), punish(901, 9), refused},
    };
    expectEachRow<HegemonyEdge>(rows);
}

/// A cell held before its holder's rename is told, to whoever enters the city, under the name that he bears now.
TEST(HegemonyNames, ACellsHolderIsToldUnderTheNameHeBearsNow) {
    HegemonyEdge t;
    // The cell is taken first, under the old name. Were the rename to come first, the test would
    // pass even if the cell kept the name of the moment when it was taken.
    const uint8_t held = t.garrisoned(kLuoyang);
    ASSERT_EQ(t.client.ask(Request::change_name, codec::encode(cs_change_name{"Rowan"})), cs_error::ok);
    ASSERT_EQ(t.client.ask(Request::hegemony_city_enter, codec::encode(cs_uint8{kLuoyang})), cs_error::ok);
    // The request's own answer is just an error code; the cells arrive in a push. The last one
    // heard is the one that this entry brought, whatever came before it.
    const auto cells = t.client.heard<cs_s_push_type::hegemony_city_init>().back().cells;
    const auto cell = std::ranges::find(cells, held, &cs_hegemony_city_cell::cell_id);
    // Ends the test here if the cell was not told, as the next line dereferences the result.
    ASSERT_NE(cell, cells.end());
    EXPECT_EQ(cell->player.name, "Rowan");
}

}  // namespace
}  // namespace legions::localserver
