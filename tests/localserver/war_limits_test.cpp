// The limits of the wars' handlers hold on the server, whatever a client asks: the siege's bids, gatherings and
// cheers, the decisive war's camps, fields and shop, and the cross-server battle's register, field and cities.

#include <gmock/gmock.h>

#include <memory>

#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/wars/decisive_war.h"
#include "localserver/features/wars/siege_war.h"
#include "localserver/limit_rows.h"
#include "localserver/world/calendar.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;
using CityStatus = cs_alliance_battle_city_status;

// The keys are left out: the values alone are encoded, in the map's own order, so a key shows in
// the bytes just where its record carries it too.
template <class Map>
void appendEach(Bytes& bytes, const Map& map) {
    for (const auto& [key, value] : map) {
        const Bytes one = codec::encode(value);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
}

// The result is unsigned, so a caller that takes something off it must stay at or above zero; the
// rows take off 0 or 1 before they narrow the result or compare with it.
uint32_t global(E_g_global_var var) {
    return static_cast<uint32_t>(TableUtil::GetGlobalVarInt(var));
}

/// The president of an alliance of bots, on the siege's war day two minutes before its bidding ends, logged in on a
/// bare client.
struct WarEdge {
    // The clock moves first, so that the alliance and the login come about at the hour the rows
    // start from. The start of "prepare" is the end of the bidding, and 120 seconds are taken off
    // it. The funds come after the presidency because `ours()` needs the player to have an
    // alliance.
    WarEdge() {
        World& world = server.world();
        world.advanceTo(Calendar::of(world).nextStart(world, "alliance war", "prepare") - 120);
        presideOverAlliance(player);
        ours().info.funds = 2000;
        client.logIn();
    }

    /// The player's records, his alliance's, and what the wars keep of him.
    Bytes kept() {
        // The records are laid end to end without separators, so two results are good for telling
        // whether something changed, not for reading the records back.
        Bytes bytes = codec::encode(player.state);
        const Bytes alliance = codec::encode(ours().info);
        bytes.insert(bytes.end(), alliance.begin(), alliance.end());
        SiegeWar& siege = war();
        appendEach(bytes, siege.cities);
        // Of a gathering the head count alone goes in, as one byte per city. A member who joins or
        // leaves changes it, while his record does not show.
        for (const auto& [city, joined] : siege.joined) bytes.push_back(static_cast<uint8_t>(joined.size()));
        // A bid gives one byte of its price, so a new bid lengthens the result whatever its sum
        // is.
        for (const auto& [city, bids] : siege.bids)
            for (const cs_alliance_battle_bid& bid : bids) bytes.push_back(static_cast<uint8_t>(bid.price));
        appendEach(bytes, siege.fields);
        appendEach(bytes, siege.cheers);
        appendEach(bytes, decisiveWarOf(server.world()).campaigns);
        return bytes;
    }

    // The pointer is dereferenced at once, so the player must belong to an alliance whenever this
    // is called; the constructor sees to that.
    ServerAlliance& ours() { return *allianceOf(player); }
    SiegeWar& war() { return siegeWarOf(server.world()); }
    uint8_t membersRank() { return ours().membership(player.id())->rank; }

    /// The city is to be fought over by the player's alliance, which gathers its members for it.
    void gathersFor(uint8_t city) {
        // `at` throws for a city that the war does not have, so a mistyped number ends the row
        // rather than adding a city. Both writes matter: without the status a join is answered
        // `alliance_battle_prepare_not`, and without the attacker's id it is refused as invalid.
        cs_alliance_battle_city& record = war().cities.at(city);
        record.status = CityStatus::prepare;
        record.off = {.id = ours().info.guid, .name = ours().info.name};
    }
    /// So many others of the alliance have gone to the city already.
    void gathered(uint8_t city, uint32_t others) {
        // The list is emptied first, so the count is exact whoever was there before. The others
        // are bare records with made-up ids, 900000, 900001 and so on, without players behind
        // them: enough for a limit that goes by the number gathered.
        auto& joined = war().joined[city];
        joined.clear();
        for (uint32_t one = 0; one < others; ++one)
            joined.push_back({.player_id = {.id = 900000 + one}, .city_id = city});
    }

    /// The player fights in the coming circle of the city's field, cheered so often, in the cheering phase or not.
    void fightsOnTheField(uint8_t city, uint8_t cheered, bool cheering = true) {
        // The whole field is replaced, and created if the city has none. The player is its one
        // attacker, with a `fight_index` of 1 because a cheer of a fighter at 0 is answered as
        // invalid. The circle is 1, which is what `cheeredInCircle` takes by default, so its count
        // belongs to this same circle unless a row says otherwise.
        cs_alliance_battle_bf_info& field = war().fields[city];
        field = {.city_id = city,
                 .circle = 1,
                 .off_members = {{.player_id = player.state.player_info,
                                  .city_id = city,
                                  .buffed_times = cheered,
                                  .fight_index = 1}},
                 .status = cheering ? cs_alliance_battle_bf_status::buff : cs_alliance_battle_bf_status::acting};
        // Diamonds are set high so that a shortage of them does not decide the answer to a cheer.
        player.state.diamond = 10000;
    }
    /// The player has cheered so often in this circle, or in the one before.
    void cheeredInCircle(uint32_t times, uint8_t circle = 1) { war().cheers[player.id()] = {circle, times}; }

    // The order of these members matters. `player` refers into `server` and `client` is built on
    // it, so the server must be declared first; as members are destroyed in reverse, the clients
    // are gone before the server is.
    TestServer server;
    Player& player = server.player();
    BareClient client{server};
    /// Other players' clients that a row needs.
    std::vector<std::unique_ptr<BareClient>> others;
};

using Row = LimitRow<WarEdge>;

// The sum is worked out when the request is asked, from the funds and the hall's level as the
// row's setup left them. Were the reserve 500, the 2000 coins of `WarEdge` would leave 1500:
// `beyondTheFunds` of 0 bids 1500, and of 1 bids 1501.
std::function<cs_error(WarEdge&)> bid(uint8_t city, int beyondTheFunds) {
    return [=](WarEdge& t) {
        const uint8_t hall = buildingLevel(t.server.world(), t.ours(), E_g_alliance_building_type::juyitang);
        // The difference is kept signed and cut off at zero before the cast, since a negative one
        // would turn into a huge unsigned bid. A reserve above the funds thus gives a bid of 0,
        // which the server refuses as invalid and not for want of funds.
        const int64_t spendable =
            t.ours().info.funds -
            g_alliance_building_level_k.at(E_g_alliance_building_type::juyitang, hall).change_value1;
        return t.client.ask(Request::alliance_battle_bid,
                            codec::encode(cs_alliance_battle_bid_request{
                                city, static_cast<uint32_t>(std::max<int64_t>(0, spendable + beyondTheFunds))}));
    };
}
// A fixed sum, for the rows where something other than the funds decides. They bid 100, far below
// the 2000 that the alliance has, except the one that bids nothing.
std::function<cs_error(WarEdge&)> bidOf(uint8_t city, uint32_t funds) {
    return askingOf<WarEdge>(Request::alliance_battle_bid, cs_alliance_battle_bid_request{city, funds});
}
std::function<cs_error(WarEdge&)> onCity(Request type, uint8_t city) {
    return askingOf<WarEdge>(type, cs_uint8{city});
}
// The id is read when the request is asked, because the player does not exist yet while the rows
// are being written down.
std::function<cs_error(WarEdge&)> cheerHimself() {
    return
        [](WarEdge& t) { return t.client.ask(Request::alliance_battle_buff, codec::encode(cs_uint32{t.player.id()})); };
}

// A row is a name, a setup, a request and the answer expected. Where a limit is a number, two rows
// stand on either side of it, the last value that passes and the first that does not, so a limit
// off by one fails one of them.
TEST(TableLimits, TheSiegeHoldsOnTheServer) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const auto none = [](WarEdge&) {};
    /// The sample's cities: Westguard and Lotus Harbour are free, Frostgate the rival's, the Old Capital takes no bid.
    static constexpr uint8_t westguard = 1, frostgate = 2, harbour = 3, capital = 4;
    // The level needed comes from the table, so the rows follow it when it changes. Were it 3,
    // `allianceAt(0)` would set level 3, which may bid, and `allianceAt(1)` level 2, which may
    // not.
    const auto allianceAt = [](int belowTheBids) {
        return [=](WarEdge& t) {
            t.ours().info.level =
                static_cast<uint8_t>(global(E_g_global_var::alliance_battle_bid_need_level) - belowTheBids);
        };
    };
    // `then` runs after the city has been set to gather, so it can join the gathering or overwrite
    // part of the city's record. It is tested first because calling an empty `std::function`
    // throws.
    const auto gathers = [](uint8_t city, std::function<void(WarEdge&)> then = {}) {
        return [=](WarEdge& t) {
            t.gathersFor(city);
            if (then) then(t);
        };
    };
    // A city takes twice the number in the table. Were that 5, a `short_` of 1 would put 9 others
    // there and leave the tenth place to the player, and a `short_` of 0 would put all 10 there
    // and leave him none.
    const auto othersGathered = [](uint8_t city, int short_) {
        return [=](WarEdge& t) {
            t.gathersFor(city);
            t.gathered(city, 2 * global(E_g_global_var::alliance_battle_mb_join_num) - short_);
        };
    };
    // Two counts are set apart here: `cheered` is how often the fighter has been cheered,
    // `cheeredInCircle` how often the player has cheered others or himself. The field is in circle
    // 1, so a `lastCircle` of 0 makes the second count an old one, which must no longer hold him
    // back.
    const auto onTheField = [](uint8_t cheered, uint32_t cheeredInCircle, uint8_t lastCircle = 1,
                               bool cheering = true) {
        return [=](WarEdge& t) {
            t.fightsOnTheField(1, cheered, cheering);
            t.cheeredInCircle(cheeredInCircle, lastCircle);
        };
    };
    // This and `mostCheers` are functions, and the rows call them inside a lambda of their own, so
    // the table is read when a row's setup runs and not while the array of rows is being built.
    const auto mostCheered = [] { return static_cast<uint8_t>(global(E_g_global_var::alliance_battle_max_bufftimes)); };
    const auto mostCheers = [] { return global(E_g_global_var::alliance_battle_buff_times_max); };
    /// Each level of the alliance holds or bids for one city more: at its second, Westguard and one other.
    const auto holdsWestguardAt = [](uint8_t level) {
        return [=](WarEdge& t) {
            t.ours().info.level = level;
            t.war().cities.at(westguard).def = {.id = t.ours().info.guid};
        };
    };
    const Row rows[] = {
        {"a bid of all the funds beyond the hall's reserve", none, bid(westguard, 0), cs_error::ok},
        {"a bid of a coin more", none, bid(westguard, 1), cs_error::alliance_battle_funds_not_enough},
        {"a bid of nothing", none, bidOf(westguard, 0), refused},
        {"a bid once the bidding is over", [](WarEdge& t) { t.server.moveTo("alliance war", "prepare"); },
         bidOf(westguard, 100), cs_error::alliance_battle_bid_timeout},
        {"a bid by a vice-president", [](WarEdge& t) { t.ours().membership(t.player.id())->rank = 2; },
         bidOf(westguard, 100), cs_error::alliance_rank_low},
        {"a bid for the alliance's own city",
         [](WarEdge& t) { t.war().cities.at(westguard).def = {.id = t.ours().info.guid}; }, bidOf(westguard, 100),
         cs_error::alliance_battle_bid_was_mine},
        {"a bid for a city that takes none", none, bidOf(capital, 100), refused},
        {"a bid for a city that is not", none, bidOf(9, 100), refused},
        {"a bid for a second city beside one held, as the alliance's level allows", holdsWestguardAt(2),
         bidOf(frostgate, 100), cs_error::ok},
        {"a bid for a third city beside one held and one bid, past the level's",
         [=](WarEdge& t) {
             // The setup's own bid goes through the server like a client's, so it is counted as a
             // real one. Westguard held and Frostgate bid for make two, the whole allowance of
             // level 2, and Lotus Harbour would be the third.
             holdsWestguardAt(2)(t);
             EXPECT_EQ(bidOf(frostgate, 100)(t), cs_error::ok);
         },
         bidOf(harbour, 100), cs_error::alliance_battle_bid_max},
        {"a bid raised at the level's cities",
         [=](WarEdge& t) {
             // Frostgate is already one of the two cities counted, so a second bid on it adds none
             // and must pass although the allowance is used up. A check that counted requests
             // instead of cities would fail here.
             holdsWestguardAt(2)(t);
             EXPECT_EQ(bidOf(frostgate, 100)(t), cs_error::ok);
         },
         bidOf(frostgate, 100), cs_error::ok},
        {"a bid for a third city past the most",
         [=](WarEdge& t) {
             // By its level alone the alliance could go for more than two cities now, so what this
             // row meets is the other limit: two cities bid for are the most, whatever the level.
             t.ours().info.level = 5;
             EXPECT_EQ(bidOf(westguard, 100)(t), cs_error::ok);
             EXPECT_EQ(bidOf(frostgate, 100)(t), cs_error::ok);
         },
         bidOf(harbour, 100), cs_error::alliance_battle_bid_max},
        {"a bid by an alliance at the level that bids", allianceAt(0), bidOf(westguard, 100), cs_error::ok},
        {"a bid by an alliance below it", allianceAt(1), bidOf(westguard, 100), refused},
        {"a bid by an alliance of the members that bid",
         [](WarEdge& t) {
             // `resize` gives the exact number needed, adding blank members or cutting off the
             // last ones. The cut may take the player with it, so he is looked for afterwards and,
             // if gone, put back in the last place with rank 1; otherwise the bid would fail for
             // his membership or rank and say nothing of the number.
             auto& members = t.ours().members;
             members.resize(global(E_g_global_var::alliance_battle_bid_need_member_num));
             if (!t.ours().membership(t.player.id())) members.back() = {.playerId = t.player.id(), .rank = 1};
         },
         bidOf(westguard, 100), cs_error::ok},
        {"a bid by an alliance of too few members",
         [](WarEdge& t) {
             auto& members = t.ours().members;
             // One member fewer than the row above, built the same way. Were 10 needed, there
             // would be 9 here, with the president still among them, so the number is what refuses
             // the bid.
             members.resize(global(E_g_global_var::alliance_battle_bid_need_member_num) - 1);
             if (!t.ours().membership(t.player.id())) members.back() = {.playerId = t.player.id(), .rank = 1};
         },
         bidOf(westguard, 100), refused},

        {"the last place of a city's gathering", othersGathered(westguard, 1),
         onCity(Request::alliance_battle_mb_join, westguard), cs_error::ok},
        {"a place past them", othersGathered(westguard, 0), onCity(Request::alliance_battle_mb_join, westguard),
         cs_error::alliance_battle_mb_num_max},
        {"a gathering joined twice",
         gathers(westguard,
                 [](WarEdge& t) { EXPECT_EQ(onCity(Request::alliance_battle_mb_join, westguard)(t), cs_error::ok); }),
         onCity(Request::alliance_battle_mb_join, westguard), cs_error::alliance_battle_mb_joined},
        {"a second city's gathering",
         [=](WarEdge& t) {
             // Both cities gather for the alliance, so the join to Lotus Harbour has nothing
             // against it but the place he already has at Westguard.
             t.gathersFor(westguard);
             t.gathersFor(harbour);
             EXPECT_EQ(onCity(Request::alliance_battle_mb_join, westguard)(t), cs_error::ok);
         },
         onCity(Request::alliance_battle_mb_join, harbour), cs_error::alliance_battle_mb_joined},
        {"the gathering of a city that another alliance fights for",
         gathers(westguard, [](WarEdge& t) { t.war().cities.at(westguard).off = {}; }),
         onCity(Request::alliance_battle_mb_join, westguard), refused},
        {"a gathering before the city gathers", none, onCity(Request::alliance_battle_mb_join, westguard),
         cs_error::alliance_battle_prepare_not},
        {"a gathering left",
         gathers(westguard,
                 [](WarEdge& t) { EXPECT_EQ(onCity(Request::alliance_battle_mb_join, westguard)(t), cs_error::ok); }),
         onCity(Request::alliance_battle_mb_escape, westguard), cs_error::ok},
        {"a gathering left that he is not in", gathers(westguard),
         onCity(Request::alliance_battle_mb_escape, westguard), cs_error::alliance_battle_leave_not},
        {"a gathering left once the fight is on",
         gathers(westguard,
                 [](WarEdge& t) {
                     // He joins while the city still gathers, and the fight begins after that.
                     // Without the join he would be asking to leave a gathering he is not in,
                     // which has another answer.
                     EXPECT_EQ(onCity(Request::alliance_battle_mb_join, westguard)(t), cs_error::ok);
                     t.war().cities.at(westguard).status = CityStatus::fight;
                 }),
         onCity(Request::alliance_battle_mb_escape, westguard), cs_error::alliance_battle_leave_fight},

        {"the last cheer that a fighter takes", [=](WarEdge& t) { onTheField(mostCheered() - 1, 0)(t); },
         cheerHimself(), cs_error::ok},
        {"a cheer past them", [=](WarEdge& t) { onTheField(mostCheered(), 0)(t); }, cheerHimself(),
         cs_error::alliance_battle_buffed_times_max},
        {"the player's last cheer of the circle", [=](WarEdge& t) { onTheField(0, mostCheers() - 1)(t); },
         cheerHimself(), cs_error::ok},
        {"a cheer past them in the circle", [=](WarEdge& t) { onTheField(0, mostCheers())(t); }, cheerHimself(),
         cs_error::alliance_battle_buff_times_max},
        {"a cheer of a new circle after the most of the last", [=](WarEdge& t) { onTheField(0, mostCheers(), 0)(t); },
         cheerHimself(), cs_error::ok},
        {"a cheer while the circle fights", onTheField(0, 0, 1, false), cheerHimself(),
         cs_error::alliance_battle_buff_error},
        {"a cheer of a fighter without a pair",
         [=](WarEdge& t) {
             // The field is built first, as building it replaces the whole record and would undo
             // the change. Then its one attacker, the player, loses his pair: a `fight_index` of 0
             // stands for none.
             onTheField(0, 0)(t);
             t.war().fields.at(1).off_members.at(0).fight_index = 0;
         },
         cheerHimself(), cs_error::alliance_battle_buff_player_invalid},
        {"a cheer of one on no field", none, cheerHimself(), cs_error::alliance_battle_buff_player_invalid},
    };
    expectEachRow<WarEdge>(rows);
}

// The decisive war.

/// The war open, the player in the first camp of the first campaign or in none, with energy for every part.
std::function<void(WarEdge&)> decisiveWar(bool inACamp = true, std::string phase = "fight") {
    // The clock moves before the part is written, so the part ends up as given here whatever the
    // move does to it. The energy is stamped with the player's time after the move, so that it
    // counts from the hour at which the row asks.
    return [=](WarEdge& t) {
        t.server.moveTo(kDecisiveWarSchedule, phase);
        cs_jueZhan_player_info& part = t.player.state.jueZhan_info;
        // A cleared part has the campaign and camp 0, which is how it tells that the player is in
        // none. With `inACamp` false it stays so, and the row can choose a camp.
        part = {};
        if (inACamp) part = {.jueZhan_id = 1, .camp_id = 1};
        t.player.state.juezhan_energy = {.audit_ts = static_cast<uint32_t>(t.player.now()), .audit_val = 100};
    };
}
/// As `decisiveWar`, then `then` on his part.
std::function<void(WarEdge&)> withPart(std::function<void(WarEdge&, cs_jueZhan_player_info&)> then) {
    // `then` is given the live record and not a copy, so what it writes is what the server sees.
    // It starts from a part that may enter the first field, and a row changes the one thing it is
    // about.
    return [=](WarEdge& t) {
        decisiveWar()(t);
        then(t, t.player.state.jueZhan_info);
    };
}
std::function<cs_error(WarEdge&)> takePart(uint8_t field) {
    return askingOf<WarEdge>(Request::jueZhan_participate, cs_uint8_double{field, 0});
}
std::function<cs_error(WarEdge&)> joinCamp(uint16_t campaign, uint16_t camp) {
    return askingOf<WarEdge>(Request::jueZhan_join, cs_uint16_double{campaign, camp});
}
/// Takes part in the first field, as `decisiveWar` leaves him.
void onTheFirstField(WarEdge& t) {
    // The part is taken with a real request, so the server's own records of the field are filled
    // in as well. The expectation makes a failed setup show by itself, and not just as a wrong
    // answer to the row's request.
    decisiveWar()(t);
    EXPECT_EQ(takePart(1)(t), cs_error::ok);
}

/// The player's line-up of attack, or it with a hero in two places.
cs_ba attackOf(const WarEdge& t, bool aHeroTwice) {
    // The player must have a line-up of attack, since what `find` returns is dereferenced
    // directly. The result is a copy, so the line-up he has saved keeps its heroes.
    const cs_ba& lineUp = *std::ranges::find(t.player.state.bas, cs_ba_type::offensive, &cs_ba::type);
    return aHeroTwice ? withAHeroTwice(lineUp) : lineUp;
}
std::function<cs_error(WarEdge&)> battleOfAPart(bool aHeroTwice) {
    return [=](WarEdge& t) {
        return t.client.ask(Request::jueZhan_battle_start,
                            codec::encode(cs_jueZhan_battle_start{.battleArray = attackOf(t, aHeroTwice)}));
    };
}

/// A campaign or a field of the first campaign numbered 0, as tables of other rules may number one, though 0 is how a
/// part tells that it is in none.
void numberedZero(WarEdge& t, const std::function<void(cs_jueZhan&)>& renumber) {
    // The campaign is copied, changed and stored under the number it then has. If `renumber` sets
    // the campaign's id to 0, a second campaign appears at 0 and the first stays as it was; if it
    // renumbers a field, the id is still 1 and the copy takes the first one's place.
    std::map<uint8_t, cs_jueZhan>& campaigns = decisiveWarOf(t.server.world()).campaigns;
    cs_jueZhan campaign = campaigns.at(1);
    renumber(campaign);
    campaigns[campaign.id] = campaign;
}

// The rows here know two answers, `ok` and the general refusal, so the code does not tell which
// rule refused. A setup must therefore leave everything else in order, or its row would pass for
// the wrong reason.
TEST(TableLimits, TheDecisiveWarHoldsOnTheServer) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const Row rows[] = {
        {"a camp chosen while the war is open", decisiveWar(false), joinCamp(1, 1), cs_error::ok},
        {"a camp chosen in a truce", decisiveWar(false, "truce"), joinCamp(1, 1), refused},
        {"a second camp", decisiveWar(), joinCamp(1, 2), refused},
        {"a camp that is not", decisiveWar(false), joinCamp(1, 3), refused},
        {"a campaign that is not", decisiveWar(false), joinCamp(9, 1), refused},
        {"a field looked at from no camp", decisiveWar(false),
         askingOf<WarEdge>(Request::jueZhan_battlefield_info, cs_uint8{1}), refused},
        {"a field looked at from no camp where a campaign is numbered 0",
         [](WarEdge& t) {
             // The player is in no camp, so his part names campaign 0, and now there is a campaign
             // of that number. A lookup by number alone would find it and show him the field, so
             // the server must check for 0 before it looks.
             decisiveWar(false)(t);
             numberedZero(t, [](cs_jueZhan& campaign) { campaign.id = 0; });
         },
         askingOf<WarEdge>(Request::jueZhan_battlefield_info, cs_uint8{1}), refused},
        {"a provoke", decisiveWar(), askingOf<WarEdge>(Request::jueZhan_provoke), cs_error::ok},
        {"a provoke while provoking", withPart([](WarEdge&, cs_jueZhan_player_info& part) { part.is_provoked = true; }),
         askingOf<WarEdge>(Request::jueZhan_provoke), refused},
        {"a provoke from no camp", decisiveWar(false), askingOf<WarEdge>(Request::jueZhan_provoke), refused},
        {"a part as the punishment ends", withPart([](WarEdge& t, cs_jueZhan_player_info& part) {
             // The timer holds a start and a length in seconds. Begun 60 seconds ago for 60, it
             // ends at this very second, and the end itself already counts as free.
             part.punishment_timer = {static_cast<uint32_t>(t.player.now() - 60), 60};
         }),
         takePart(1), cs_error::ok},
        {"a part a second before it ends", withPart([](WarEdge& t, cs_jueZhan_player_info& part) {
             // Begun 59 seconds ago for 60, it has one second left, so the same request is still
             // refused. The two rows together pin the end to the second.
             part.punishment_timer = {static_cast<uint32_t>(t.player.now() - 59), 60};
         }),
         takePart(1), refused},
        {"a part while in one", onTheFirstField, takePart(2), refused},
        {"a part with medals waiting", withPart([](WarEdge&, cs_jueZhan_player_info& part) { part.is_rwds = true; }),
         takePart(1), refused},
        {"a part in a closed field", withPart([](WarEdge& t, cs_jueZhan_player_info&) {
             // The first field of the first campaign is closed, the one that `takePart(1)` asks
             // for; the war, the camp and the energy stay as they should be.
             fieldOf(t.server.world(), 1, 1).state = cs_jueZhan_state::close;
         }),
         takePart(1), refused},
        {"a part in a field that is not", decisiveWar(), takePart(9), refused},
        {"a part once the war is over",
         withPart([](WarEdge& t, cs_jueZhan_player_info&) { t.server.moveTo(kDecisiveWarSchedule, "close"); }),
         takePart(1), refused},
        {"a retreat from the field", onTheFirstField, askingOf<WarEdge>(Request::jueZhan_retreat), cs_error::ok},
        {"a retreat from no field", decisiveWar(), askingOf<WarEdge>(Request::jueZhan_retreat), refused},
        {"a retreat from no field where a field is numbered 0",
         [](WarEdge& t) {
             // The player is in a camp but in no field, which his part tells with a 0. Once the
             // campaign's first field is numbered 0 too, a retreat must still not take him for a
             // fighter of it.
             decisiveWar()(t);
             numberedZero(t, [](cs_jueZhan& campaign) { campaign.battlefields.front().id = 0; });
         },
         askingOf<WarEdge>(Request::jueZhan_retreat), refused},
        {"medals that do not wait", decisiveWar(), askingOf<WarEdge>(Request::jueZhan_battle_reward_get), refused},
        {"medals asked while the part goes on", onTheFirstField, askingOf<WarEdge>(Request::jueZhan_battle_reward_get),
         refused},
        {"a battle outside a part", decisiveWar(),
         [](WarEdge& t) {
             // The line-up is a valid one, the same that a battle of a part is accepted with, so
             // the missing part is what refuses it.
             const cs_ba lineUp = *std::ranges::find(t.player.state.bas, cs_ba_type::offensive, &cs_ba::type);
             return t.client.ask(Request::jueZhan_battle_start,
                                 codec::encode(cs_jueZhan_battle_start{.battleArray = lineUp}));
         },
         refused},
        {"a battle of a part", onTheFirstField, battleOfAPart(false), cs_error::ok},
        {"a battle of a part with a hero in two places", onTheFirstField, battleOfAPart(true), refused},
        {"a part from a camp that the field does not hold",
         withPart([](WarEdge&, cs_jueZhan_player_info& part) { part.camp_id = 3; }), takePart(1), refused},
        {"a second battle of a part",
         [](WarEdge& t) {
             // The first battle has to be accepted for the row to mean anything. The second sends
             // the same line-up, so it differs from the first in nothing but being the second.
             onTheFirstField(t);
             const cs_ba lineUp = *std::ranges::find(t.player.state.bas, cs_ba_type::offensive, &cs_ba::type);
             EXPECT_EQ(t.client.ask(Request::jueZhan_battle_start,
                                    codec::encode(cs_jueZhan_battle_start{.battleArray = lineUp})),
                       cs_error::ok);
         },
         [](WarEdge& t) {
             const cs_ba lineUp = *std::ranges::find(t.player.state.bas, cs_ba_type::offensive, &cs_ba::type);
             return t.client.ask(Request::jueZhan_battle_start,
                                 codec::encode(cs_jueZhan_battle_start{.battleArray = lineUp}));
         },
         refused},
        {"the shop's last refresh of the VIP level",
         [](WarEdge& t) {
             // The refreshes used today are set to one below what the VIP level allows. Were that
             // 5, 4 would be used and the fifth, asked by the row, would still pass. The diamonds
             // keep its price from mattering.
             countersToday(t.player).jueZhan_shop_refersh_times =
                 static_cast<uint8_t>(g_vip_k.at(t.player.state.player_info.vip).jueZhan_shop_refresh_times - 1);
             t.player.state.diamond = 100000;
         },
         askingOf<WarEdge>(Request::jueZhan_shop_refresh), cs_error::ok},
        {"a good of the shop bought", [](WarEdge& t) { t.player.state.jueZhan_coin = 100000; },
         [](WarEdge& t) {
             // The good's guid is read from the shop when the request is asked, so the row does
             // not depend on which goods the shop has drawn.
             return t.client.ask(Request::jueZhan_buy_item,
                                 codec::encode(cs_ulong{t.player.state.jueZhan_shops.shops.at(0).guid}));
         },
         cs_error::ok},
        {"a good of the shop bought again",
         [](WarEdge& t) {
             // The coins are as many as in the row before, and the same first good is asked for.
             // The mark that it has been bought is the one difference, and so the reason for the
             // refusal.
             t.player.state.jueZhan_coin = 100000;
             t.player.state.jueZhan_shops.shops.at(0).is_buy = true;
         },
         [](WarEdge& t) {
             return t.client.ask(Request::jueZhan_buy_item,
                                 codec::encode(cs_ulong{t.player.state.jueZhan_shops.shops.at(0).guid}));
         },
         refused},
    };
    expectEachRow<WarEdge>(rows);
}

// The cross-server battle.

void crossServerAt(WarEdge& t, const std::string& phase) {
    // This battle runs on the schedule "alliance battle", while the siege runs on "alliance war".
    // The names are close, and a phase asked of the wrong one would leave this battle where it
    // was.
    t.server.moveTo("alliance battle", phase);
}
std::function<void(WarEdge&)> registeredAt(std::string phase) {
    return [=](WarEdge& t) {
        // The alliance is marked as registered before the clock moves, so that whatever the
        // schedule does on the way to the phase finds it so.
        t.ours().info.is_registered_battle = true;
        crossServerAt(t, phase);
    };
}
/// Registered, in the first city of the field while its members gather, and the fights begun.
std::function<void(WarEdge&)> inACityAsTheFightsBegin(int cheered) {
    return [=](WarEdge& t) {
        // The order is the one the server demands: the field and the city are entered while the
        // members gather, since a join once the fights have begun is refused, and the cheers come
        // after the fights begin, since earlier ones are refused.
        registeredAt("ready")(t);
        EXPECT_EQ(t.client.ask(Request::enter_gab_field), cs_error::ok);
        EXPECT_EQ(t.client.ask(Request::gab_join_city, codec::encode(cs_uint8{1})), cs_error::ok);
        crossServerAt(t, "fight");
        t.player.state.diamond = 100000;
        // The cheers are spent by real requests, and each must pass. Were the most 3, a setup with
        // 2 would leave the row its third and last, and a setup with 3 would leave it none.
        for (int one = 0; one < cheered; ++one)
            EXPECT_EQ(t.client.ask(Request::inspire_player, codec::encode(cs_uint32{t.player.id()})), cs_error::ok);
    };
}
// An id of 0 stands for the player himself, whose id is not known until the row runs. Other ids
// are sent as they are.
std::function<cs_error(WarEdge&)> cheerOf(uint32_t id) {
    return [=](WarEdge& t) {
        return t.client.ask(Request::inspire_player, codec::encode(cs_uint32{id != 0 ? id : t.player.id()}));
    };
}

/// So many other players of the alliance, each on a client of his own, have gone into Iron Pass before him, and he is
/// on the field.
std::function<void(WarEdge&)> ironPassTakenBy(int short_) {
    return [=](WarEdge& t) {
        // The number of others follows the city's limit in the table. Were it 20, a `short_` of 1
        // would send in 19 and leave one place, and a `short_` of 0 would send in 20 and fill the
        // city.
        const int others = static_cast<int>(g_global_alliance_battle_city_k.at(1).people_limit) - short_;
        std::vector<std::string> accounts;
        for (int one = 0; one < others; ++one) {
            accounts.push_back("member" + std::to_string(one));
            // The others are real players this time, as they must log in and join by request. They
            // become members before the battle's phase is reached, so they belong to the alliance
            // when its members gather.
            t.ours().members.push_back({.playerId = t.server.playerWithRole(accounts.back()).id()});
        }
        registeredAt("ready")(t);
        for (const std::string& account : accounts) {
            // The client is kept in `others`, so it lives as long as the row's `WarEdge` and its
            // member is still connected when the player asks for his place. Held by pointer, a
            // client stays where it is while the vector grows.
            BareClient& member = *t.others.emplace_back(std::make_unique<BareClient>(t.server, account));
            member.logIn();
            EXPECT_EQ(member.ask(Request::enter_gab_field), cs_error::ok);
            EXPECT_EQ(member.ask(Request::gab_join_city, codec::encode(cs_uint8{1})), cs_error::ok);
        }
        // The player enters the field but no city, because joining it is the request that the row
        // asks.
        EXPECT_EQ(t.client.ask(Request::enter_gab_field), cs_error::ok);
    };
}

std::function<cs_error(WarEdge&)> setFieldLineUp(bool aHeroTwice) {
    return
        [=](WarEdge& t) { return t.client.ask(Request::set_gab_battle_array, codec::encode(attackOf(t, aHeroTwice))); };
}

// Apart from the rank that is too low and the city that is full, refusals here share the general
// code. As with the decisive war, a setup must break one rule alone for its row to prove that
// rule.
TEST(TableLimits, TheCrossServerBattleHoldsOnTheServer) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const auto registration = askingOf<WarEdge>(Request::register_gab);
    const auto enterField = askingOf<WarEdge>(Request::enter_gab_field);
    const auto joinCity = [](uint8_t city) { return askingOf<WarEdge>(Request::gab_join_city, cs_uint8{city}); };
    // An empty `then` is allowed, and rows that need nothing more than the field pass `{}`. He is
    // on the field but in no city afterwards, unless `then` joins one.
    const auto onTheField = [](std::function<void(WarEdge&)> then) {
        return [=](WarEdge& t) {
            registeredAt("ready")(t);
            EXPECT_EQ(t.client.ask(Request::enter_gab_field), cs_error::ok);
            if (then) then(t);
        };
    };
    const auto mostCheers = [] { return static_cast<int>(global(E_g_global_var::gab_max_times)); };
    const Row rows[] = {
        {"the alliance registered while registration is on", [](WarEdge& t) { crossServerAt(t, "register"); },
         registration, cs_error::ok},
        {"it registered again", registeredAt("register"), registration, refused},
        {"it registered by a member",
         [](WarEdge& t) {
             // The phase is the right one and the alliance has not registered yet, so his rank of
             // 3 is what stands in the way.
             crossServerAt(t, "register");
             t.ours().membership(t.player.id())->rank = 3;
         },
         registration, cs_error::alliance_rank_low},
        {"it registered once registration is over", [](WarEdge& t) { crossServerAt(t, "ready"); }, registration,
         refused},
        {"the field entered as its members gather", registeredAt("ready"), enterField, cs_error::ok, false},
        {"the field of an alliance that has not registered", [](WarEdge& t) { crossServerAt(t, "ready"); }, enterField,
         refused},
        {"the field entered while registration is on", registeredAt("register"), enterField, refused},
        {"a city joined", onTheField({}), joinCity(1), cs_error::ok, false},
        {"the field's line-up set", onTheField({}), setFieldLineUp(false), cs_error::ok, false},
        {"the field's line-up with a hero in two places", onTheField({}), setFieldLineUp(true), refused},
        {"the last place of a city", ironPassTakenBy(1), joinCity(1), cs_error::ok, false},
        {"a place past them", ironPassTakenBy(0), joinCity(1), cs_error::alliance_battle_mb_num_max},
        {"a city joined without the field entered", registeredAt("ready"), joinCity(1), refused},
        {"a city joined after he has left the field",
         onTheField([](WarEdge& t) { EXPECT_EQ(t.client.ask(Request::quit_gab_field), cs_error::ok); }), joinCity(1),
         refused},
        {"no city joined", onTheField({}), joinCity(0), refused},
        {"no city joined by one in a city", onTheField([=](WarEdge& t) { EXPECT_EQ(joinCity(1)(t), cs_error::ok); }),
         joinCity(0), refused},
        {"a city that is not", onTheField({}), joinCity(99), refused},
        {"a second city", onTheField([=](WarEdge& t) { EXPECT_EQ(joinCity(1)(t), cs_error::ok); }), joinCity(2),
         refused},
        {"a city left that he is not in", onTheField({}), askingOf<WarEdge>(Request::gab_quit_city), refused},
        {"the round's last cheer", [=](WarEdge& t) { inACityAsTheFightsBegin(mostCheers() - 1)(t); }, cheerOf(0),
         cs_error::ok},
        {"a cheer past them", [=](WarEdge& t) { inACityAsTheFightsBegin(mostCheers())(t); }, cheerOf(0), refused},
        {"a cheer before the fights", onTheField([=](WarEdge& t) { EXPECT_EQ(joinCity(1)(t), cs_error::ok); }),
         cheerOf(0), refused},
        {"a cheer of one not on the field", inACityAsTheFightsBegin(0), cheerOf(999999), refused},
        {"a cheer of a fighter of the other side", inACityAsTheFightsBegin(0),
         [](WarEdge& t) {
             // The fighter is picked from the field as the server last sent it to this client,
             // which the setup brought about by entering. The other side is whoever has another
             // alliance's guid; the field must hold at least one such player, since the result is
             // dereferenced.
             const cs_gab_field field = t.client.heard<cs_s_push_type::GAB_field_init>().back();
             const auto enemy = std::ranges::find_if(field.players, [&](const cs_gab_field_player& one) {
                 return one.alliance_global_guid != field.self_alliance_guid;
             });
             return cheerOf(enemy->guid)(t);
         },
         refused},
        {"a cheer once the season's fights are over",
         [](WarEdge& t) {
             // In this same setup a cheer passes while the fights are on, so the move to "wait" is
             // what turns it into a refusal.
             inACityAsTheFightsBegin(0)(t);
             crossServerAt(t, "wait");
         },
         cheerOf(0), refused},
        {"a city joined once its fights have begun",
         [](WarEdge& t) {
             // He enters the field in time but asks for the city too late. Had he not entered it,
             // the request would be refused for that, and the row would not show that the
             // beginning of the fights closes the cities.
             registeredAt("ready")(t);
             EXPECT_EQ(t.client.ask(Request::enter_gab_field), cs_error::ok);
             crossServerAt(t, "fight");
         },
         joinCity(1), refused},
        {"a cheer from outside a city",
         [](WarEdge& t) {
             // He is on the field, the fights are on and he has the diamonds for a cheer, so what
             // is left to refuse it is that he stands in no city.
             registeredAt("ready")(t);
             EXPECT_EQ(t.client.ask(Request::enter_gab_field), cs_error::ok);
             crossServerAt(t, "fight");
             t.player.state.diamond = 100000;
         },
         cheerOf(0), refused},
    };
    expectEachRow<WarEdge>(rows);
}

}  // namespace
}  // namespace legions::localserver
