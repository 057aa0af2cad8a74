#pragma once

// The veteran in the hegemony war, played by taps; each window's journeys have a file of their own.

#include "battle/runtime/battle_mgr.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "hegemony/hegemony_steps.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/ui_hegemony_camp_loading.h"
#include "heroes/collections/hero_roster.h"
#include "heroes/heroes_targets.h"
#include "heroes/model/hero_state.h"
#include "player/identity/player_info.h"
#include "simulation/field/battle_field.h"
#include "support/base/expected_error.h"
#include "support/game/formation_steps.h"
#include "support/game/guide_steps.h"
#include "support/game/journey.h"
#include "support/game/short_battles.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

using CellStatus = E_g_hegemony_city_cell_status;

class HegemonyJourney : public Journey {
protected:
    /// The bots stand still, so that nothing of theirs comes between the taps.
    HegemonyJourney() {
        localserver::warOf(server.world()).botsAct = false;
        haveSeenTheGuides();
    }

    static HegemonyState& state() { return player().feature<HegemonyState>(); }
    static UI_Hegemony_CampLoading& cover() { return *UI_Hegemony_CampLoading::Inst; }

    /// From the town to the base camp's teams.
    void toTheBaseCamp() {
        openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
        tapText("Base Camp");
        waitFor("UI_Hegemony_BaseCamp");
        settle();
    }

    /// Into a city from the map.
    void into(const char* city) {
        tapText(city);
        waitFor("UI_Hegemony_Block");
        settle();
    }
    void intoXuchang() { into("Xuchang"); }

    /// The prison of a member of Wei who holds a bot's hero, and one of whose own heroes that bot holds.
    void toThePrison() {
        joinWei(server);
        holdCaptivesBothWays(server);
        logIn();
        openFromTheWorldMap(E_g_function::hegemony, "UI_Hegemony_Main");
        tapText("Prison");
        waitFor("UI_Hegemony_Prison");
        settle();
    }

    /// A cell of Shu's in Hanzhong, out of its protection and as strong as a cell gets, so that one blow does not take
    /// it, and its window.
    uint8_t toAShuCell() {
        into("Hanzhong");
        for (localserver::HegemonyCell& cell : localserver::cityOf(server.world(), kHanzhong).cells) {
            if (cell.record.status != idOf(CellStatus::garrison) || localserver::isBoss(kHanzhong, cell.record.cell_id))
                continue;
            cell.record.is_protect = false;
            cell.record.durability =
                static_cast<uint8_t>(localserver::hegemonyGlobal(E_g_global_var::hegemony_level_max));
            localserver::tellCell(server.world(), kHanzhong, cell.record.cell_id);
            settle();
            tap("Cell_" + std::to_string(cell.record.cell_id));
            waitFor("UI_Hegemony_Block_Point_Enemy");
            settle();
            return cell.record.cell_id;
        }
        ADD_FAILURE() << "no cell of Shu in Hanzhong";
        return 0;
    }
};

}  // namespace legions
