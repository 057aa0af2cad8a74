// The heroes with which a player starts.
#include <algorithm>

#include "localserver/features/heroes/possessions.h"
#include "localserver/world/bots.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

/// The first battles of the guide place these by their ids.
constexpr uint16_t kFirstHeroes[] = {13048, 13052, 12055, 13045};
constexpr uint16_t kSpareCards[] = {65530, 65531, 65532, 65533, 65534, 14002, 13061, 12056};
/// Untouched heroes laid in the card book, so many of each.
constexpr cs_card kBookCards[] = {{15001, 2}, {14002, 3}, {13061, 5}, {13048, 1}, {12056, 8}};
constexpr uint8_t kEpic = 4;
/// The training guide takes this card out of the card book and feeds it to the first hero.
constexpr cs_card kTrainingCard{65530, 1};
/// Enough of the item for the first breakthrough of a first hero.
constexpr cs_item kFirstBreakItems{101, 10};
constexpr int kBotHeroes = 6;

bool isRecruitable(const g_hero& row) {
    return row.type == E_g_hero_type::normal && !row.isNPC;
}

void seedRecruit(Player& player) {
    for (const uint16_t id : kFirstHeroes) addHero(player, id);
    player.state.cards.push_back(kTrainingCard);
    player.state.items.push_back(kFirstBreakItems);
    for (const g_profession& row : g_profession_k) player.state.professions.push_back({row.id, 1, {0, 0, 0, 0}});
    for (const g_skill_tower& row : g_skill_tower_k) player.state.skill_tower.list.push_back({row.skill_id});
    player.state.riding.level = 1;
}

void equip(Player& player, cs_hero& hero, const g_hero& row) {
    for (const g_hero_equip& piece : g_hero_equip_k) {
        if (piece.rarity != row.init_rarity || (piece.atk_type != 0 && piece.atk_type != row.atk_type)) continue;
        cs_hero_equip& given = addEquip(player, piece.id);
        given.level = hero.level / 2;
        wear(player, hero, given);
    }
    for (const g_hero_magic_weapon& treasure : g_hero_magic_weapon_k) {
        if (treasure.rarity == row.init_rarity && treasure.type != E_g_hero_magic_weapon_type::exp)
            wear(player, hero, addTreasure(player, treasure.id));
    }
}

/// Every hero once, the rarer the further trained; the best with all their gear.
void seedRoster(Player& player) {
    for (const g_hero& row : g_hero_k) {
        if (!isRecruitable(row)) continue;
        const auto had = std::ranges::find(player.state.heros, row.id, &cs_hero::id);
        cs_hero& hero = had != player.state.heros.end() ? *had : addHero(player, row.id);
        hero.level = row.init_rarity * 10;
        hero.stage = static_cast<uint8_t>(std::max(row.init_rarity * 2 - 4, 0));
        if (row.init_rarity >= kEpic) equip(player, hero, row);
    }
}

void seedSpares(Player& player) {
    for (int copy = 0; copy < 2; ++copy) {
        for (const uint16_t id : kSpareCards) addHero(player, id);
        for (const g_hero_magic_weapon& row : g_hero_magic_weapon_k) addTreasure(player, row.id);
        for (const g_hero_equip& row : g_hero_equip_k) addEquip(player, row.id);
    }
    player.state.cards.assign(std::begin(kBookCards), std::end(kBookCards));
    player.state.riding.level = 6;
    // The content's first mount, whatever its id: the game cannot run without mounts.
    player.state.mounts = {{.id = g_mount_k.front().id, .is_ride = 1}};
    if (!player.state.skill_tower.list.empty()) player.state.skill_tower.list.front().level = 2;
}

/// A few heroes drawn for the bot, trained to its level or as far as heroes go; the first heroes of every player stay
/// behind.
void seedBotRoster(Player& bot) {
    std::vector<const g_hero*> pool;
    for (const g_hero& row : g_hero_k) {
        if (isRecruitable(row) && std::ranges::find(kFirstHeroes, row.id) == std::end(kFirstHeroes))
            pool.push_back(&row);
    }
    Random& random = botOf(bot).random;
    uint8_t highest = 1;
    for (const g_hero_level& row : g_hero_level_k) highest = std::max(highest, row.level);
    const uint8_t level = std::min(bot.state.player_info.level, highest);
    for (int count = 0; count < kBotHeroes && !pool.empty(); ++count) {
        const auto drawn = pool.begin() + random.range(0, static_cast<int>(pool.size()));
        cs_hero& hero = addHero(bot, (*drawn)->id);
        hero.level = level;
        hero.stage = level / 20;
        pool.erase(drawn);
    }
}

const Feature seeds("starting heroes", [](Feature& feature) {
    feature.seed(seedRecruit, Feature::Possessions);
    feature.seedVeteran(seedRoster, Feature::Possessions);
    feature.seedVeteran(seedSpares, Feature::Possessions + 1);
    feature.seedBot(seedBotRoster, Feature::Possessions);
});

}  // namespace
}  // namespace legions::localserver
