// Opening a function, telling why it is locked, and announcing that it has opened.
#include <map>

#include "base/log.h"
#include "core/game_mgr.h"
#include "player/functions/func_util.h"
#include "player/functions/function_state.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// One map for each key type. It is built on the first call, so static routes in other source files
// can register during start-up in whatever order those files are initialised.
template <class Key>
std::map<Key, std::function<void()>>& routes() {
    // Must stay a local static: as a global it might not exist yet when the first route registers.
    static std::map<Key, std::function<void()>> all;
    return all;
}

using Activity = E_g_activity_type;

/// Activities that have no page of their own, but change a mode.
const std::map<Activity, E_g_function> activityFunctions = {
    {Activity::routine, E_g_function::activity_routine},
    {Activity::sevenDay, E_g_function::sevenDayActivities},
    {Activity::card_set, E_g_function::talent},
    {Activity::card_set_box, E_g_function::talent},
    {Activity::purchase_limitation, E_g_function::worldMap},
    {Activity::story_normal_double_activity, E_g_function::worldMap},
    {Activity::story_elite_double_activity, E_g_function::worldMap},
    {Activity::story_hard_double_activity, E_g_function::worldMap},
    {Activity::climb_double_activity, E_g_function::climb},
    {Activity::trial_double_activity, E_g_function::trial},
    {Activity::hero_skill_levelup_double_activity, E_g_function::battle_array},
    {Activity::hero_skill_replace_double_activity, E_g_function::battle_array},
    {Activity::hero_expedition_double_activity, E_g_function::expedition},
};

// Runs for each function that UpdateLockState opens and queues what the scene shows for it: the
// unlock animation first, the forced guide last. The row exists, since CheckFuncUnlocked opens
// nothing without one.
void announce(E_g_function function) {
    using Type = UIScene::EventType;
    const g_function_unlock& unlock = g_function_unlock_k.at(function);
    // Without a window manager there is no queue, and functions open by default are not announced.
    if (!UIWindowMgr::inst() || FuncUtil::IsDefaultUnlock(unlock)) return;
    if (unlock.show_unlockanim == 1) UIWindowMgr::UISceneEvent_add(Type::function_unlocked, function);
    if (function == E_g_function::secKill && !FuncUtil::IsFuncDisabled(function))
        UIWindowMgr::UISceneEvent_add(Type::rmbSecKill);
    // Step 0 means no forced guide, so it must return before the table is asked for that step.
    if (unlock.forceguide_step_whenUnlocked == 0) return;
    const std::string& steps = g_guide_step_k.at(unlock.forceguide_step_whenUnlocked).code_name;
    if (steps.empty()) return logError("force guide not exist");
    UIWindowMgr::UISceneEvent_add(Type::function_unlocked_guide, steps);
}

const auto announcement = FunctionHooks::functionUnlocked.fill(announce);

}  // namespace

// A second route for the same function replaces the first.
FunctionRoute::FunctionRoute(E_g_function function, std::function<void()> open) {
    routes<E_g_function>()[function] = std::move(open);
}

// Only the pointer is captured, not the text, so the name must live as long as the route; a string
// literal does.
FunctionRoute::FunctionRoute(E_g_function function, const char* window)
    : FunctionRoute(function, [window] { UIWindowMgr::open(window); }) {}

FunctionRoute::FunctionRoute(Activity activity, std::function<void()> open) {
    routes<Activity>()[activity] = std::move(open);
}

bool FunctionRoute::exists(E_g_function function) {
    return routes<E_g_function>().contains(function);
}

// An activity without its own route counts if its function has one: card_set exists when talent
// does.
bool FunctionRoute::exists(Activity activity) {
    if (routes<Activity>().contains(activity)) return true;
    const auto function = activityFunctions.find(activity);
    return function != activityFunctions.end() && exists(function->second);
}

// The lock comes first, so a locked function gives its reason even when it has a route. Without a
// route, a disabled function gets a message and an enabled one an error in the log.
void FuncUtil::OpenWindowByFunctionType(E_g_function function) {
    // The lock test below reads the current player, so there must be one.
    if (!GameMgr::findPlayerState()) return logError("error code: -1");
    // Covers the lookups and the opening code itself: a std::exception from a feature's route ends
    // in the log, not in the caller.
    try {
        if (!GetFuncUnlocked(function)) return FunctionIsCloseTip(function, true);
        if (FunctionRoute::exists(function)) return routes<E_g_function>().at(function)();
        if (IsFuncDisabled(function)) return UIDlgMgr::showMessage("ui_failTips_function_notOpen");
        logError("该Function的打开逻辑不存在！！！  {}", enumName(function));
    } catch (const std::exception& failure) {
        logError("error code : 0  params: {}", failure.what());
    }
}

// The activity's own route wins over the function it is mapped to. A mapped activity passes
// through that function's lock test.
void FuncUtil::OpenWindowByActivityType(Activity activity) {
    if (routes<Activity>().contains(activity)) return routes<Activity>().at(activity)();
    if (activityFunctions.contains(activity)) return OpenWindowByFunctionType(activityFunctions.at(activity));
    logError("该E_g_activity_type的打开逻辑不存在！！！  {}", enumName(activity));
}

void FuncUtil::MoveToNpcIfFuncBelongNpc(E_g_function function) {
    const uint16_t npc = GetNPCIdByFunType(function);
    if (npc == 0) return OpenWindowByFunctionType(function);
    // Windows are closed before the hook starts the walk.
    UIWindowMgr::closeAll();
    moveToNpc(npc);
}

void FuncUtil::FunctionIsCloseTip(E_g_function function, bool showTrace) {
    const std::string tips = GetFunctionUnlockTips(function);
    const g_function_unlock* unlock = g_function_unlock_k.find(function);
    if (showTrace && unlock && unlock->unlock_player_level != 0) tracePlayerExp();
    // The tip is translated already while the fallback is a text key, so the flag is true only for
    // the key.
    UIDlgMgr::showMessage(tips.empty() ? "ui_failTips_function_notOpen" : tips, tips.empty());
}

}  // namespace legions
