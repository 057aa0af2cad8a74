// The saved line-ups.
#include "localserver/features/battle/line_ups.h"

#include <algorithm>

#include "localserver/features/heroes/possessions.h"
#include "localserver/features/heroes/properties.h"
#include "localserver/features/player/identity.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// The power of the line-up as last counted. While a stage of seeding runs, the count waits for its end: a roster is
/// seeded a hero at a time, and counting at each would cost more than the rest of the seeding.
struct CountedPower {
    // Empty until the first count, so that a counted power of 0 differs from none counted yet.
    std::optional<uint32_t> value;
    // While set, updatePower returns at once and leaves both the figure and the card alone.
    bool held = false;
};

void holdPower(Player& player) {
    player.data<CountedPower>().held = true;
}

void releasePower(Player& player) {
    // Must be cleared first, or the count on the next line would be skipped too.
    player.data<CountedPower>().held = false;
    updatePower(player);
}

// `place` is the index into the line-up's list of heroes, counted from 0.
struct Posting {
    uint16_t heroId;
    int place;
};

// Replaces whatever line-ups the player had with this single offensive one.
void seedLineUp(Player& player, std::initializer_list<Posting> postings) {
    // The list starts with a 0 for each place, and 0 means an empty place.
    cs_ba lineUp{cs_ba_type::offensive, std::vector<uint64_t>(formationPlaces)};
    for (const auto [heroId, place] : postings) {
        const auto hero = std::ranges::find(player.state.heros, heroId, &cs_hero::id);
        // A hero the player doesn't own leaves its place empty.
        if (hero != player.state.heros.end()) lineUp.heros[place] = hero->guid;
    }
    player.state.bas = {lineUp};
}

/// A bot attacks with its latest heroes, where a veteran places his.
void seedBotLineUp(Player& bot) {
    constexpr std::array kPlaces = {1, 2, 3, 6, 8};
    cs_ba lineUp{cs_ba_type::offensive, std::vector<uint64_t>(formationPlaces)};
    // Walks the heroes from the last one back. A bot with three fills places 1, 2 and 3 and leaves
    // 6 and 8 empty.
    auto hero = bot.state.heros.rbegin();
    for (const int place : kPlaces) {
        if (hero != bot.state.heros.rend()) lineUp.heros[place] = (hero++)->guid;
    }
    bot.state.bas = {lineUp};
}

// Not to be asked about guid 0, which would match an empty place.
bool names(const cs_ba& lineUp, uint64_t hero) {
    return std::ranges::count(lineUp.heros, hero) > 0;
}

/// The attack and the defence keep their heroes; the competition's line-up lets a hero go, as the client lets him.
const HeroPlace savedLineUps("a saved line-up", [](Player& player, uint64_t hero) {
    return std::ranges::any_of(player.state.bas, [&](const cs_ba& lineUp) {
        return lineUp.type != cs_ba_type::competition && names(lineUp, hero);
    });
});
const HeroPlace competitionLineUp(
    "the competition's line-up",
    [](Player& player, uint64_t hero) {
        return std::ranges::any_of(player.state.bas, [&](const cs_ba& lineUp) {
            return lineUp.type == cs_ba_type::competition && names(lineUp, hero);
        });
    },
    [](Player& player, uint64_t hero) {
        for (cs_ba& lineUp : player.state.bas) {
            if (lineUp.type != cs_ba_type::competition || !names(lineUp, hero)) continue;
            // Overwritten with 0 rather than erased, because the position in the list is the
            // place: erasing would shift the heroes behind it.
            std::ranges::replace(lineUp.heros, hero, uint64_t{0});
            player.push<cs_s_push_type::update_battleArray>(lineUp);
        }
    });

const Feature lineUps("line-ups", [](Feature& feature) {
    feature.seed([](Player& player) { seedLineUp(player, {{13048, 1}}); });
    feature.seedVeteran(
        [](Player& player) { seedLineUp(player, {{15001, 1}, {15005, 2}, {14002, 3}, {14001, 6}, {15003, 8}}); });
    feature.seedBot(seedBotLineUp);
    // Stages just before Identity and just after Last put the whole seeding between hold and
    // release. Each of the three kinds of seeding needs its own pair: a hold without its release
    // would stop the counting for good.
    feature.seed(holdPower, Feature::Identity - 1);
    feature.seed(releasePower, Feature::Last + 1);
    feature.seedVeteran(holdPower, Feature::Identity - 1);
    feature.seedVeteran(releasePower, Feature::Last + 1);
    feature.seedBot(holdPower, Feature::Identity - 1);
    feature.seedBot(releasePower, Feature::Last + 1);
    feature.beforeLogin([](Player& player) {
        // Counted directly, past updatePower, and noted as the last count. Later requests then
        // send a new card only if the power differs from this one.
        player.state.player_info.power = lineUpPower(player);
        player.data<CountedPower>().value = player.state.player_info.power;
    });
    // Gear, growth and the player's bonuses all count.
    feature.afterRequest(updatePower);
    feature.serve<cs_request_type::change_battleArray>(keepLineUp);
});

// Null for an empty place, for a place beyond the end of a short list, and for a guid the player
// no longer owns. The pointer leads into the player's heroes and lasts only as long as that list
// is unchanged.
const cs_hero* heroAt(const Player& player, const cs_ba& lineUp, size_t place) {
    const uint64_t guid = place < lineUp.heros.size() ? lineUp.heros[place] : 0;
    const auto hero = std::ranges::find(player.state.heros, guid, &cs_hero::guid);
    return guid == 0 || hero == player.state.heros.end() ? nullptr : &*hero;
}

/// Each hero with all that counts for it, and with the power that its owner's client shows.
cs_battle_player_info legionsOf(const Player& player, const cs_ba& lineUp) {
    // Gathered in a pass of its own, since propertiesOf takes the templates of the whole line-up
    // for each hero, the first included.
    std::vector<uint16_t> templates;
    for (size_t place = 0; place < formationPlaces; ++place) {
        if (const cs_hero* hero = heroAt(player, lineUp, place)) templates.push_back(hero->id);
    }
    // Both lists are indexed by place, with blank entries where no hero stands, so that they stay
    // in step.
    std::vector<BattleEDHero> heroes(formationPlaces);
    std::vector<PropertyMap> properties(formationPlaces);
    for (size_t place = 0; place < formationPlaces; ++place) {
        if (const cs_hero* hero = heroAt(player, lineUp, place)) {
            heroes[place] = toBattleEDHero(*hero);
            properties[place] = propertiesOf(player, *hero, templates);
        }
    }
    cs_battle_player_info army = makeArmy(heroes, properties);
    // The legions come in the order of their places.
    auto legion = army.legions.begin();
    for (size_t place = 0; place < formationPlaces; ++place) {
        // The iterator moves on only at a filled place: with heroes at places 1 and 3, they take
        // the first and the second legion. This relies on makeArmy giving one legion for each
        // filled place.
        if (const cs_hero* hero = heroAt(player, lineUp, place)) (legion++)->power = powerOf(*hero, properties[place]);
    }
    return army;
}

}  // namespace

void requireFighters(const Player& player, const std::vector<uint64_t>& guids, size_t most) {
    // Null both for a guid the player doesn't own and for a hero without a table row.
    const auto rowOf = [&player](uint64_t guid) -> const g_hero* {
        const auto hero = std::ranges::find(player.state.heros, guid, &cs_hero::guid);
        return hero == player.state.heros.end() ? nullptr : g_hero_k.find(hero->id);
    };
    requireList(guids, ListRule<uint64_t>{
                           .most = most,
                           .admits =
                               [&](uint64_t guid) {
                                   const g_hero* row = rowOf(guid);
                                   return row && row->type == E_g_hero_type::normal;
                               },
                           .key = [&](uint64_t guid) { return rowOf(guid)->unique_id; },
                           .blank = 0,
                       });
    // A list of nothing but empty places is refused, and so is an empty list.
    require(std::ranges::any_of(guids, [](uint64_t guid) { return guid != 0; }));
}

// Changes nothing, so it can be called before a line-up is stored.
void requireLineUp(const Player& player, const cs_ba& lineUp) {
    require(lineUp.type == cs_ba_type::offensive || lineUp.type == cs_ba_type::defensive ||
            lineUp.type == cs_ba_type::competition);
    requireFighters(player, lineUp.heros, formationPlaces);
    const g_player_level& level = g_player_level_k.at(player.state.player_info.level);
    int heroes = 0;
    int cost = 0;
    for (size_t place = 0; place < lineUp.heros.size(); ++place) {
        if (const cs_hero* hero = heroAt(player, lineUp, place)) {
            ++heroes;
            cost += g_hero_k.at(hero->id).hero_cost;
        }
    }
    // Both limits may be reached: with hero_cnt 3 and hero_cost_max 20, heroes costing 7, 7 and 6
    // pass, while 7, 7 and 7 fail on cost.
    require(heroes <= level.hero_cnt && cost <= level.hero_cost_max);
}

// Checks the reported remains of a fight against the legions that entered it. A legion is known by
// its line and its row in it, not by its hero.
void requireRemains(const std::vector<cs_battle_legion_info>& legions,
                    const std::vector<cs_battle_legion_remainInfo>& remains) {
    const auto legionAt = [&legions](const cs_battle_legion_remainInfo& left) {
        const auto legion = std::ranges::find_if(legions, [&left](const cs_battle_legion_info& one) {
            return one.line == left.line && one.line_row == left.line_row;
        });
        return legion == legions.end() ? nullptr : &*legion;
    };
    requireList(remains, ListRule<cs_battle_legion_remainInfo>{
                             .most = legions.size(),
                             .admits =
                                 [&](const cs_battle_legion_remainInfo& left) {
                                     // Remains for a legion that didn't fight are refused. Health
                                     // may run from 0, a fallen legion, up to and including the
                                     // legion's maximum.
                                     const cs_battle_legion_info* legion = legionAt(left);
                                     return legion && left.fp_currentHeroHP >= 0 &&
                                            left.fp_currentHeroHP <= legion->fp_hp_max;
                                 },
                             .key =
                                 [](const cs_battle_legion_remainInfo& left) {
                                     return static_cast<uint64_t>(static_cast<uint8_t>(left.line)) << 8 |
                                            static_cast<uint8_t>(left.line_row);
                                 },
                         });
}

// Serves the client's request directly, so it begins with the full check, and a refused line-up
// leaves the saved one in place.
void keepLineUp(Player& player, const cs_ba& lineUp) {
    requireLineUp(player, lineUp);
    // Keeps at most one line-up of the type: the old one goes before the new one is added at the
    // end.
    std::erase_if(player.state.bas, [&](const cs_ba& saved) { return saved.type == lineUp.type; });
    player.state.bas.push_back(lineUp);
    player.push<cs_s_push_type::update_battleArray>(lineUp);
    // Only the offensive line-up counts towards the power, so after saving another type the
    // recount normally finds the same figure and sends nothing.
    updatePower(player);
}

uint32_t lineUpPower(const Player& player) {
    const auto offensive = std::ranges::find(player.state.bas, cs_ba_type::offensive, &cs_ba::type);
    // Without an offensive line-up the power is 0, not an error.
    if (offensive == player.state.bas.end()) return 0;
    uint32_t power = 0;
    for (const cs_battle_legion_info& legion : legionsOf(player, *offensive).legions) power += legion.power;
    return power;
}

// Gives a copy, so changing it doesn't touch what is saved. With none saved, the result has no
// places at all, which heroAt reads as empty ones.
cs_ba offensiveLineUp(const Player& player) {
    for (const cs_ba& lineUp : player.state.bas)
        if (lineUp.type == cs_ba_type::offensive) return lineUp;
    return {cs_ba_type::offensive, {}};
}

cs_battle_player_info armyOf(const Player& player, const cs_ba& lineUp) {
    cs_battle_player_info army = legionsOf(player, lineUp);
    // A line-up whose places are empty, or whose heroes are gone, can't enter a fight.
    require(!army.legions.empty());
    army.name = player.state.player_info.name;
    // A side tells whose it is: a window that shows a fight finds the player's own side by it.
    army.player_id = player.id();
    // With no row for the role, the icon stays as makeArmy left it.
    if (const auto* role = g_role_info_k.find(player.state.player_info.role_id)) army.icon = role->player_icon;
    return army;
}

void updatePower(Player& player) {
    // Against the figure last counted, so that a card that a test has set stands until the line-up's power changes.
    if (player.data<CountedPower>().held) return;
    std::optional<uint32_t>& counted = player.data<CountedPower>().value;
    const uint32_t power = lineUpPower(player);
    // Say 500 was last counted and the card has been set to 900: a recount of 500 stops here and
    // 900 stands. A recount of 520 goes on and the card becomes 520.
    if (counted == power) return;
    // Noted before the card is compared, so the count is remembered even when the card already
    // shows it and nothing is sent.
    counted = power;
    if (power == player.state.player_info.power) return;
    player.state.player_info.power = power;
    tellNewCard(player);
}

}  // namespace legions::localserver
