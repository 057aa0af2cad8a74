// Buying one more entry to the maze from the counter of entries: asked first with its price, and refused with the
// reason when it cannot be bought.
#include "alliance/activities/maze/maze_entries.h"
#include "player/energy/energy_buy_data.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

constexpr RefusalWords buyWords{"ui_failTips_maze_buy_", "ui_failTips_maze_buy_refused"};

void buyOne() {
    using Check = MazeEntries::can_buy_times;
    MazeEntries& entries = PlayerState::current().feature<MazeEntries>();
    const Check check = entries.can_buy_times_(1);
    if (check == Check::no_money) return tell(Refusal::lacking(MazeEntries::buyResType()));
    if (check != Check::ok) return tell(Refusal(buyWords, check));
    UIDlgMgr::messageBoxYN(
        [](bool yes) {
            if (!yes) return;
            PlayerState::current().feature<MazeEntries>().request_buy_time(
                1, whileWaiting([](cs_error error) { succeeded(error, buyWords); }));
        },
        "UI_Alliance_Maze_Buy_Tips", true, {MazeEntries::buyResValue()});
}

const auto buying = buyMazeTries.fill(&buyOne);

}  // namespace
}  // namespace legions
