#pragma once

// What the maze's journeys share: the veteran presiding over an alliance of bots whose maze runs.

#include "alliance/activities/maze/maze_entries.h"
#include "alliance/activities/maze/maze_home.h"
#include "alliance/activities/maze/windows/maze_effects.h"
#include "alliance/activities/maze/windows/maze_window_data.h"
#include "alliance/membership/windows/alliance_open_data.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "engine/graphics/render_texture.h"
#include "engine/services/preferences.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "localserver/features/alliance/alliance.h"
#include "localserver/features/alliance/alliance_economy.h"
#include "localserver/features/alliance/alliance_maze.h"
#include "localserver/features/player/progress.h"
#include "localserver/features/social/chat.h"
#include "simulation/records/battle_records.h"
#include "support/engine/missing_texts.h"
#include "support/engine/text_check.h"
#include "support/game/battle_journey.h"
#include "support/game/formation_steps.h"

namespace legions {

// On the sample map a cell's index counts from 1 down each column of ten rows.
inline constexpr uint32_t cell(uint32_t x, uint32_t y) {
    return y * 10 + x + 1;
}

/// The veteran presides over an alliance of bots whose maze runs; he has seen its guide before.
class MazeJourney : public Journey {
protected:
    void SetUp() override {
        startManager();
        localserver::presideOverAlliance(server.player());
    }

    void logInHavingSeenTheGuide() {
        logIn();
        Preferences::setInt("UI_Alliance_Maze_" + std::to_string(player().playerId()), 1);
    }

    void openTheMazeFromTheActivities() {
        UI_AllianceData data;
        data.tabType = E_g_function::alliance_activity;
        open("UI_Alliance", data);
        tap("activity_alliance_maze");
        waitFor("UI_Alliance_Maze");
        settle();
    }

    /// Logs in, opens the first cell's fight and enters its battle.
    void enterTheFirstCellsBattle() {
        logInHavingSeenTheGuide();
        openTheMazeFromTheActivities();
        tap("cell_1");
        waitFor("UI_Alliance_Maze_Battle");
        settle();
        tap("startBtn");
        formationSteps::waitForFormation(*this);
        formationSteps::startBattle(*this);
        enterTheBattle(*this);
    }

    localserver::ServerMaze& served() {
        return localserver::mazeOf(server.world(), *localserver::allianceOf(server.player()));
    }

    /// The server has run so many weeks, before the alliance's maze is first asked for.
    void letWeeksPass(uint32_t weeks) { server.world().advance(weeks * 7 * 86400.0); }
};

}  // namespace legions
