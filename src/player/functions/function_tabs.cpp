#include "player/functions/func_util.h"
#include "ui/player_hooks.h"

namespace legions {
namespace {

const auto unlocked = playerHooks::isFunctionUnlocked.fill(FuncUtil::GetFuncUnlocked);
const auto disabled = playerHooks::isFunctionDisabled.fill(FuncUtil::IsFuncDisabled);
const auto lockTip = playerHooks::showFunctionLockTip.fill([](E_g_function function) { FuncUtil::FunctionIsCloseTip(function); });

}  // namespace
}  // namespace legions
