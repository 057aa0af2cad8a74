// The saved line-ups.
#include "localserver/features/line_ups.h"

#include "battle/simulation/records/battle_records.h"
#include "localserver/features/heroes/possessions.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

// A hero by table id, not by guid, and the index of the place counted from 0, so place 1 is the
// second element of the line-up.
struct Posting {
    uint16_t heroId;
    int place;
};

// A hero that the player does not have leaves his place at 0, which means empty. Line-ups saved
// before are all replaced by this one.
void seedLineUp(Player& player, std::initializer_list<Posting> postings) {
    cs_ba lineUp{cs_ba_type::offensive, std::vector<uint64_t>(formationPlaces)};
    for (const auto [heroId, place] : postings) {
        const auto hero = std::ranges::find(player.state.heros, heroId, &cs_hero::id);
        if (hero != player.state.heros.end()) lineUp.heros[place] = hero->guid;
    }
    player.state.bas = {lineUp};
}

/// A bot attacks with its latest heroes, where a veteran places his.
void seedBotLineUp(Player& bot) {
    // The same places as in the veteran's seed below, so the two should change together.
    constexpr std::array kPlaces = {1, 2, 3, 6, 8};
    cs_ba lineUp{cs_ba_type::offensive, std::vector<uint64_t>(formationPlaces)};
    auto hero = bot.state.heros.rbegin();
    for (const int place : kPlaces) {
        // Runs from the end of the list, where the latest heroes stand. A bot with three heroes
        // fills places 1, 2 and 3 and leaves 6 and 8 empty.
        if (hero != bot.state.heros.rend()) lineUp.heros[place] = (hero++)->guid;
    }
    bot.state.bas = {lineUp};
}

const Feature lineUps("line-ups", [](Feature& feature) {
    feature.seed([](Player& player) { seedLineUp(player, {{13048, 1}}); });
    feature.seedVeteran(
        [](Player& player) { seedLineUp(player, {{15001, 1}, {15005, 2}, {14002, 3}, {14001, 6}, {15003, 8}}); });
    feature.seedBot(seedBotLineUp);
    // Written straight into the player's info, without the push that updatePower makes.
    feature.beforeLogin([](Player& player) { player.state.player_info.power = lineUpPower(player); });
    feature.serve<cs_request_type::change_battleArray>(keepLineUp);
});

}  // namespace

void keepLineUp(Player& player, const cs_ba& lineUp) {
    for (const uint64_t guid : lineUp.heros) {
        // Called for its refusal alone, and before anything is changed, so a refused line-up
        // leaves the saved one in place.
        if (guid != 0) heroOf(player, guid);
    }
    // Erased before the new one is added, so that one line-up remains for each type.
    std::erase_if(player.state.bas, [&](const cs_ba& saved) { return saved.type == lineUp.type; });
    player.state.bas.push_back(lineUp);
    player.push<cs_s_push_type::update_battleArray>(lineUp);
    updatePower(player);
}

// Counts the offensive line-up alone and gives 0 when none is saved.
uint32_t lineUpPower(const Player& player) {
    const auto offensive = std::ranges::find(player.state.bas, cs_ba_type::offensive, &cs_ba::type);
    if (offensive == player.state.bas.end()) return 0;
    std::vector<BattleEDHero> lineUp;
    for (const uint64_t guid : offensive->heros) {
        const auto hero = std::ranges::find(player.state.heros, guid, &cs_hero::guid);
        // An empty place, or a hero since gone, still adds a blank entry; skipping it would move
        // the heroes behind it to other places.
        lineUp.push_back(guid != 0 && hero != player.state.heros.end() ? toBattleEDHero(*hero) : BattleEDHero{});
    }
    uint32_t power = 0;
    for (const cs_battle_legion_info& legion : makeArmy(lineUp).legions) power += legion.power;
    return power;
}

cs_battle_player_info armyOf(const Player& player, const cs_ba& lineUp) {
    std::vector<BattleEDHero> heroes(formationPlaces);
    // Bounded by both sizes, as the line-up may come from a client and be shorter or longer than
    // the formation.
    for (size_t place = 0; place < lineUp.heros.size() && place < heroes.size(); ++place) {
        const auto hero = std::ranges::find(player.state.heros, lineUp.heros[place], &cs_hero::guid);
        if (lineUp.heros[place] != 0 && hero != player.state.heros.end()) heroes[place] = toBattleEDHero(*hero);
    }
    cs_battle_player_info army = makeArmy(heroes);
    // A line-up that yields no legion, such as one of empty places, is refused here rather than
    // sent into battle.
    require(!army.legions.empty());
    army.name = player.state.player_info.name;
    if (const auto* role = g_role_info_k.find(player.state.player_info.role_id)) army.icon = role->player_icon;
    return army;
}

// Pushes the player's info only when the sum has changed, so it can be called after any change
// that might touch the power.
void updatePower(Player& player) {
    const uint32_t power = lineUpPower(player);
    if (power == player.state.player_info.power) return;
    player.state.player_info.power = power;
    player.push<cs_s_push_type::player_info_update>(player.state.player_info);
}

}  // namespace legions::localserver
