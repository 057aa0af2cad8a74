#pragma once

// The acts that the counted goals of several systems count, done by a player's client as the game does them.

#include <cstdint>

#include "support/server/bare_client.h"
#include "tables/enums.h"

namespace legions::localserver {

/// The veteran and a bare client of his, to log in once a case has set him up.
struct Day {
    TestServer server;
    Player& player = server.player();
    BareClient client{server};

    const cs_ba& lineUp() const;
};

/// A player with the level, diamonds, ingots, money and recruit coins that the acts below ask for.
void makeRich(Player& player);

/// Pays for a package of the store, as the platform confirms it.
void payForPackage(BareClient& client, uint8_t package);
/// A sweep of a trial's difficulty, passed before with those below it.
void sweepTrial(BareClient& client, Player& player, E_g_trial_type type, uint8_t difficulty);
/// A treasure of the rarity made of its pieces.
void makeATreasure(BareClient& client, Player& player, E_g_hero_rarity rarity);
/// A hit on the world boss, which ranks the player.
void hitTheWorldBoss(TestServer& server, BareClient& client, Player& player);
/// A skill raised on a hero by another hero that holds it.
void trainASkill(BareClient& client, Player& player);
/// The destiny of a new hero rolled.
void rollADestiny(BareClient& client, Player& player);
/// The recruit shop's first good bought, after a refresh that lays out its goods.
void buyInTheRecruitShop(BareClient& client, Player& player);
/// A won battle of the expedition's first stage of the kind.
void winAnExpeditionBattle(BareClient& client, Player& player, E_g_expedition_battle_type kind);
/// The story's battles of the kind in the chapter, from its first to the index given (0: to its last), won in turn
/// through the requests as the client fights them: started with the line-up of attack, then won with all stars.
void winStoryBattles(BareClient& client, Player& player, E_g_story_battle_type kind, uint8_t chapter,
                     uint8_t toIndex = 0);
/// One roll of cultivation on a new piece of gear that has room to grow.
void cultivateGear(BareClient& client, Player& player);
/// A bet on a contender of the bracket's second round, within its hours.
void betOnTheBracket(TestServer& server, BareClient& client, Player& player);
/// A battle in the arena against the rival just above the player, lost.
void fightInTheArena(BareClient& client, Player& player);
/// A duel of the player's against another veteran, fought to its end.
void fightADuel(TestServer& server, BareClient& client, Player& player);

}  // namespace legions::localserver
