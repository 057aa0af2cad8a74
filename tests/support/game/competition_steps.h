#pragma once

#include "support/game/journey.h"

/// The way into the tournaments, by taps.
namespace legions::competitionSteps {

/// From the town or the world map to the hall, by the world map's button.
inline void enterTheTournaments(Journey& game) {
    game.openFromTheWorldMap(E_g_function::champion, "UI_Champion");
}

/// Makes a tournament from the first template, from the hall to the new tournament's hub.
inline void createTheFirst(Journey& game) {
    game.tapText("New tournament");
    game.waitFor("UI_Champion_Create_Match");
    game.settle();
    game.tap(*game.findAll("m_CreateBtn").front());
    game.waitFor("UI_Champion_JoinAndDetails");
    game.settle();
}

}  // namespace legions::competitionSteps
