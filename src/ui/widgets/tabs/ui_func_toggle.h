#pragma once

#include "tables/enums.h"
#include "ui/widgets/toggles/ui_toggle.h"

namespace legions {

class SpriteDatabase;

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
    /// Holds the icons under the names of their functions.
    std::shared_ptr<SpriteDatabase> DBIcon;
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
