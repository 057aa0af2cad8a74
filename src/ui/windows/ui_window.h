#pragma once

// What kind of window a template is. The theme's `Window` and `Dialog` blocks carry these.

#include "engine/input/pointer_events.h"
#include "engine/object/component.h"
#include "tables/enums.h"
#include "ui/windows/target_names.h"
#include "ui/windows/ui_help_button.h"

namespace legions {

class UIText;

/// The name by which the forced guide, and a test, finds a window's close button.
inline const std::string kCloseButtonName = forceGuide::getName_Window_CloseBtn();

class UIWindow : public Component {
public:
    /// Set by the window manager.
    bool IsSceneEventOpen = false;
};

/// A window with a title bar, which hides all that lies behind it.
class UI_FullScreenWindow final : public UIWindow {
public:
    void describe(Fields& f) override;

    /// The function's name; 0 leaves the title as it is.
    void SetTitle(E_g_function function);
    void SetTitle(const std::string& text, bool translate);
    void InitHelpButton(bool show, HelpText help);
    /// With the help that the template gives.
    void ShowHelpBtn(bool show) { InitHelpButton(show, help_); }

private:
    void onCreate() override;

    Ref<UIText> title_;
    Ref<UI_HelpButton> helpButton_;
    Ref<Node> background_;
    E_g_function funcId_{};
    bool isHideBg_ = false;
    HelpText help_;
};

/// A window over the dimmed screen; a tap beside it closes it.
class UI_HalfScreenWindow final : public UIWindow {
public:
    void describe(Fields& f) override;

private:
    void onCreate() override;

    /// When the template names none, the window's own node serves.
    Ref<Node> backdrop_;
    bool showShadow_ = true;
    bool clickEmptyClose_ = true;
};

/// Closes the window that it is in, when its node is tapped.
class UIClickToCloseWindow final : public Component, public TapHandler {
public:
    void onTap(const PointerEvent& event) override;

private:
    friend class UI_HalfScreenWindow;

    void onStart() override;

    bool isBackdrop_ = false;
};

}  // namespace legions
