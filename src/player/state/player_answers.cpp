// What the layers below the player ask of it.
#include "core/game_mgr.h"
#include "flow/flow_hooks.h"
#include "player/functions/func_util.h"
#include "player/identity/player_info.h"
#include "player/state/player_state.h"
#include "ui/player_hooks.h"

namespace legions {
namespace {

// The hooks are filled while statics are initialized, but the lambdas here ask for the current
// player at each call, so the answers follow a change of player.
const auto hasNoName =
    FlowHooks::playerHasNoName.fill([] { return PlayerState::current().playerInfo().name().empty(); });
const auto city = FlowHooks::cityId.fill([] { return PlayerState::current().cityId; });
const auto daytime = FlowHooks::isDaytime.fill([] { return PlayerState::current().isDaytime(); });

const auto resource =
    playerHooks::resourceValue.fill([](E_g_res_type type) { return PlayerState::current().getResourceValue(type); });
// No lambda is needed where a FuncUtil function already fits the hook; it is handed over directly.
const auto unlocked = playerHooks::isFunctionUnlocked.fill(FuncUtil::GetFuncUnlocked);
const auto unavailable = playerHooks::isFunctionDisabledOrLocked.fill(FuncUtil::IsFuncDisabledOrLocked);
const auto disabled = playerHooks::isFunctionDisabled.fill(FuncUtil::IsFuncDisabled);
// The lambda passes on just the function and drops whatever FunctionIsCloseTip may return.
const auto lockTip =
    playerHooks::showFunctionLockTip.fill([](E_g_function function) { FuncUtil::FunctionIsCloseTip(function); });
const auto open = playerHooks::openFunction.fill(FuncUtil::OpenWindowByFunctionType);

}  // namespace
}  // namespace legions
