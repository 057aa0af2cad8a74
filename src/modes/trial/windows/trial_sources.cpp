// The trials as ways to get money, gems and experience: each opens the trials' window at its own door.
#include "modes/trace/trace_sources.h"
#include "modes/trial/trial_open_data.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void openDoor(E_g_trial_type type) {
    UIWindowMgr::open("UI_Trial", Trialdata(type));
}

const TraceRoute money(E_g_trace_target::trial_money, [] { openDoor(E_g_trial_type::money); });
const TraceRoute treasure(E_g_trace_target::trial_treasure, [] { openDoor(E_g_trial_type::hero); });
const TraceRoute exp(E_g_trace_target::trial_exp, [] { openDoor(E_g_trial_type::exp); });

}  // namespace
}  // namespace legions
