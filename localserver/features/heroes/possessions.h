#pragma once

// A player's heroes, equipment and treasures on the server. A reference is good until one of its kind comes or goes.

#include <functional>

#include "localserver/feature.h"
#include "tables/enums.h"

namespace legions {
struct g_hero;
}

namespace legions::localserver {

/// A fresh hero that nobody owns yet.
cs_hero recruit(uint64_t guid, const g_hero& row);

/// These refuse the request when the player has no such thing.
cs_hero& heroOf(Player& player, uint64_t guid);
cs_hero_equip& equipOf(Player& player, uint64_t guid);
cs_hero_magic_weapon& treasureOf(Player& player, uint64_t guid);

/// Each adds a fresh one and pushes it.
cs_hero& addHero(Player& player, uint16_t id);

/// Hears the first hero of each id that a player gets, before the hero is pushed: a static object in the feature's
/// own file, `const FirstOfItsKind offer([](Player& player, uint16_t heroId) { ... });`.
class FirstOfItsKind {
public:
    using Listener = std::function<void(Player&, uint16_t heroId)>;
    explicit FirstOfItsKind(Listener listener);
    ~FirstOfItsKind();
    FirstOfItsKind(const FirstOfItsKind&) = delete;

private:
    Listener listener_;
};
cs_hero_equip& addEquip(Player& player, uint16_t id);

/// While one lives, the mounts that the player gets are pushed as made from their pieces: the client leads to the
/// mount window after a first mount that comes to him, not after one that he made there himself.
class MountsFromPieces {
public:
    explicit MountsFromPieces(Player& player);
    ~MountsFromPieces();
    MountsFromPieces(const MountsFromPieces&) = delete;
    MountsFromPieces& operator=(const MountsFromPieces&) = delete;

private:
    Player& player_;
};
cs_hero_magic_weapon& addTreasure(Player& player, uint16_t id);

/// A place outside the roster where a hero can stand: a line-up, a queue, a team. The feature that keeps one declares
/// it with a static object in its own file. A place that keeps its heroes bars them from being used up or given away;
/// one that lets them go has a hero that leaves the player taken out of it, so that no record names a hero whom the
/// player does not have.
class HeroPlace {
public:
    using Holds = std::function<bool(Player&, uint64_t hero)>;
    /// Takes the hero out and pushes the change.
    using Release = std::function<void(Player&, uint64_t hero)>;

    /// A place that keeps its heroes.
    HeroPlace(const char* name, Holds holds);
    /// A place that lets them go.
    HeroPlace(const char* name, Holds holds, Release release);
    ~HeroPlace();
    HeroPlace(const HeroPlace&) = delete;
    HeroPlace& operator=(const HeroPlace&) = delete;

    /// The name of a place that keeps the hero; null while none does.
    static const char* keeperOf(Player& player, uint64_t hero);
    /// Takes the hero out of every place that lets him go.
    static void releaseEverywhere(Player& player, uint64_t hero);

private:
    const char* name_;
    Holds holds_;
    Release release_;
};

/// Refuses a list of fodder that names a guid twice, by the rule of every list: a step that pays before it removes
/// what it uses checks first.
void requireDistinct(const std::vector<uint64_t>& guids);
/// The one rule of a hero in use: a protected hero, or one that a place keeps, is never used up nor given away.
bool isSpendable(Player& player, const cs_hero& hero);
/// Each pushes the removal. They refuse a guid that is missing or repeated, a hero who is not spendable, and gear that
/// is worn. A hero removed leaves the places that let him go.
void removeHeroes(Player& player, const std::vector<uint64_t>& guids);
void removeEquips(Player& player, const std::vector<uint64_t>& guids);
void removeTreasures(Player& player, const std::vector<uint64_t>& guids);

void announce(Player& player, const cs_hero& hero);
void announce(Player& player, const cs_hero_equip& equip);
void announce(Player& player, const cs_hero_magic_weapon& treasure);

/// Null while nobody wears the equipment or treasure of this guid.
cs_hero* wearerOf(Player& player, uint64_t guid);
/// These take the piece from its present wearer, and push both heroes. A piece sent by the hero who wears it comes off.
void wear(Player& player, cs_hero& hero, const cs_hero_equip& equip);
void wear(Player& player, cs_hero& hero, const cs_hero_magic_weapon& treasure);

/// A hero with all that it wears.
cs_hero_full_info fullInfoOf(Player& player, const cs_hero& hero);

// Costs.

uint32_t globalCount(E_g_global_var variable);
uint32_t itemsHeld(Player& player, uint32_t id);
Goods money(uint32_t count);
/// Real diamonds when the others do not reach.
Goods diamonds(const Player& player, uint32_t count);
/// From the two columns of a row.
Goods resourceCost(uint8_t type, uint32_t count);

}  // namespace legions::localserver
