#include "player/functions/func_util.h"
#include "ui/widgets/tabs/ui_func_toggle.h"

namespace legions {
namespace {

const auto unlocked = functionTabHooks::isUnlocked.fill(FuncUtil::GetFuncUnlocked);
const auto disabled = functionTabHooks::isDisabled.fill(FuncUtil::IsFuncDisabled);
const auto lockTip = functionTabHooks::showLockTip.fill([](E_g_function function) { FuncUtil::FunctionIsCloseTip(function); });

}  // namespace
}  // namespace legions
