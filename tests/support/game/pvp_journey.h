#pragma once

#include <stdexcept>

#include "battle/battle_targets.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/pvp/pvp_ban_pick.h"
#include "battle/formation/screen/battle_embattle.h"
#include "battle/runtime/battle_mgr.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "modes/pvp/pvp_state_new.h"
#include "simulation/field/battle_field.h"
#include "support/game/formation_steps.h"
#include "support/game/journey.h"
#include "tables/rows.h"

namespace legions {

/// The steps of a duel's ban and pick, by taps.
namespace duelSteps {

inline Battle_Embattle& screen() {
    return *Battle_Embattle::inst();
}

/// A hero of the pool whose character is not yet in play or banned.
inline HeroPtr freePoolHero() {
    const auto characterOf = [](uint16_t id) { return g_hero_k.at(id).unique_id; };
    const auto used = [&](uint16_t id) {
        const PvpBanPick& banPick = *screen().banPick();
        for (const auto* list : {&banPick.selectedHeroes(), &banPick.bannedHeroes()}) {
            for (const uint16_t other : *list) {
                if (other == id || characterOf(other) == characterOf(id)) return true;
            }
        }
        return false;
    };
    for (const uint64_t guid : BattleArrays::current().Rts_pvp_hero_pool()) {
        const HeroPtr hero = Journey::player().feature<HeroRoster>().find(guid);
        if (hero && !used(hero->hero_id())) return hero;
    }
    throw std::runtime_error("no free hero in the pool");
}

inline void waitForMyPick(Journey& game) {
    game.waitUntil(
        [] {
            const PvpBanPick& banPick = *screen().banPick();
            return banPick.isMyTurn() && banPick.pickMaxNum() > banPick.curSelectNum();
        },
        "the player's pick");
    // The turn's tip plays over the boxes for a moment.
    game.wait(2);
}

/// Taps an own box, and the picker's card of a free hero of the pool; gives the hero.
inline HeroPtr pickInto(Journey& game, int place, bool isOffensive) {
    const HeroPtr hero = freePoolHero();
    game.tapAt(formationSteps::pointOf(place, isOffensive));
    game.waitFor("UI_HeroSelect");
    game.settle();
    game.tap(forceGuide::getName_HeroSelect_Hero(hero->hero_id()));
    game.waitUntilGone("UI_HeroSelect");
    game.settle();
    return hero;
}

inline void endTurn(Journey& game) {
    game.tap(forceGuide::getName_BattlePrepare_StartBtn());
    game.settle();
}

/// The player's side of the ban and pick up to the battle: a hero into the next box for each pick that a turn of his
/// offers, each turn ended once it is full, and each ban turn ended unused.
inline void pickUntilTheBattle(Journey& game, bool isOffensive) {
    const auto myTurn = [] {
        const PvpBanPick* banPick = Battle_Embattle::inst() ? Battle_Embattle::inst()->banPick() : nullptr;
        return banPick && banPick->isMyTurn() ? banPick : nullptr;
    };
    const auto fighting = [] { return BattleMgr::inst() && BattleMgr::inst()->bf().isInitFinished(); };
    for (int place = 0;;) {
        game.waitUntil([&] { return myTurn() || fighting(); }, "the player's turn or the battle");
        if (fighting()) return;
        // The turn's tip plays over the boxes for a moment.
        game.wait(2);
        const PvpBanPick* turn = myTurn();
        if (!turn) continue;
        if (turn->banMaxNum() != 0) {
            endTurn(game);
            game.tapText("Yes");
            game.settle();
            continue;
        }
        while (myTurn() && turn->pickMaxNum() > turn->curSelectNum()) pickInto(game, place++, isOffensive);
        if (myTurn()) endTurn(game);
    }
}

}  // namespace duelSteps

/// A journey of the duels: from the town by the world map to their window, and on to a duel's ban and pick.
class DuelJourney : public Journey {
protected:
    static PVPStateNew& pvp() { return player().feature<PVPStateNew>(); }
    static Battle_Embattle& screen() { return *Battle_Embattle::inst(); }

    void openTheDuels() {
        logIn();
        openFromTheWorldMap(E_g_function::pvp, "UI_RealTimeFight");
    }

    void fightUntilTheFormation() {
        tap("m_Fight");
        waitFor("m_Versus");
        waitUntil([] { return Battle_Embattle::inst() && Battle_Embattle::inst()->banPick(); }, "the duel's formation");
        settle();
    }

    static HeroPtr freePoolHero() { return duelSteps::freePoolHero(); }

    void endTurn() { duelSteps::endTurn(*this); }
};

}  // namespace legions
