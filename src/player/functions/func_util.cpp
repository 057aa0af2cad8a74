// Questions about functions, and the text that explains a lock.
#include "player/functions/func_util.h"

#include "base/containers/sort.h"
#include "core/text/display_names.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "player/functions/function_state.h"
#include "player/pay/privilege_state.h"
#include "tables/rows.h"
#include "tables/rules/function_unlock.h"

namespace legions::FuncUtil {
namespace {

using StringUtil::ToLocal;

// A parent of 0 gives E_g_function{}, which the walks in this file take as the top of the tree.
E_g_function parentOf(E_g_function function) {
    return E_g_function{g_function_k.at(function).parent};
}

// Any one condition opens a function, so the texts are joined with "or"; a field of 0 is no
// condition and adds nothing. With level 20 and a guide set, the result reads guide text, "or",
// level text. With nothing set it is empty.
std::string describeConditions(E_g_function function, const g_function_unlock& unlock) {
    std::string text;
    // Captures the text by reference and looks at it on each call, so a condition that comes first
    // gets no "or" before it.
    const auto separator = [&] { return text.empty() ? "" : ToLocal("ui_common_or"); };
    if (function == E_g_function::auction_sell &&
        !PlayerState::current().feature<PrivilegeState>().IsUnlimitedAmount()) {
        text += ToLocal("ui_failTips_function_locked_unlimited_amount");
    }
    if (unlock.unlock_vip != 0) text += ToLocal("ui_failTips_function_locked_vip", unlock.unlock_vip, "#ffcc00");
    if (unlock.unlock_guide_stage != 0) {
        const g_guide& guide = g_guide_k.at(unlock.unlock_guide_stage, unlock.unlock_guide_index);
        text += separator() + ToLocal("ui_failTips_function_locked_guide", StringUtil::ParseCN_Num(guide.stage),
                                      ToLocal(StringUtil::GetGuideName(guide)), "#935E00FF");
    }
    if (unlock.unlock_player_level != 0)
        text += separator() + ToLocal("ui_failTips_function_locked_level", unlock.unlock_player_level, "#ff3333");
    return text;
}

}  // namespace

// Two walks up the parents find the function to explain. The first skips what is already open, the
// second goes on while the parent is locked too. With A above B above C and all three locked,
// asking for C explains A.
std::string GetFunctionUnlockTips(E_g_function function) {
    while (function != E_g_function{} && GetFuncUnlocked(function)) function = parentOf(function);
    // What is locked only through its parent is explained by the parent.
    while (function != E_g_function{} && parentOf(function) != E_g_function{} && !GetFuncUnlocked(parentOf(function)))
        function = parentOf(function);
    const g_function_unlock* unlock = g_function_unlock_k.find(function);
    if (!unlock) return ToLocal("ui_failTips_function_notOpen");
    // The closing phrase names the function on which the walk ended, which may be an ancestor of
    // the one asked for.
    return describeConditions(function, *unlock) +
           ToLocal("ui_failTips_function_locked_end", ToLocal(StringUtil::FuncName(function)));
}

// Reads the flag stored for the current player; the conditions are not worked out again here.
bool GetFuncUnlocked(E_g_function function) {
    return FuncIsOpen(PlayerState::current(), function);
}

bool IsFuncDisabled(E_g_function function) {
    return g_function_k.at(function).disable != 0;
}

bool IsFuncDisabledOrLocked(E_g_function function) {
    return IsFuncDisabled(function) || !GetFuncUnlocked(function);
}

bool IsDefaultUnlock(const g_function_unlock& unlock) {
    return isDefaultUnlock(unlock);
}

// 0 means that the level is no condition for this function.
uint8_t GetUnlockPlayerLevel(E_g_function function) {
    return g_function_unlock_k.at(function).unlock_player_level;
}

// The first match in table order wins. MoveToNpcIfFuncBelongNpc relies on 0 to mean that there is
// no NPC.
uint16_t GetNPCIdByFunType(E_g_function function) {
    for (const g_npc& npc : g_npc_k) {
        if (E_g_function{npc.function_type} == function) return npc.id;
    }
    return 0;
}

// A function without a parent is its own root. The recursion ends only if the parents in the table
// form no circle.
E_g_function GetFuncRoot(E_g_function function) {
    return parentOf(function) == E_g_function{} ? function : GetFuncRoot(parentOf(function));
}

uint8_t GetBelongFuncGroup(E_g_function function) {
    for (const E_g_function_button_group group : enumValues<E_g_function_button_group>()) {
        // A group in the enum may lack a row, so the result is tested before it is read.
        const g_function_button_group* row = g_function_button_group_k.find(group);
        if (row && E_g_function{row->belong_button} == function) return row->id;
    }
    return 0;
}

// With `checkUnlocked` false the locked members are returned as well.
std::vector<E_g_function> GetUnlockedGroupMemberFuncButtons(E_g_function_button_group group, bool checkUnlocked) {
    std::vector<E_g_function> members;
    for (const g_function_display& row : g_function_display_k) {
        if (row.group == idOf(group) && (!checkUnlocked || GetFuncUnlocked(E_g_function{row.id})))
            members.push_back(E_g_function{row.id});
    }
    // Each button's row stands with its feature's functions, so its place in the group is its order, not the files'.
    stableSort(members, [](E_g_function a, E_g_function b) {
        // Members come from this same table, so both rows exist; equal orders keep their table
        // order.
        return g_function_display_k.at(a).order < g_function_display_k.at(b).order;
    });
    return members;
}

const std::string& GetIcon(E_g_function function) {
    return g_function_display_k.at(function).icon;
}

void SetSprite(Image& image, E_g_function function) {
    image.setSprite(Sprite::named(GetIcon(function)));
}

}  // namespace legions::FuncUtil
