/*
 * Answers the player hooks about unlocked and disabled functions with FuncUtil's own tests.
 */
#include "player/functions/func_util.h"
#include "ui/player_hooks.h"

namespace legions {
namespace {

const auto unlocked = playerHooks::isFunctionUnlocked.fill(FuncUtil::GetFuncUnlocked);
const auto disabled = playerHooks::isFunctionDisabled.fill(FuncUtil::IsFuncDisabled);

}  // namespace
}  // namespace legions
