#pragma once

#include "base/text/format_text.h"
#include "engine/object/component.h"
#include "ui/dialogs/dlg_type_with_ignore.h"

namespace legions {

class FloatingMessage;
class LoadingScreen;
class UIDlgMgr_MessageBox;
class UIDlgMgr_Waiting;

/// Message boxes, waiting overlays, the loading screen and the floating message: above every window, for the whole run.
/// Without a manager the operations do nothing and the queries answer false.
///
/// A text is a key unless its flag says otherwise; `args` fill its placeholders.
class UIDlgMgr final : public Component {
public:
    using Args = std::vector<FormatArg>;
    using Confirmed = std::function<void()>;
    using Answered = std::function<void(bool yes)>;

    /// Who last asked for the loading screen, and when; for error reports.
    static inline std::string showLoadingContext;
    static inline std::string showLoadingContext_dateTime;

    void describe(Fields& f) override;

    static Ref<UIDlgMgr> Inst();

    /// Makes the manager, unless there is one.
    static void createInstance();

    // Four slots hold one box each. A new box replaces that of its slot, whose callback then never runs.

    static void messageBox(Confirmed cb, std::string_view c, bool isLoc = true, const Args& args = {});
    static void messageBoxYN(Answered cb, std::string_view c, bool isLoc = true, const Args& args = {});
    static bool MessageBoxImportant(Confirmed cb, std::string_view c, bool isLoc = true, const Args& args = {});
    static void MessageBoxYNImportant(Answered cb, std::string_view c, bool isLoc = true, const Args& args = {});
    static void MessageBoxSystem(Confirmed cb, std::string_view c, bool isLoc = true, const Args& args = {});
    static void MessageBoxYNSystem(Answered cb, std::string_view c, bool isLoc = true, const Args& args = {});

    /// `callback` runs on OK or Yes; and at once, without a box, if the player has switched this type off.
    static void messageBoxWithIgnore(Confirmed callback, DlgTypeWithIgnore type, std::string_view content,
                                     bool translate = true, bool isYN = true, const Args& args = {});

    /// These run no callback.
    static void hideMessageBox();
    static void HideMessageBoxImportant();
    static void HideMessageBoxSystem();
    static void HideMessageBoxWithIgnore();

    /// These answer No, or OK.
    static void CloseNormalMessageBox();
    static void CloseImportantMessageBox();
    static bool isOpenMessageBox();

    // The overlays block taps at once and are not counted. Around a request, use `whileWaiting` instead.

    static void showWaiting(bool isDelay = true, float delayTime = 1);
    static void hideWaiting();
    static void ShowLoadWaiting(bool isDelay = true, float delayTime = 0.2f);
    static void HideLoadWaiting();
    static bool isWaiting();
    Ref<UIDlgMgr_Waiting> NetWaiting() const { return netWaiting_; }

    /// To be awaited: they end once the picture is on screen, or has turned out to be missing.
    static Routine showLoading(std::string context, std::string forceLoadingImg = {});
    static Routine showLoading1(std::string forceLoadingImg = {});
    static void hideLoading();
    static bool isLoading();

    static void showMessage(std::string_view content, bool translate = true, const Args& args = {});
    static void hideMessage();

    /// The floating message, the four boxes and both overlays; not the loading screen.
    static void hideAll();

    /// A panel that a feature has added through `InterfacePanel`; empty when there is none.
    static Ref<Node> panel(std::string_view templateName);

    /// The panel "UIDlgMgr_TodayActivity", whose component describes "Show" and "Hide".
    static Ref<Node> TodayActivity();
    static void ShowTodayActivity(bool isFunc);
    static void HideTodayActivity();

    /// Activates the panel "UI_WorldBoss_ResetCD".
    static void showResetWorldBossCD();

private:
    void onCreate() override;

    Ref<Node> panels_;
    Ref<FloatingMessage> message_;
    Ref<LoadingScreen> loading_;
    Ref<UIDlgMgr_Waiting> netWaiting_;
    Ref<UIDlgMgr_Waiting> loadWaiting_;
    Ref<UIDlgMgr_MessageBox> mbNormal_;
    Ref<UIDlgMgr_MessageBox> mbNormalWithIgnore_;
    Ref<UIDlgMgr_MessageBox> mbImportant_;
    Ref<UIDlgMgr_MessageBox> mbSystem_;
};

}  // namespace legions
