/*
 * Sets up a tab from its game function: caption, node name and lock. Two conditions can lock it,
 * the player's progress and the window's own check; RefreshLockState stores both results, and
 * onTap uses them to tell the player the reason. The subclasses add the pictures after the common
 * set-up.
 */
#include "ui/widgets/tabs/ui_func_toggle.h"

#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "resources/caches/sprite_database.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/player_hooks.h"
#include "ui/windows/target_names.h"

namespace legions {

void UIFuncToggle::Initialize(E_g_function function) {
    function_ = function;
    const std::string name = enumName(function);
    // Without a custom prefix, friendinvite_small looks up "ui_functionName_friendinvite_small".
    SetText(Localization::findLocText((customTextKeyPrefix.empty() ? "ui_functionName_" : customTextKeyPrefix) + name));
    node().setName(forceGuide::getName_FuncToggle(function));
    RefreshLockState();
}

void UIFuncToggle::RefreshLockState() {
    funcUnlocked_ = playerHooks::isFunctionUnlocked(function_);
    errorMsg_ = UnlockCheckFunc ? UnlockCheckFunc(function_) : "";
    interactable = funcUnlocked_ && errorMsg_.empty();
    if (Lock) Lock->setActive(!interactable);
}

void UIFuncToggle::onTap(const PointerEvent& event) {
    // The base class gets every tap first, even on a locked tab. Of two reasons only the
    // function's own lock is explained.
    UIToggle::onTap(event);
    if (!funcUnlocked_) {
        playerHooks::showFunctionLockTip(function_);
    } else if (!errorMsg_.empty()) {
        UIDlgMgr::showMessage(errorMsg_, false);
    }
}

void UIFuncToggle::describe(Fields& f) {
    UIToggle::describe(f);
    f.optional("Lock", Lock);
}

void UIFuncToggleWithIcon::Initialize(E_g_function function) {
    UIFuncToggle::Initialize(function);
    ToggleIcon->setSprite(DBIcon->find(enumName(function)));
}

void UIFuncToggleWithIcon::describe(Fields& f) {
    UIFuncToggle::describe(f);
    f.required("DBIcon", DBIcon);
    f.field("ToggleIcon", ToggleIcon);
}

void UIFuncToggleFriend::Initialize(E_g_function function) {
    UIFuncToggle::Initialize(function);
    // For any other function the images keep the sprites they have.
    if (function != E_g_function::friendinvitecode && function != E_g_function::friendinvite_small) return;
    // The list needs the sprite for friendinvitecode first and the one for friendinvite_small
    // second; at() throws when it is too short.
    const auto& sprite = sprites.at(function == E_g_function::friendinvitecode ? 0 : 1);
    ToggleIcon->setSprite(sprite);
    Togglemask->setSprite(sprite);
}

void UIFuncToggleFriend::describe(Fields& f) {
    UIFuncToggle::describe(f);
    f.field("sprites", sprites);
    f.field("ToggleIcon", ToggleIcon);
    f.field("Togglemask", Togglemask);
}

LEGIONS_COMPONENT(UIFuncToggle);
LEGIONS_COMPONENT(UIFuncToggleWithIcon);
LEGIONS_COMPONENT(UIFuncToggleFriend);

}  // namespace legions
