#pragma once

#include <stdexcept>

#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/pvp/pvp_ban_pick.h"
#include "battle/formation/screen/battle_embattle.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/model/hero_state.h"
#include "modes/pvp/pvp_state_new.h"
#include "support/game/journey.h"
#include "tables/rows.h"
#include "town/world_map/world_map.h"
#include "ui/windows/target_names.h"

namespace legions {

/// A journey of the duels: from the town by the world map to their window, and on to a duel's ban and pick.
class DuelJourney : public Journey {
protected:
    static PVPStateNew& pvp() { return player().feature<PVPStateNew>(); }
    static Battle_Embattle& screen() { return *Battle_Embattle::inst(); }

    void openTheDuels() {
        logIn();
        tap("<ForceGuide>worldMap");
        waitUntil([] { return WorldMap::inst() != nullptr; }, "the world map");
        settle();
        tap(forceGuide::getName_MainButton_Button(E_g_function::pvp));
        waitFor("UI_RealTimeFight");
        settle();
    }

    void fightUntilTheFormation() {
        tap("m_Fight");
        waitFor("m_Versus");
        waitUntil([] { return Battle_Embattle::inst() && Battle_Embattle::inst()->banPick(); }, "the duel's formation");
        settle();
    }

    /// A hero of the pool whose character is not yet in play or banned.
    static HeroPtr freePoolHero() {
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
        for (const uint64_t guid : BattleArrays::current().rts_pvp_hero_pool) {
            const HeroPtr hero = player().feature<HeroRoster>().find(guid);
            if (hero && !used(hero->hero_id())) return hero;
        }
        throw std::runtime_error("no free hero in the pool");
    }

    void endTurn() {
        tap(forceGuide::getName_BattlePrepare_StartBtn());
        settle();
    }
};

}  // namespace legions
