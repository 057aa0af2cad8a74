// The ways into the war: the function's button, and the journeys into its cities under the cover.

#include "core/game_mgr.h"
#include "hegemony/hegemony_refusals.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "hegemony/windows/hegemony_windows.h"
#include "hegemony/windows/ui_hegemony_camp_loading.h"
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

void openCity(uint8_t cityId) {
    auto data = std::make_shared<HegemonyBlockData>();
    data->cityId = cityId;
    UIWindowMgr::open("UI_Hegemony_Block", data);
}

/// The enter of a city under the cover. The city's window takes the cover down once it has opened; a refusal, an
/// answer lost with the connection, or a city that is no longer there lowers it here. An answer that comes once
/// the cover has gone (the interface was reset, or another journey began) is too late: the player stays where he
/// is, and a city entered all the same is left again.
class CityJourney {
public:
    explicit CityJourney(uint8_t cityId) : cityId_(cityId), turn_(coverTurn()) {}
    CityJourney(const CityJourney&) = delete;
    CityJourney& operator=(const CityJourney&) = delete;

    ~CityJourney() {
        if (!answered_) lower();
    }

    void answered(const Verdict& verdict) {
        answered_ = true;
        if (!stillCovered()) {
            if (verdict.done() && GameMgr::findPlayerState()) leave();
            return;
        }
        if (verdict.refused()) {
            lower();
            allowed(verdict);
            return;
        }
        openCity(cityId_);
    }

private:
    static uint32_t coverTurn() { return UI_Hegemony_CampLoading::Inst ? UI_Hegemony_CampLoading::Inst->turn() : 0; }

    bool stillCovered() const {
        const Ref<UI_Hegemony_CampLoading> cover = UI_Hegemony_CampLoading::Inst;
        return cover && cover->isUp() && cover->turn() == turn_;
    }

    void lower() const {
        if (stillCovered()) UI_Hegemony_CampLoading::Inst->Hide(0);
    }

    void leave() const {
        if (const HegemonyCityPtr city = HegemonyState::current().City(cityId_)) city->Exit({});
    }

    uint8_t cityId_;
    uint32_t turn_;
    bool answered_ = false;
};

void enterCovered(uint8_t cityId) {
    auto journey = std::make_shared<CityJourney>(cityId);
    if (!GameMgr::findPlayerState()) return;
    const HegemonyCityPtr city = HegemonyState::current().City(cityId);
    if (!city) return;
    city->Enter([journey](const Verdict& verdict) { journey->answered(verdict); });
}

}  // namespace

void enterTheWar() {
    HegemonyState::current().Enter(whileWaiting(onSuccess([] {
        UIWindowMgr::open(needsASide(HegemonyState::current()) ? "UI_Hegemony_SelectFaction" : "UI_Hegemony_Main");
    })));
}

void travelToCity(uint8_t cityId) {
    const Ref<UI_Hegemony_CampLoading> cover = UI_Hegemony_CampLoading::Inst;
    if (cover) return cover->Show(0, [cityId] { enterCovered(cityId); });
    // Without the interface's cover, the waiting screen stands in.
    const HegemonyCityPtr city = HegemonyState::current().City(cityId);
    if (city) city->Enter(whileWaiting(onSuccess([cityId] { openCity(cityId); })));
}

void uncoverTheCity() {
    if (UI_Hegemony_CampLoading::Inst) UI_Hegemony_CampLoading::Inst->Hide(0.2f);
}

}  // namespace legions
