#pragma once

#include "base/events/hook.h"
#include "tables/enums.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {

/// What a tab asks about its function. The player's functions fill these.
namespace functionTabHooks {

inline constinit Hook<bool(E_g_function)> isUnlocked;
/// Switched off in the design tables.
inline constinit Hook<bool(E_g_function)> isDisabled;
/// Tells the player why the function is locked.
inline constinit Hook<void(E_g_function)> showLockTip;

}  // namespace functionTabHooks

/// The tab of one game function, which may still be locked.
class UIFuncToggle : public UIToggle {
public:
    /// Gives the finished text of why the tab is locked; empty when it is not.
    using UnlockCheck = std::function<std::string(E_g_function)>;

    /// Goes before the function's name to make the caption's key, in place of "ui_functionName_".
    std::string customTextKeyPrefix;
    /// A further condition of the window's own.
    UnlockCheck UnlockCheckFunc;

    /// Also gives the node the name by which the forced tutorial finds it.
    virtual void Initialize(E_g_function function);
    /// The lock does not follow unlocks by itself.
    void RefreshLockState();
    E_g_function function() const { return function_; }

    void onTap(const PointerEvent& event) override;

    void describe(Fields& f) override;

private:
    Ref<Node> Lock;
    E_g_function function_{};
    bool funcUnlocked_ = true;
    std::string errorMsg_;
};

class UIFuncToggleWithIcon final : public UIFuncToggle {
public:
    void Initialize(E_g_function function) override;

    void describe(Fields& f) override;

private:
    /// The family of the icons: this and the function's name make a sprite's name.
    std::string DBIcon = "icon_";
    Ref<Image> ToggleIcon;
};

/// The tab of one of the two ways to invite friends.
class UIFuncToggleFriend final : public UIFuncToggle {
public:
    void Initialize(E_g_function function) override;

    void describe(Fields& f) override;

private:
    std::vector<std::shared_ptr<Sprite>> sprites;
    Ref<Image> ToggleIcon;
    Ref<Image> Togglemask;
};

}  // namespace legions
