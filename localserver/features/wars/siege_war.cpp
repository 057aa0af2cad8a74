// The siege war's requests: the state of every city, the bids, joining and leaving a city's war, and cheers.

#include "localserver/features/wars/siege_war.h"

#include <algorithm>

#include "localserver/feature.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/player/identity.h"
#include "localserver/world/goods.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;
using Status = cs_alliance_battle_city_status;

constexpr uint8_t kPresident = 1;
/// The city that the rival alliance holds when the world starts.
constexpr uint8_t kRivalsCity = 2;

// Fills the map that cityOf later checks ids against, so a city without a row here is refused by
// the requests. Every city starts without a holder except the rival's, which siegeRival finds by
// name or founds on the spot.
void foundCities(World& world) {
    SiegeWar& war = siegeWarOf(world);
    for (const g_alliance_battle_city& row : g_alliance_battle_city_k) war.cities[row.id] = {.city_id = row.id};
    const ServerAlliance& rival = siegeRival(world);
    war.cities[kRivalsCity].def = {.id = rival.info.guid, .name = rival.info.name};
}

/// The city as it is told: its sides under the names they bear now.
cs_alliance_battle_city toldAs(World& world, cs_alliance_battle_city city) {
    // The argument is a copy, so the names are refreshed for the message while the stored city
    // keeps those it was given.
    city.off = namedAsNow(world, city.off);
    city.def = namedAsNow(world, city.def);
    return city;
}

/// A member as he is told: under his name as it is now, joined before a rename.
cs_alliance_battle_team_mb toldAs(const World& world, cs_alliance_battle_team_mb member) {
    member.player_id = shownAsNow(world, member.player_id);
    member.battle_info = shownAsNow(world, std::move(member.battle_info));
    return member;
}

cs_alliance_battle_bf_info toldAs(const World& world, cs_alliance_battle_bf_info field) {
    // Both sides are rewritten in place within the copied field; each member goes through the
    // overload for one member, and the field of the running war stays as it is.
    for (auto* side : {&field.off_members, &field.def_members})
        for (cs_alliance_battle_team_mb& member : *side) member = toldAs(world, std::move(member));
    return field;
}

/// A member renamed while he waits in a city's gathering: the lists of his alliance show him anew, as a second add
/// of one member replaces him.
void retellMember(World& world, Player& player) {
    ServerAlliance* alliance = allianceOf(player);
    if (!alliance) return;
    for (const auto& [cityId, joined] : siegeWarOf(world).joined)
        for (const cs_alliance_battle_team_mb& member : joined)
            if (member.player_id.id == player.id())
                pushToMembers<Push::alliance_battle_member_add>(world, *alliance, toldAs(world, member));
}
const CardRetelling siegeMembers(retellMember);

// A timer between two moments, of no length when the end isn't after the start. The times are
// unsigned: from 100 to 40 the plain difference would wrap to 4294967236 seconds, where this gives
// 0.
cs_timer span(uint32_t from, uint32_t to) {
    return {.ts = from, .dur = to > from ? to - from : 0};
}

/// The phases' timers run from the bid to the fight of today's war; on a day without one both have ended.
cs_alliance_battle_info info(Player& player) {
    ServerAlliance& alliance = requireAlliance(player);
    const SiegeWar& war = siegeWarOf(player.world());
    cs_alliance_battle_info answer{.bid_timer = span(war.bidStart, war.prepareStart),
                                   .prepare_timer = span(war.prepareStart, war.fightStart)};
    // A bidStart of 0 means that no bidding has been opened since the world began, so there are no
    // moments to span.
    if (war.bidStart == 0) answer.bid_timer = answer.prepare_timer = player.timer(0);
    for (const auto& [id, city] : war.cities) answer.city_l.push_back(toldAs(player.world(), city));
    // A city counts as bid for whatever the rank of the bid; whether it leads is not told here.
    for (const auto& [id, bids] : war.bids)
        if (std::ranges::any_of(bids, [&](const auto& bid) { return bid.alliance_id.id == alliance.info.guid; }))
            answer.mine_bid_l.push_back(id);
    return answer;
}

// The gate for city ids that come from a client. The other maps of the war are read with
// operator[], which would add an entry for an unknown id, so handlers call this first.
cs_alliance_battle_city& cityOf(World& world, uint8_t id) {
    auto& cities = siegeWarOf(world).cities;
    const auto found = cities.find(id);
    require(found != cities.end());
    return found->second;
}

cs_alliance_battle_bid_l bidsOf(Player& player, const cs_uint8& id) {
    requireAlliance(player);
    // Called for its check alone; an unknown id must stop here, before bids[] below would create a
    // list for it.
    cityOf(player.world(), id.value);
    // The list is copied into the answer, and the renaming in the next step touches that copy.
    cs_alliance_battle_bid_l told{siegeWarOf(player.world()).bids[id.value]};
    for (cs_alliance_battle_bid& bid : told.l) bid.alliance_id = namedAsNow(player.world(), bid.alliance_id);
    return told;
}

// Goes by the clock and not by a city's status. The span is half open: at the very second of
// prepareStart a bid is already too late.
bool inBidding(const Player& player) {
    const SiegeWar& war = siegeWarOf(player.world());
    return war.bidStart != 0 && player.now() >= war.bidStart && player.now() < war.prepareStart;
}

// Counts cities, not bids. An alliance has one entry in a city's list, since bid raises the entry
// that is there instead of adding a second.
uint32_t citiesBidFor(SiegeWar& war, uint32_t guid) {
    return static_cast<uint32_t>(std::ranges::count_if(war.bids, [&](const auto& entry) {
        return std::ranges::any_of(entry.second, [&](const auto& bid) { return bid.alliance_id.id == guid; });
    }));
}

// Looks up the row for the level that the hall has been built to; null when the table has none,
// which callers must allow for.
const g_alliance_building_level* hallOf(World& world, ServerAlliance& alliance) {
    const uint8_t level = buildingLevel(world, alliance, E_g_alliance_building_type::juyitang);
    return g_alliance_building_level_k.find(E_g_alliance_building_type::juyitang, level);
}

/// The funds beyond the reserve that the alliance hall keeps.
int64_t spendableFunds(World& world, ServerAlliance& alliance) {
    // Without a row nothing is held back. The result is signed and falls below zero when the funds
    // are under the reserve: funds of 2000 with a reserve of 3000 give -1000, which no bid can
    // pass.
    const g_alliance_building_level* hall = hallOf(world, alliance);
    return alliance.info.funds - (hall ? hall->change_value1 : 0);
}

/// The alliance's level bounds the cities that it holds and bids for together, by the hall's row of that level.
bool hasRoomForACity(World& world, ServerAlliance& alliance) {
    // Held cities and bid cities don't overlap within a bidding, as bid refuses a city that the
    // alliance holds. With a limit of 3, one city held and one bid for give 2 < 3 and leave room;
    // after one more bid 3 < 3 refuses the next. A level without a row has no room at all.
    SiegeWar& war = siegeWarOf(world);
    const auto held =
        std::ranges::count_if(war.cities, [&](const auto& entry) { return entry.second.def.id == alliance.info.guid; });
    // Looked up by the alliance's own level, unlike hallOf, which takes the level of the building.
    const g_alliance_building_level* row =
        g_alliance_building_level_k.find(E_g_alliance_building_type::juyitang, alliance.info.level);
    return row && citiesBidFor(war, alliance.info.guid) + held < row->change_value2;
}

/// Only an alliance grown enough may bid at all.
void requireBidder(const ServerAlliance& alliance) {
    require(alliance.info.level >= globalCount(E_g_global_var::alliance_battle_bid_need_level) &&
            alliance.members.size() >= globalCount(E_g_global_var::alliance_battle_bid_need_member_num));
}

/// Takes the funds at once; the bids that lose are paid back when the bidding closes.
void bid(Player& player, const cs_alliance_battle_bid_request& asked) {
    // All the checks come before the funds and the list are touched, so a refused bid changes
    // neither. What is asked is an addition to the alliance's bid for the city, not its new total.
    ServerAlliance& alliance = requireAlliance(player);
    World& world = player.world();
    SiegeWar& war = siegeWarOf(world);
    const cs_alliance_battle_city& city = cityOf(world, asked.city_id);
    require(inBidding(player), cs_error::alliance_battle_bid_timeout);
    requireBidder(alliance);
    const AllianceMembership* own = alliance.membership(player.id());
    require(own && own->rank == kPresident, cs_error::alliance_rank_low);
    require(city.def.id != alliance.info.guid, cs_error::alliance_battle_bid_was_mine);
    require(g_alliance_battle_city_k.at(asked.city_id).can_bid);
    std::vector<cs_alliance_battle_bid>& bids = war.bids[asked.city_id];
    auto ours = std::ranges::find_if(bids, [&](const auto& one) { return one.alliance_id.id == alliance.info.guid; });
    // The two limits on the number of cities hold for a new city alone. An alliance at its limit
    // may still raise a bid that it has placed, because that adds no city.
    if (ours == bids.end()) {
        require(citiesBidFor(war, alliance.info.guid) < globalCount(E_g_global_var::alliance_battle_bid_city_max),
                cs_error::alliance_battle_bid_max);
        require(hasRoomForACity(world, alliance), cs_error::alliance_battle_bid_max);
    }
    // A bid of nothing is no bid, whatever the funds.
    require(asked.price_add > 0);
    require(spendableFunds(world, alliance) >= asked.price_add, cs_error::alliance_battle_funds_not_enough);
    // The sum is tried before any funds move, and its result is dropped; the stored price is
    // raised in the last step.
    addedCount(ours == bids.end() ? 0 : ours->price, asked.price_add);
    // Just the addition is taken, as the earlier part was paid when it was bid. A bid of 500
    // raised by 300 costs 300 now and stands at 800, the sum that nameTheSides pays back if it
    // loses.
    changeFunds(world, alliance, -static_cast<int64_t>(asked.price_add));
    if (ours == bids.end()) {
        bids.push_back(
            {.city_id = asked.city_id, .alliance_id = {.id = alliance.info.guid, .name = alliance.info.name}});
        // The push may have moved the list's storage and left the old iterator dangling, so it is
        // set anew to the entry just added.
        ours = bids.end() - 1;
    }
    ours->price += asked.price_add;
}

// Creates an empty list for a city that has none yet, so the id should have been checked before.
std::vector<cs_alliance_battle_team_mb>& joinedAt(World& world, uint8_t cityId) {
    return siegeWarOf(world).joined[cityId];
}

// Looks through the gatherings of all cities, since a player may wait in one at a time; leaveSiege
// and leaveSiegeOnParting rely on that and stop at the first entry they remove.
bool hasJoinedAnywhere(World& world, uint32_t playerId) {
    return std::ranges::any_of(siegeWarOf(world).joined, [&](const auto& entry) {
        return std::ranges::any_of(entry.second, [&](const auto& one) { return one.player_id.id == playerId; });
    });
}

void join(Player& player, const cs_uint8& id) {
    ServerAlliance& alliance = requireAlliance(player);
    World& world = player.world();
    // The checks live here and not in joinSiege, which the bots' arrivals also call after tests of
    // their own.
    const cs_alliance_battle_city& city = cityOf(world, id.value);
    require(city.status == Status::prepare, cs_error::alliance_battle_prepare_not);
    require(city.off.id == alliance.info.guid || city.def.id == alliance.info.guid);
    require(!hasJoinedAnywhere(world, player.id()), cs_error::alliance_battle_mb_joined);
    // Both sides wait in one list, hence twice the number: with 20 to a side the list is full at
    // 40 members.
    require(joinedAt(world, id.value).size() < 2u * globalCount(E_g_global_var::alliance_battle_mb_join_num),
            cs_error::alliance_battle_mb_num_max);
    joinSiege(world, player, id.value);
    // The bots are not added at once: each arrival is a delayed step that looks again at the phase
    // and the room.
    sendBotsAfter(world, player, id.value);
}

void escape(Player& player, const cs_uint8& id) {
    World& world = player.world();
    const cs_alliance_battle_city& city = cityOf(world, id.value);
    // Leaving is possible until the fights begin. fightForCity copies the gathered members into
    // the field, so erasing an entry after that would not take the player out of his battles.
    require(city.status == Status::prepare, cs_error::alliance_battle_leave_fight);
    auto& joined = joinedAt(world, id.value);
    const auto own = std::ranges::find_if(joined, [&](const auto& one) { return one.player_id.id == player.id(); });
    require(own != joined.end(), cs_error::alliance_battle_leave_not);
    joined.erase(own);
    // The whole alliance is told, so that each member's list of the gathering loses him.
    if (ServerAlliance* alliance = allianceOf(player))
        pushToMembers<Push::alliance_battle_member_delete>(world, *alliance, {id.value, player.id()});
}

/// One who leaves his alliance leaves the city he was sent to, in any phase: he is no longer of its side, and may be
/// sent again for an alliance that he joins. A field already fighting keeps the sides it began with.
void leaveSiegeOnParting(World& world, ServerAlliance& alliance, uint32_t playerId) {
    for (auto& [cityId, joined] : siegeWarOf(world).joined) {
        const auto own = std::ranges::find_if(joined, [&](const auto& one) { return one.player_id.id == playerId; });
        if (own == joined.end()) continue;
        cs_alliance_battle_city& city = cityOf(world, cityId);
        // The side is judged by the alliance handed in, not by looking up the player's own, which
        // he may no longer have at this point. Whoever is not the attacker counts as the defender.
        uint32_t& power = alliance.info.guid == city.off.id ? city.off_power : city.def_power;
        // The power is unsigned, so no more is taken off than is there: a legion of 150 against a
        // side's 100 leaves 0 instead of wrapping round. It must run before the erase, which ends
        // the life of the entry that it reads.
        for (const cs_battle_legion_info& legion : own->battle_info.legions) power -= std::min(power, legion.power);
        joined.erase(own);
        pushToMembers<Push::alliance_battle_member_delete>(world, alliance, {cityId, playerId});
        tellSiegeCity(world, cityId);
        return;
    }
}
const AllianceParting siegeParting(leaveSiegeOnParting);

// Finds a player on either side of a field. Garrison guards are built with a name and a role but
// no player id, so an id of 0 is refused here lest it match one of them. The pointer leads into
// the field itself and holds as long as its member lists are not changed.
cs_alliance_battle_team_mb* fighterOf(cs_alliance_battle_bf_info& field, uint32_t playerId) {
    for (auto* side : {&field.off_members, &field.def_members}) {
        const auto found =
            std::ranges::find_if(*side, [&](const auto& one) { return one.player_id.id == playerId && playerId != 0; });
        if (found != side->end()) return &*found;
    }
    return nullptr;
}

/// A cheer for a member of the player's own side who fights in the coming circle; it costs a drum, else diamonds.
void cheer(Player& player, const cs_uint32& target) {
    ServerAlliance& alliance = requireAlliance(player);
    World& world = player.world();
    SiegeWar& war = siegeWarOf(world);
    // The field is found through the target, so the request needn't name a city. Membership is
    // asked of the alliance as it is now: a fighter of the other side, or one who has since left,
    // is not found.
    const auto field = std::ranges::find_if(war.fields, [&](auto& entry) {
        cs_alliance_battle_team_mb* fighter = fighterOf(entry.second, target.value);
        return fighter && alliance.membership(fighter->player_id.id) != nullptr;
    });
    require(field != war.fields.end(), cs_error::alliance_battle_buff_player_invalid);
    cs_alliance_battle_bf_info& bf = field->second;
    cs_alliance_battle_team_mb& fighter = *fighterOf(bf, target.value);
    // dealSlots leaves 0 on those who have no battle in this circle; there is nothing to cheer
    // them for.
    require(fighter.fight_index != 0, cs_error::alliance_battle_buff_player_invalid);
    // Once the status is acting, the circle's battles have been fought and are merely being
    // replayed.
    require(bf.status == cs_alliance_battle_bf_status::buff, cs_error::alliance_battle_buff_error);
    // This limit is on the cheers that one fighter receives, whoever gives them; startCircle does
    // not set the count back. The limit further down is on what one player gives.
    require(fighter.buffed_times < globalCount(E_g_global_var::alliance_battle_max_bufftimes),
            cs_error::alliance_battle_buffed_times_max);
    cs_alliance_battle_buff& given = war.cheers[player.id()];
    // The giver's count is kept per circle and begins anew when the number differs. After two
    // cheers in circle 1, the first in circle 2 finds 1 stored and starts again from 0.
    if (given.circle != bf.circle) given = {.circle = bf.circle};
    require(given.cnt < globalCount(E_g_global_var::alliance_battle_buff_times_max),
            cs_error::alliance_battle_buff_times_max);
    const uint32_t drum = globalCount(E_g_global_var::alliance_battle_buff_need_item_id);
    const uint32_t drums = globalCount(E_g_global_var::alliance_battle_buff_need_item_cnt);
    // The price is paid wholly in one kind. If two drums are needed and one is held, the diamonds
    // pay for all of it and the drum is kept.
    if (itemsHeld(player, drum) >= drums) {
        spend(player, {Goods::item(drum, drums)});
    } else {
        spend(player,
              {Goods::resource(E_g_res_type::diamond, globalCount(E_g_global_var::alliance_battle_buff_need_diamond))});
    }
    // The counts go up after the payment, and the two messages follow so that they carry the new
    // numbers: the giver learns what he has given, the alliance how often the fighter has been
    // cheered.
    ++fighter.buffed_times;
    ++given.cnt;
    player.push<Push::alliance_battle_buff_update>(given);
    pushToMembers<Push::alliance_battle_member_update>(world, alliance, fighter);
}

void tellAtLogin(Player& player) {
    player.push<Push::alliance_battle_init>(siegeInitFor(player));
}

const Feature siege("siege war", [](Feature& feature) {
    feature.atStart(foundCities);
    feature.afterLogin(tellAtLogin);
    feature.serve<Request::alliance_battle_info>(info);
    feature.serve<Request::alliance_battle_bid_l>(bidsOf);
    feature.serve<Request::alliance_battle_bid>(bid);
    feature.serve<Request::alliance_battle_mb_join>(join);
    feature.serve<Request::alliance_battle_mb_escape>(escape);
    feature.serve<Request::alliance_battle_buff>(cheer);
});

}  // namespace

// The one state of the war in a world, shared by the requests here, the schedule that opens and
// closes the bidding, and the fights.
SiegeWar& siegeWarOf(World& world) {
    return world.data<SiegeWar>();
}

// What a player needs on coming in: who of his alliance is gathered, in whichever city, and the
// field of a fight that his alliance is part of. Without an alliance he gets an empty answer.
// Members are matched against the alliance's present list, the field by the two sides of its city.
cs_alliance_battle_init siegeInitFor(Player& player) {
    cs_alliance_battle_init init;
    ServerAlliance* alliance = allianceOf(player);
    if (!alliance) return init;
    const std::vector<uint32_t> ours = alliance->memberIds();
    SiegeWar& war = siegeWarOf(player.world());
    for (const auto& [city, members] : war.joined)
        for (const cs_alliance_battle_team_mb& member : members)
            if (std::ranges::find(ours, member.player_id.id) != ours.end())
                init.mbs.push_back(toldAs(player.world(), member));
    for (const auto& [city, field] : war.fields) {
        const cs_alliance_battle_city& sides = war.cities[city];
        if (sides.off.id == alliance->info.guid || sides.def.id == alliance->info.guid)
            init.bf_info = toldAs(player.world(), field);
    }
    return init;
}

// Builds the entry with which a player waits and later fights. The army is made once, at this
// moment, and goes along in the entry.
cs_alliance_battle_team_mb siegeMemberOf(const Player& player, uint8_t cityId) {
    cs_alliance_battle_team_mb member{.player_id = player.state.player_info, .city_id = cityId};
    cs_ba lineUp{cs_ba_type::offensive, {}};
    for (const cs_ba& ba : player.state.bas)
        if (ba.type == cs_ba_type::offensive) lineUp = ba;
    // A line-up with no hero in it gives no army. Such a member can join, but has no legion
    // standing, so stillFights is false for him and dealSlots passes him over.
    if (std::ranges::any_of(lineUp.heros, [](uint64_t guid) { return guid != 0; }))
        member.battle_info = armyOf(player, lineUp);
    return member;
}

// Does no checking: the caller has made sure of the phase, the room and that the player waits
// nowhere else.
void joinSiege(World& world, Player& player, uint8_t cityId) {
    joinedAt(world, cityId).push_back(siegeMemberOf(player, cityId));
    // A reference into the list, good until the list grows again; nothing below adds to it.
    const cs_alliance_battle_team_mb& member = joinedAt(world, cityId).back();
    if (ServerAlliance* alliance = allianceOf(player))
        pushToMembers<Push::alliance_battle_member_add>(world, *alliance, member);
    cs_alliance_battle_city& city = cityOf(world, cityId);
    const ServerAlliance* alliance = allianceOf(player);
    if (!alliance) return;
    // The new member's legions are added to the power of his side, chosen by whether his alliance
    // is the attacker. The city is told last, with the sum complete.
    uint32_t& power = alliance->info.guid == city.off.id ? city.off_power : city.def_power;
    for (const cs_battle_legion_info& legion : member.battle_info.legions) power += legion.power;
    tellSiegeCity(world, cityId);
}

// Takes a player out of the gathering where he waits, without an error if there is none. Bots use
// it before joinSiege, so that one who follows to another city is not listed twice. Cities past
// the preparation are passed over and keep their lists.
void leaveSiege(World& world, Player& player) {
    for (auto& [cityId, joined] : siegeWarOf(world).joined) {
        const auto own = std::ranges::find_if(joined, [&](const auto& one) { return one.player_id.id == player.id(); });
        if (own == joined.end() || cityOf(world, cityId).status != Status::prepare) continue;
        joined.erase(own);
        if (ServerAlliance* alliance = allianceOf(player))
            pushToMembers<Push::alliance_battle_member_delete>(world, *alliance, {cityId, player.id()});
        return;
    }
}

// Goes to every player online, in an alliance or not. The state is read at the time of the call,
// so changes to the city must be made before it.
void tellSiegeCity(World& world, uint8_t cityId) {
    const cs_alliance_battle_city city = toldAs(world, cityOf(world, cityId));
    for (Player* player : world.players())
        if (player->online()) player->push<Push::alliance_battle_city_update>(city);
}

// Tells the field as it is stored. It must exist already, since operator[] would otherwise create
// an empty one; startCircle looks it up first.
void tellSiegeField(World& world, uint8_t cityId) {
    tellSiegeField(world, siegeWarOf(world).fields[cityId]);
}

// Takes the field as an argument so that a changed copy can be told: actCircle sends the sides as
// they stood before the battles, endWar the last state without results.
void tellSiegeField(World& world, const cs_alliance_battle_bf_info& field) {
    const cs_alliance_battle_city& city = cityOf(world, field.city_id);
    const cs_alliance_battle_bf_info told = toldAs(world, field);
    // The receivers come from the city's sides, not from the field's members. endWar therefore
    // calls this before it clears the attacker, who would otherwise miss the last state. A side
    // with no alliance behind it, such as a garrison, is skipped.
    for (const uint32_t side : {city.off.id, city.def.id})
        if (ServerAlliance* alliance = findAlliance(world, side))
            pushToMembers<Push::alliance_battle_bf_update>(world, *alliance, told);
}

}  // namespace legions::localserver
