/*
 * Checks the progress stored in the veteran's routine-point voucher tasks against the points
 * computed from his routine.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "localserver/features/tasks/routine.h"
#include "support/server/test_server.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

// The veteran's voucher tasks of routine points read what his routine shows today.
TEST(Veteran, HisVoucherTasksOfRoutinePointsCountThePointsThatHisRoutineShows) {
    const TestServer tables;
    World world(0);
    Player& veteran = world.player("veteran");
    const uint32_t points = routinePointsToday(veteran);
    EXPECT_GE(points, kVeteranRoutinePoints);
    int counted = 0;
    for (const cs_voucher_task& task : veteran.state.voucher_tasks) {
        const g_voucher_task& row = g_voucher_task_k.at(task.task_id);
        if (E_g_voucher_task_type{row.type} != E_g_voucher_task_type::routine_integral) continue;
        // Progress is capped at the task's need: with 120 points, a need of 100 holds 100 and a
        // need of 150 holds 120.
        EXPECT_EQ(task.task_value, std::min(points, row.need_value)) << "task " << task.task_id;
        ++counted;
    }
    // If he held no such task, the loop would compare nothing and still pass.
    EXPECT_GT(counted, 0);
}

}  // namespace
}  // namespace legions::localserver
