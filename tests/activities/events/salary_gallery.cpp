#include <algorithm>

#include "activities/events/salary/salary.h"
#include "activities/hub/hub_records.h"
#include "localserver/features/player/progress.h"
#include "support/game/gallery.h"
#include "tables/rows.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

/// The highest VIP level: the most draws a day, past the rows of the table.
uint8_t highestVip() {
    uint8_t highest = 0;
    for (const g_vip& row : g_vip_k) highest = std::max(highest, row.level);
    return highest;
}

/// The salary at the highest VIP level with two draws made today, the first box open to claim; then its popup, the
/// day's draws, a third draw bursting with its money, and the page once every draw of the day is made.
void showSalary(Gallery& g) {
    localserver::Player& held = g.server.player();
    held.state.player_info.level = 20;
    held.state.player_info.vip = highestVip();
    localserver::countersToday(held).salary_times = 2;
    held.state.salary_list = {{1, 3100, false}, {2, 6400, true}};
    held.state.salary_boxes = {};
    held.state.diamond = 10'000;
    g.logIn();
    g.open("UI_Benefit", BenefitData(E_g_activity_type::salary));
    g.picture();
    g.tap("box_1/BoxIcon");
    g.picture("box");
    g.tap("CloseBox");
    g.tap("DetailBtn");
    g.picture("detail");
    g.tap("CloseDetail");
    g.tap("GetSalary");
    g.waitFor("fly_0");
    g.wait(0.3f);
    g.picture("draw");
    // Every draw of the day made, one at a time: both buttons greyed.
    const Salary& salary = PlayerState::current().feature<Salary>();
    while (salary.salaryTimes() < salary.maxsalaryTimes()) {
        const uint8_t drawn = salary.salaryTimes();
        g.tap("GetSalary");
        g.waitUntil([&] { return salary.salaryTimes() > drawn; }, "the draw");
        g.wait(3);
    }
    g.picture("spent");
}

const GalleryEntry windows[] = {{"UI_SalaryActivity", showSalary}};

}  // namespace
}  // namespace legions
