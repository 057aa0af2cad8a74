// The top buttons that depend on nothing but function locks and the activities' clocks.
#include "player/activities/activity_state.h"
#include "player/functions/func_util.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "tables/table_util.h"
#include "town/main_screen/top_buttons.h"
#include "town/town_hooks.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

using Function = E_g_function;
using Activity = E_g_activity_type;

// Both arguments are captured by value, so the returned question still works when the bar asks it
// long after this call has ended. The clock is tested first, then the function's lock.
TopButton::Question<bool> whileRunning(Function function, Activity activity) {
    return [=](const PlayerState& player) {
        return player.feature<Activities>().isRunning(activity) && FuncUtil::GetFuncUnlocked(function);
    };
}

// Uses the found activity without testing it, so it must be asked only while the activity runs.
// TickUpdate keeps to that: it reads the caption after CheckShow has said yes, which here means
// isRunning held.
std::string purchaseTimeLeft(const PlayerState& player) {
    return player.feature<Activities>().find(Activity::purchase_limitation)->EndTimer()->remainStr();
}

bool offersTodayActivity(const PlayerState& player) {
    return UIDlgMgr::TodayActivity() && FuncUtil::GetFuncUnlocked(Function::today_activity) &&
           player.level() >= TableUtil::GetGlobalVarInt(E_g_global_var::open_today_activity_min_lv);
}

// The array matters for its construction: each element files its button in topButtonKinds(), from
// which a bar is filled when it is made. The steps of ten leave places between neighbours. An
// entry without OnClick also needs a route for its function to be shown.
const TopButtonKind buttons[] = {
    {10,
     {.function = Function::activity_bonus,
      .CheckShow = [](const PlayerState&) { return TownHooks::hasEventsToShow(); }}},
    {20,
     {.function = Function::today_activity,
      .icon = "icon_calendar",
      .CheckShow = offersTodayActivity,
      .OnClick = [] { UIDlgMgr::ShowTodayActivity(true); }}},
    {30,
     {.function = Function::draw_diamondReal,
      .icon = "icon_recruit",
      .CheckShow = whileRunning(Function::draw_diamondReal, Activity::card_set),
      .redDot = [](const PlayerState&) { return false; }}},
    {40,
     {.function = Function::purchase_limitation,
      .icon = "icon_time",
      .CheckShow = whileRunning(Function::purchase_limitation, Activity::purchase_limitation),
      .caption = purchaseTimeLeft}},
    {50,
     {.function = Function::voucher,
      .icon = "icon_cards",
      .CheckShow = [](const PlayerState&) { return !FuncUtil::IsFuncDisabledOrLocked(Function::voucher); }}},
};

}  // namespace
}  // namespace legions
