// The ways into the cross-server alliance battle: the competition's entry, its field and its schedule, and the
// functions that lead to each. A function of a window deeper in the battle goes the player's own way there, and stops
// with a word where his alliance or his phase does not let him on.

#include "wars/cross_server/windows/cross_server_ways.h"

#include "player/functions/func_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/cross_server/global_alliance_battle.h"
#include "wars/cross_server/windows/cross_server_open_data.h"

namespace legions {
namespace {

GlobalAllianceBattle& battle() {
    return PlayerState::current().feature<GlobalAllianceBattle>();
}

/// The window of the city that the player has joined, in its phase; none when he has joined none.
void openOwnCity() {
    GlobalAllianceBattleField* field = battle().BattleField();
    const GlobalAllianceBattleField::Player self = field ? field->Self() : nullptr;
    GlobalAllianceBattleCity* city = self ? field->city(self->CityId()) : nullptr;
    if (!city) return;
    switch (city->Status()) {
        case cs_gab_city_status::wait: return UIWindowMgr::open("UI_GABPrepare", CrossServerCityData(*city));
        case cs_gab_city_status::ready:
        case cs_gab_city_status::fight: return UIWindowMgr::open("UI_GABFighting", CrossServerCityData(*city));
        case cs_gab_city_status::end: return;
    }
}

const FunctionRoute entry(E_g_function::global_alliancebattle, [] { openCrossServerEntry(); });
const FunctionRoute cities(E_g_function::gab_citys, [] { openCrossServerEntry([] { enterTheField(); }); });
const FunctionRoute prepare(E_g_function::gab_prepare,
                            [] { openCrossServerEntry([] { enterTheField(&openOwnCity); }); });
const FunctionRoute fighting(E_g_function::gab_fighting,
                             [] { openCrossServerEntry([] { enterTheField(&openOwnCity); }); });
const FunctionRoute schedule(E_g_function::gab_schedule, [] { openCrossServerEntry(&openSchedule); });

}  // namespace

void openCrossServerEntry(std::function<void()> then) {
    battle().RequestEnter(whileWaiting(onSuccess([then = std::move(then)] {
        UIWindowMgr::open("UI_GABEntry");
        if (then) then();
    })));
}

void enterTheField(std::function<void()> then) {
    battle().RequestEnterBattleField(whileWaiting(onSuccess([then = std::move(then)] {
        UIWindowMgr::open("UI_GABCitys");
        if (then) then();
    })));
}

void openSchedule() {
    battle().RequestMatchTable(whileWaiting(onSuccess([](const cs_match_info& table) {
        if (table.alliance1.guid == 0 && table.alliance2.guid == 0)
            return UIDlgMgr::showMessage("ui_Alliance_battle_schedule_NoApplyOrNoBeginPlaying");
        UIWindowMgr::open("UI_Alliance_battle_Schedule", ScheduleOpenData(table, cs_error::ok));
    })));
}

}  // namespace legions
