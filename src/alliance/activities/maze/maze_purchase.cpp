// Buying one more entry to the maze from the counter of entries: asked first with its price, and refused with the
// reason when it cannot be bought.
#include "alliance/activities/maze/maze_entries.h"
#include "player/energy/energy_buy_data.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

void buyOne() {
    // Asked before the price is confirmed; the request asks again.
    if (!allowed(PlayerState::current().feature<MazeEntries>().mayBuy(1))) return;
    UIDlgMgr::messageBoxYN(
        [](bool yes) {
            if (!yes) return;
            PlayerState::current().feature<MazeEntries>().request_buy_time(1, whileWaiting(onSuccess([] {})));
        },
        "UI_Alliance_Maze_Buy_Tips", true, {MazeEntries::buyResValue()});
}

const auto buying = buyMazeTries.fill(&buyOne);

}  // namespace
}  // namespace legions
