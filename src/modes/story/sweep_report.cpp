/*
 * Folds a batch of sweeps into one level report: sweeps of 10 to 10 and 10 to 11 give 10 to 11,
 * with their experience added.
 */
#include "modes/story/sweep_report.h"

#include <algorithm>

namespace legions {

cs_rewards levelReportOf(const cs_rewards_sweep& sweeps) {
    cs_rewards report;
    if (!sweeps.rewards_l.empty()) report.player_level_from = sweeps.rewards_l.front().player_level_from;
    for (const cs_rewards& sweep : sweeps.rewards_l) {
        report.player_level_to = std::max(report.player_level_to, sweep.player_level_to);
        report.player_exp += sweep.player_exp;
    }
    return report;
}

}  // namespace legions
