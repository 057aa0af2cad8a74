#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/events/hook.h"
#include "tables/enums.h"
#include "tables/rows_fwd.h"

namespace legions {

class Image;

/// What opening an unlocked function does, as a static object in the feature's own file:
///
///     const FunctionRoute backpack(E_g_function::back_pack, "UI_BackPack");
class FunctionRoute {
public:
    FunctionRoute(E_g_function function, std::function<void()> open);

    /// Opens that window without a record.
    FunctionRoute(E_g_function function, const char* window);

    /// The same for a type of activity.
    FunctionRoute(E_g_activity_type activity, std::function<void()> open);

    static bool exists(E_g_function function);
    /// Whether the activity opens a page of its own, or the function whose mode it changes.
    static bool exists(E_g_activity_type activity);
};

/// Turns a function into something the player sees: its window, its icon, or the reason why it is locked.
namespace FuncUtil {

/// A locked function shows its tip instead. Nothing is thrown.
void OpenWindowByFunctionType(E_g_function function);
void OpenWindowByActivityType(E_g_activity_type activity);

/// Walks to the function's NPC; opens its window at once when it has none.
void MoveToNpcIfFuncBelongNpc(E_g_function function);

/// With `showTrace`, a lock by level also opens the ways to gain experience.
void FunctionIsCloseTip(E_g_function function, bool showTrace = true);

/// Translated already.
std::string GetFunctionUnlockTips(E_g_function function);

bool GetFuncUnlocked(E_g_function function);

/// Switched off in the design tables.
bool IsFuncDisabled(E_g_function function);
bool IsFuncDisabledOrLocked(E_g_function function);

bool IsDefaultUnlock(const g_function_unlock& unlock);
uint8_t GetUnlockPlayerLevel(E_g_function function);

/// 0 for none.
uint16_t GetNPCIdByFunType(E_g_function function);

/// The topmost ancestor.
E_g_function GetFuncRoot(E_g_function function);

/// The group of buttons that this function's button opens; 0 for none.
uint8_t GetBelongFuncGroup(E_g_function function);
std::vector<E_g_function> GetUnlockedGroupMemberFuncButtons(E_g_function_button_group group, bool checkUnlocked);

const std::string& GetIcon(E_g_function function);
void SetSprite(Image& image, E_g_function function);

/// The town walks the avatar to this NPC.
LEGIONS_HOOK(moveToNpc, void(uint16_t npcId));

/// Opens the window that tells where experience can be had.
LEGIONS_HOOK(tracePlayerExp, void());

}  // namespace FuncUtil
}  // namespace legions
