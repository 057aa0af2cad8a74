#include "hegemony/hegemony_steps.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_open_data.h"
#include "player/state/operation.h"
#include "support/game/gallery.h"

namespace legions {
namespace {

using namespace localserver;

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// On the war's map, as its button leaves the player.
void enter(Gallery& g) {
    g.logIn();
    hegemony().Enter({});
    g.settle();
}

void showChoice(Gallery& g) {
    enter(g);
    g.open("UI_Hegemony_SelectFaction");
    g.picture();
    g.tap("BlockImg");
    g.wait(0.5f);
    g.picture("chosen");
}

void showMap(Gallery& g) {
    joinWei(g.server);
    enter(g);
    g.open("UI_Hegemony_Main");
    g.wait(0.5f);
}

void enterXuchang(Gallery& g) {
    joinWei(g.server);
    enter(g);
    hegemony().City(kXuchang)->Enter({});
    g.settle();
}

void showCity(Gallery& g) {
    enterXuchang(g);
    auto data = std::make_shared<HegemonyBlockData>();
    data->cityId = kXuchang;
    g.open("UI_Hegemony_Block", data);
    g.wait(0.5f);
}

void showStation(Gallery& g) {
    const uint8_t cell = freeCellOf(g.server, kXuchang);
    enterXuchang(g);
    auto data = std::make_shared<HegemonyCellData>();
    data->state = hegemony().City(kXuchang)->Cell(cell);
    g.open("UI_Hegemony_Station", data);
}

void showOwnCell(Gallery& g) {
    joinWei(g.server);
    const uint8_t cell = freeCellOf(g.server, kXuchang);
    holdCell(g.server.player(), 1, kXuchang, cell, E_g_hegemony_city_cell_status::garrison, 7200);
    cellOf(g.server.world(), kXuchang, cell).record.durability = 6;
    enter(g);
    hegemony().City(kXuchang)->Enter({});
    g.settle();
    auto data = std::make_shared<HegemonyCellData>();
    data->state = hegemony().City(kXuchang)->Cell(cell);
    g.open("UI_Hegemony_Block_Point_Teammate", data);
}

const GalleryEntry windows[] = {
    {"UI_Hegemony_SelectFaction", showChoice},
    {"UI_Hegemony_Main", showMap},
    {"UI_Hegemony_Block", showCity},
    {"UI_Hegemony_Station", showStation},
    {"UI_Hegemony_Block_Point_Teammate", showOwnCell},
};

}  // namespace
}  // namespace legions
