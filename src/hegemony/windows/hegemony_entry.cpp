// The ways into the war: the function's button, and the doors of its cities.

#include "core/game_mgr.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "hegemony/windows/hegemony_windows.h"
#include "player/functions/func_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const FunctionRoute route(E_g_function::hegemony, enterTheWar);

/// A member of a side that has been wiped out chooses again.
bool needsASide(const HegemonyState& state) {
    const std::shared_ptr<HegemonyFaction> own = state.JoinFactionState();
    return !own || own->IsDeath();
}

}  // namespace

void enterTheWar() {
    HegemonyState::current().Enter(whileWaiting(onSuccess([] {
        UIWindowMgr::open(needsASide(HegemonyState::current()) ? "UI_Hegemony_SelectFaction" : "UI_Hegemony_Main");
    })));
}

void travelToCity(uint8_t cityId) {
    const HegemonyCityPtr city = HegemonyState::current().City(cityId);
    if (!city) return;
    city->Enter(whileWaiting(onSuccess([cityId] {
        auto data = std::make_shared<HegemonyBlockData>();
        data->cityId = cityId;
        UIWindowMgr::open("UI_Hegemony_Block", data);
    })));
}

}  // namespace legions
