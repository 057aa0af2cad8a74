// The lists that requests carry hold on the server as the client's windows let them be: no longer than their places,
// no entry twice, and only entries that may stand there, whatever a hand-made client sends.

#include "localserver/features/activities/activities.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/player/progress.h"
#include "simulation/records/battle_records.h"
#include "table_limits.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Request = cs_request_type;

const g_hero& rowOf(const cs_hero& hero) {
    return g_hero_k.at(hero.id);
}

/// The veteran's fighters, one of each character, the cheapest first, or the dearest.
std::vector<uint64_t> fightersByCost(const Player& player, bool dearestFirst = false) {
    std::vector<const cs_hero*> heroes;
    for (const cs_hero& hero : player.state.heros) {
        const bool another = std::ranges::any_of(
            heroes, [&](const cs_hero* kept) { return rowOf(*kept).unique_id == rowOf(hero).unique_id; });
        if (rowOf(hero).type == E_g_hero_type::normal && !another) heroes.push_back(&hero);
    }
    std::ranges::sort(heroes, {}, [dearestFirst](const cs_hero* hero) {
        const int cost = rowOf(*hero).hero_cost;
        return std::pair(dearestFirst ? -cost : cost, hero->guid);
    });
    std::vector<uint64_t> guids;
    for (const cs_hero* hero : heroes) guids.push_back(hero->guid);
    return guids;
}

int costOf(const Player& player, std::span<const uint64_t> guids) {
    int cost = 0;
    for (const uint64_t guid : guids) cost += rowOf(heroOf(const_cast<Player&>(player), guid)).hero_cost;
    return cost;
}

/// A level at which so many of the cheapest fighters stand within its most heroes and its most cost, and one more
/// passes the most heroes alone. (No sample level's most cost binds before its most heroes.)
struct LevelAtAnEdge {
    uint8_t level = 0;
    size_t heroes = 0;
};
LevelAtAnEdge edgeOf(const Player& player) {
    const std::vector<uint64_t> fighters = fightersByCost(player);
    for (const g_player_level& row : g_player_level_k) {
        const auto count = static_cast<size_t>(row.hero_cnt);
        if (count + 1 > fighters.size() || count + 1 > formationPlaces) continue;
        if (costOf(player, std::span(fighters).first(count + 1)) <= row.hero_cost_max) return {row.level, count};
    }
    return {};
}

cs_ba lineUpOf(std::vector<uint64_t> guids, size_t places = formationPlaces) {
    guids.resize(std::max(places, guids.size()));
    return {cs_ba_type::offensive, std::move(guids)};
}

uint16_t anItemOfNoExploration() {
    return g_item_k.findIf([](const g_item& row) { return !g_explore_item_k.contains(row.id); })->id;
}

uint16_t anExpHero() {
    return g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::exp; })->id;
}

TEST(TableLimits, TheListsOfRequestsHoldOnTheServerAndARefusalMovesNothing) {
    const Setter asHeIs = [](AtTheEdge&) {};
    /// Saves the line-up that `make` draws from the veteran as the line-up of attack.
    const auto saving = [](std::function<cs_ba(AtTheEdge&)> make) -> Asker {
        return [make](AtTheEdge& t) { return t.client.ask(Request::change_battleArray, codec::encode(make(t))); };
    };
    const auto own = [](AtTheEdge& t) { return t.lineUp(); };
    const auto withARepeat = [](AtTheEdge& t) { return t.lineUpWithAHeroTwice(); };
    const auto ofPlaces = [](size_t places) {
        return [places](AtTheEdge& t) {
            std::vector<uint64_t> heroes;
            for (const uint64_t guid : t.lineUp().heros)
                if (guid != 0) heroes.push_back(guid);
            return lineUpOf(heroes, places);
        };
    };
    /// The player at a level where a line-up of the fighters stands at the edge of the most heroes.
    const Setter atTheEdgeOfTheCount = [](AtTheEdge& t) {
        const LevelAtAnEdge edge = edgeOf(t.player);
        ASSERT_NE(edge.level, 0) << "no level to stand at";
        t.player.state.player_info.level = edge.level;
        t.hero = edge.heroes;
    };
    /// The fighters of that edge, and `more`.
    const auto fightersAtTheEdge = [](size_t more) {
        return [more](AtTheEdge& t) {
            std::vector<uint64_t> heroes = fightersByCost(t.player);
            heroes.resize(t.hero + more);
            return lineUpOf(heroes);
        };
    };
    /// The veteran holds these heroes more.
    const auto holding = [](std::function<std::vector<uint16_t>()> ids) {
        return [ids](AtTheEdge& t) {
            for (const uint16_t id : ids()) addHero(t.player, id);
            t.server.world().advance(0);
        };
    };
    /// A line-up of the heroes of one template, so many of them.
    const auto ofTemplate = [](std::function<uint16_t()> id, size_t copies) {
        return [id, copies](AtTheEdge& t) {
            std::vector<uint64_t> guids;
            for (const cs_hero& hero : t.player.state.heros)
                if (hero.id == id() && guids.size() < copies) guids.push_back(hero.guid);
            return lineUpOf(guids);
        };
    };
    /// The veteran's line-up, with the last hero of the template in its last place.
    const auto withTheLast = [](std::function<uint16_t()> id) {
        return [id](AtTheEdge& t) {
            cs_ba lineUp = lineUpOf(t.lineUp().heros);
            for (const cs_hero& hero : t.player.state.heros)
                if (hero.id == id()) lineUp.heros.back() = hero.guid;
            return lineUp;
        };
    };
    const auto aFighter = [] {
        return g_hero_k.findIf([](const g_hero& row) { return row.type == E_g_hero_type::normal; })->id;
    };
    const auto ofType = [](uint8_t type) {
        return [type](AtTheEdge& t) {
            cs_ba lineUp = t.lineUp();
            lineUp.type = static_cast<cs_ba_type>(type);
            return lineUp;
        };
    };

    /// The line-up that `make` draws, sent to start a battle of the mode.
    const auto startingWith = [](Request type, std::function<Bytes(const cs_ba&)> param,
                                 std::function<cs_ba(AtTheEdge&)> make) -> Asker {
        return [=](AtTheEdge& t) { return t.client.ask(type, param(make(t))); };
    };
    const auto plain = [](const cs_ba& lineUp) { return codec::encode(lineUp); };
    const auto story = [](const cs_ba& lineUp) {
        return codec::encode(cs_story_battle_start{.index = {1, 1}, .battleArray = lineUp});
    };

    /// The energy giveaways of the day before, those of `claimed` taken then.
    const auto missedYesterday = [](bool firstTaken) {
        return [firstTaken](AtTheEdge& t) {
            std::vector<uint8_t> claimed;
            if (firstTaken) claimed.push_back(g_energy_activite_k.nth(0).id);
            t.setEnergy(E_g_energy_type::pve, 0);
            t.player.state.diamond = 100000;
            t.player.state.money = 10000000;
            t.player.state.find_resource.find_record.clear();
            auto& claims = t.player.state.find_resource.energy_get_record;
            claims.clear();
            for (const uint8_t id : claimed) claims.push_back({.energy_id = id, .ts = t.player.now() - 86400});
        };
    };
    /// The giveaways of the table, changed by `change`.
    const auto regain = [](std::function<void(std::vector<uint8_t>&)> change) -> Asker {
        return [change](AtTheEdge& t) {
            std::vector<uint8_t> meals;
            for (const g_energy_activite& row : g_energy_activite_k) meals.push_back(row.id);
            change(meals);
            return t.client.ask(Request::request_find_resource_energy,
                                codec::encode(cs_find_energy{
                                    .type = static_cast<uint8_t>(cs_find_resource_type::common), .energyList = meals}));
        };
    };
    const auto allOfThem = [](std::vector<uint8_t>&) {};
    const auto lastTwice = [](std::vector<uint8_t>& meals) { meals.front() = meals.back(); };
    const auto theFirst = [](std::vector<uint8_t>& meals) { meals = {meals.front()}; };
    const auto theLast = [](std::vector<uint8_t>& meals) { meals = {meals.back()}; };
    const auto noRow = [](std::vector<uint8_t>& meals) { meals = {0xEE}; };

    /// The first party sets out on foot: of the veteran's first five heroes, with these changes and items.
    const Setter noPartyOut = [](AtTheEdge& t) {
        t.player.state.explore.queue_list.clear();
        countersToday(t.player).explore_time = 0;
        t.player.state.money = 10000000;
        t.player.state.diamond = 100000;
        for (const g_explore_item& row : g_explore_item_k) t.player.state.items.push_back({row.item_id, 5});
        t.player.state.items.push_back({anItemOfNoExploration(), 5});
    };
    const auto explore = [](std::function<void(AtTheEdge&, cs_request_explore&)> change) -> Asker {
        return [change](AtTheEdge& t) {
            const std::vector<uint64_t> heroes = fightersByCost(t.player);
            cs_request_explore order{.queue_type = idOf(E_g_explore_queue_type::queue_01),
                                     .type = idOf(E_g_explore_set_out_type::set_out_type_1),
                                     .hero01_guid = heroes.at(0),
                                     .hero02_guid = heroes.at(1),
                                     .hero03_guid = heroes.at(2),
                                     .hero04_guid = heroes.at(3),
                                     .hero05_guid = heroes.at(4)};
            change(t, order);
            return t.client.ask(Request::request_start_explore, codec::encode(order));
        };
    };

    const std::vector<Case> cases = {
        {"a line-up of the veteran's own", asHeIs, saving(own), cs_error::ok},
        {"a line-up with a hero in two places", asHeIs, saving(withARepeat), refused},
        {"a line-up of the formation's fifteen places", asHeIs, saving(ofPlaces(formationPlaces)), cs_error::ok},
        {"a line-up of sixteen places", asHeIs, saving(ofPlaces(formationPlaces + 1)), refused},
        {"a line-up of as many heroes as the level leads", atTheEdgeOfTheCount, saving(fightersAtTheEdge(0)),
         cs_error::ok},
        {"a line-up of one hero more than the level leads", atTheEdgeOfTheCount, saving(fightersAtTheEdge(1)), refused},
        {"a line-up of one copy of a hero", holding([&] { return std::vector{aFighter(), aFighter()}; }),
         saving(ofTemplate(aFighter, 1)), cs_error::ok},
        {"a line-up of two copies of one hero", holding([&] { return std::vector{aFighter(), aFighter()}; }),
         saving(ofTemplate(aFighter, 2)), refused},
        {"a line-up with an experience hero", holding([] { return std::vector{anExpHero()}; }),
         saving(withTheLast(anExpHero)), refused},
        {"a line-up of no hero", asHeIs, saving([](AtTheEdge&) { return lineUpOf({}); }), refused},
        {"a line-up of a kind the formation knows", asHeIs, saving(ofType(2)), cs_error::ok},
        {"a line-up of a kind that it does not", asHeIs, saving(ofType(3)), refused},

        {"a story battle of the veteran's line-up", asHeIs, startingWith(Request::story_battle_start, story, own),
         cs_error::ok},
        {"a story battle with a hero in two places", asHeIs,
         startingWith(Request::story_battle_start, story, withARepeat), refused},
        {"a climb of the veteran's line-up", asHeIs, startingWith(Request::climb_battle_start, plain, own),
         cs_error::ok},
        {"a climb with a hero in two places", asHeIs, startingWith(Request::climb_battle_start, plain, withARepeat),
         refused},

        {"the day's missed giveaways regained", missedYesterday(false), regain(allOfThem), cs_error::ok},
        {"a giveaway regained twice", missedYesterday(false), regain(lastTwice), refused},
        {"a giveaway that was missed", missedYesterday(true), regain(theLast), cs_error::ok},
        {"a giveaway that was claimed", missedYesterday(true), regain(theFirst), refused},
        {"a giveaway of no row", missedYesterday(false), regain(noRow), refused},

        {"a party of five fighters", noPartyOut, explore([](AtTheEdge&, cs_request_explore&) {}), cs_error::ok},
        {"a party with a hero in two places", noPartyOut,
         explore([](AtTheEdge&, cs_request_explore& order) { order.hero05_guid = order.hero01_guid; }), refused},
        {"a party with one exploration item in two slots", noPartyOut,
         explore([](AtTheEdge&, cs_request_explore& order) {
             order.item01_id = order.item02_id = g_explore_item_k.nth(0).item_id;
         }),
         cs_error::ok},
        {"a party with an item of no exploration", noPartyOut,
         explore([](AtTheEdge&, cs_request_explore& order) { order.item01_id = anItemOfNoExploration(); }), refused},
        {"a party holding an experience hero",
         [=](AtTheEdge& t) {
             noPartyOut(t);
             holding([] { return std::vector{anExpHero()}; })(t);
         },
         explore([](AtTheEdge& t, cs_request_explore& order) { order.hero05_guid = t.player.state.heros.back().guid; }),
         refused},
    };
    expectEach(cases);
}

/// The legions of the boss that the veteran fights, as its battle began.
using BossLegions = std::shared_ptr<std::vector<cs_battle_legion_info>>;

/// The first boss's fight open and the veteran's battle with it begun; `legions` holds the boss's side.
Setter aBossFought(BossLegions legions) {
    return [legions](AtTheEdge& t) {
        t.server.moveTo("world boss", "open 1");
        t.player.state.worldBoss_times.timer = {static_cast<uint32_t>(t.player.now()), 0};
        const auto record =
            t.client.ask<Request::worldBoss_battle_start>({.boss_id = 1, .battleArray = offensiveLineUp(t.player)});
        *legions = record.def_player.legions;
        ASSERT_GE(legions->size(), 2u) << "a boss of one legion tells no repeat";
    };
}

/// A result of the boss's battle that tells each of its legions what `left` gives it, its last legion told as `last`
/// makes it.
Asker bossResult(
    BossLegions legions, std::function<int64_t(const cs_battle_legion_info&)> left,
    std::function<void(cs_battle_legion_remainInfo&)> last = [](cs_battle_legion_remainInfo&) {}) {
    return [=](AtTheEdge& t) {
        cs_battle_result result{.type = cs_battle_result_type::off_win};
        for (const cs_battle_legion_info& legion : *legions)
            result.remainInfo_def.push_back(
                {.line = legion.line, .line_row = legion.line_row, .fp_currentHeroHP = left(legion)});
        last(result.remainInfo_def.back());
        return t.client.ask(Request::worldBoss_battle_result, codec::encode(result));
    };
}

/// Whether the tree's picker lets the hero's template stand in a slot.
bool wishable(const g_hero& row) {
    return row.type == E_g_hero_type::normal && !row.isNPC &&
           row.init_rarity >= TableUtil::GetGlobalVarInt(E_g_global_var::wishing_tree_min_rarity);
}

/// The wishing tree's run on, its free wish taken, diamonds to wish with, and a hero of the template that `given`
/// names, if any, given to the veteran for the last slot.
Setter wishingWith(std::function<const g_hero*()> given = [] { return nullptr; }) {
    return [given](AtTheEdge& t) {
        openActivity(t.server.world(), E_g_activity_type::wishing_tree);
        t.player.state.activity_wishing_tree.freeTimesIsGet = true;
        t.player.state.activity_wishing_tree.refTime = {.ts = t.player.now(), .dur = 86400};
        t.player.state.diamond = 100000;
        const g_hero* row = given();
        if (row) t.hero = addHero(t.player, row->id).guid;
        t.server.world().advance(0);
    };
}

/// A wish of the veteran's heroes that the picker lets stand, one template in each hero slot, and the hero given in
/// the last.
const Asker wish = [](AtTheEdge& t) {
    std::vector<uint16_t> templates;
    cs_activity_wishing_tree_index_list chosen;
    for (const g_activity_wishing_tree_reward& slot : g_activity_wishing_tree_reward_k) {
        if (slot.type == E_g_activity_wishing_tree_reward_type::base_reward) continue;
        const auto hero = std::ranges::find_if(t.player.state.heros, [&](const cs_hero& one) {
            return wishable(g_hero_k.at(one.id)) && std::ranges::count(templates, one.id) == 0;
        });
        templates.push_back(hero->id);
        chosen.index_list.push_back({.index = slot.index, .hero = hero->guid});
    }
    if (t.hero != 0) chosen.index_list.back().hero = t.hero;
    return t.client.ask(Request::activity_wishing_tree_wishing, codec::encode(chosen));
};

/// Two kinds of item that sell, five of each held.
const Setter twoSaleable = [](AtTheEdge& t) {
    std::vector<cs_item>& items = t.player.state.items;
    size_t found = 0;
    for (const g_item& row : g_item_k) {
        if (!row.can_sell || found == 2) continue;
        std::erase_if(items, [&](const cs_item& item) { return item.id == row.id; });
        items.push_back({row.id, 5});
        ++found;
    }
    ASSERT_EQ(found, 2u);
};

/// A sale of the last two kinds of the bag, as `change` makes it.
Asker sale(std::function<void(std::vector<cs_item>&)> change) {
    return [change](AtTheEdge& t) {
        const auto& items = t.player.state.items;
        std::vector<cs_item> sold{items[items.size() - 2], items.back()};
        change(sold);
        return t.client.ask(Request::item_sell, codec::encode(cs_items{sold}));
    };
}

/// What a recycling takes: two heroes of the ranks, two pieces of gear or two treasures, given to the veteran.
enum class Fodder { heroes, gear, treasures };

Setter givenTwo(Fodder kind) {
    return [kind](AtTheEdge& t) {
        for (int one = 0; one < 2; ++one) {
            if (kind == Fodder::heroes) t.spareHero();
            if (kind == Fodder::gear) addEquip(t.player, g_hero_equip_k.begin()->id);
            if (kind == Fodder::treasures) addTreasure(t.player, g_hero_magic_weapon_k.begin()->id);
        }
        t.server.world().advance(0);
    };
}

/// The two given, the last of them worn by the veteran's first hero.
Setter givenTwoTheLastWorn(Fodder kind) {
    return [kind](AtTheEdge& t) {
        givenTwo(kind)(t);
        cs_hero& wearer = t.player.state.heros.front();
        if (kind == Fodder::gear) wear(t.player, wearer, t.player.state.hero_equip_l.back());
        if (kind == Fodder::treasures) wear(t.player, wearer, t.player.state.hero_magic_weapon_l.back());
    };
}

/// Recycles the first of the two pieces of gear given and one that the veteran does not hold.
Asker recycleOneNotHeld() {
    return [](AtTheEdge& t) {
        const std::vector<uint64_t> pieces{t.player.state.hero_equip_l.back().guid, 987654321};
        return t.client.ask(Request::hero_equip_disintegrate, codec::encode(cs_hero_equip_disintegrate{pieces}));
    };
}

/// Recycles the two given, or the last of them twice.
Asker recycle(Fodder kind, bool theLastTwice) {
    return [=](AtTheEdge& t) {
        const auto lastTwo = [theLastTwice](const auto& records) {
            const uint64_t last = records.back().guid;
            return std::vector<uint64_t>{theLastTwice ? last : records[records.size() - 2].guid, last};
        };
        const cs_player_state& state = t.player.state;
        if (kind == Fodder::heroes)
            return t.client.ask(Request::hero_disintegrate,
                                codec::encode(cs_hero_disintegrate{.hero_guid_list = lastTwo(state.heros)}));
        if (kind == Fodder::gear)
            return t.client.ask(Request::hero_equip_disintegrate,
                                codec::encode(cs_hero_equip_disintegrate{lastTwo(state.hero_equip_l)}));
        return t.client.ask(Request::hero_magic_weapon_disintegrate,
                            codec::encode(cs_hero_magic_weapon_disintegrate{lastTwo(state.hero_magic_weapon_l)}));
    };
}

TEST(TableLimits, TheListsOfResultsAndOfOtherRequestsHoldOnTheServerAndARefusalMovesNothing) {
    const cs_error refused = cs_error::COMMON_TIPS_invalid_request;
    const auto boss = std::make_shared<std::vector<cs_battle_legion_info>>();
    const auto whole = [](const cs_battle_legion_info& legion) { return legion.fp_hp_max; };
    const auto none = [](const cs_battle_legion_info&) { return int64_t{0}; };
    /// The first legion with this health, the others whole.
    const auto firstAt = [boss](int64_t health) {
        return [boss, health](const cs_battle_legion_info& legion) {
            return &legion == &boss->front() ? health : legion.fp_hp_max;
        };
    };
    const auto aboveWhole = [](const cs_battle_legion_info& legion) { return legion.fp_hp_max + 1; };
    /// The last legion told in the place of the first, or in a place of none.
    const auto asTheFirst = [boss](cs_battle_legion_remainInfo& last) {
        last.line = boss->front().line;
        last.line_row = boss->front().line_row;
    };
    const auto asNone = [](cs_battle_legion_remainInfo& last) { last.line = last.line_row = 7; };

    /// A fighter of the picker's least rarity and so many steps from it, whom the veteran holds none of.
    const auto rarityOf = [](int steps) {
        return [steps]() -> const g_hero* {
            const int rarity = TableUtil::GetGlobalVarInt(E_g_global_var::wishing_tree_min_rarity) + steps;
            return g_hero_k.findIf([&](const g_hero& row) {
                return row.type == E_g_hero_type::normal && !row.isNPC && row.init_rarity == rarity;
            });
        };
    };
    const auto aFoe = []() -> const g_hero* {
        return g_hero_k.findIf([](const g_hero& row) {
            return row.isNPC && row.init_rarity >= TableUtil::GetGlobalVarInt(E_g_global_var::wishing_tree_min_rarity);
        });
    };

    const Case cases[] = {
        {"a boss left whole", aBossFought(boss), bossResult(boss, whole), cs_error::ok},
        {"a boss with nothing left", aBossFought(boss), bossResult(boss, none), cs_error::ok},
        {"a boss's legion at no health", aBossFought(boss), bossResult(boss, firstAt(0)), cs_error::ok},
        {"a boss's legion below it", aBossFought(boss), bossResult(boss, firstAt(-1)), refused},
        {"a boss's legions above their whole health", aBossFought(boss), bossResult(boss, aboveWhole), refused},
        {"a boss's legion told twice", aBossFought(boss), bossResult(boss, whole, asTheFirst), refused},
        {"a legion that the boss does not have", aBossFought(boss), bossResult(boss, whole, asNone), refused},

        {"two heroes dismissed", givenTwo(Fodder::heroes), recycle(Fodder::heroes, false), cs_error::ok},
        {"one hero dismissed twice", givenTwo(Fodder::heroes), recycle(Fodder::heroes, true), refused},
        {"two pieces of gear recycled", givenTwo(Fodder::gear), recycle(Fodder::gear, false), cs_error::ok},
        {"one piece recycled twice", givenTwo(Fodder::gear), recycle(Fodder::gear, true), refused},
        {"two treasures recycled", givenTwo(Fodder::treasures), recycle(Fodder::treasures, false), cs_error::ok},
        {"one treasure recycled twice", givenTwo(Fodder::treasures), recycle(Fodder::treasures, true), refused},
        {"a worn piece recycled", givenTwoTheLastWorn(Fodder::gear), recycle(Fodder::gear, false), refused},
        {"a piece recycled that is not held", givenTwo(Fodder::gear), recycleOneNotHeld(),
         cs_error::not_have_hero_equip},
        {"a worn treasure recycled", givenTwoTheLastWorn(Fodder::treasures), recycle(Fodder::treasures, false),
         refused},

        {"a sale of two kinds", twoSaleable, sale([](std::vector<cs_item>&) {}), cs_error::ok},
        {"a sale of one kind in two entries", twoSaleable,
         sale([](std::vector<cs_item>& sold) { sold = {{sold[0].id, 2}, {sold[0].id, 3}}; }), refused},
        {"a sale of an item of no row", twoSaleable, sale([](std::vector<cs_item>& sold) { sold.back().id = 0xFFFF; }),
         refused},

        {"a wish of heroes that the tree takes", wishingWith(), wish, cs_error::ok},
        {"a wish with a hero of the least rarity that it takes", wishingWith(rarityOf(0)), wish, cs_error::ok},
        {"a wish with a hero below it", wishingWith(rarityOf(-1)), wish, refused},
        {"a wish with a foe of the story", wishingWith(aFoe), wish, refused},
    };
    expectEach(cases);
}

}  // namespace
}  // namespace legions::localserver
