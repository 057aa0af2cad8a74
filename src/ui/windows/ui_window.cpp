/*
 * Sets up windows from the settings in their templates and turns a tap on a close button or a
 * backdrop into a request to the window manager. A full-screen window fills in its title and help
 * button when it is created. A half-screen window colours its backdrop and, if taps beside it are
 * to close it, puts the click-to-close component there. That component uses one path for windows
 * opened by a scene event and another for those on the stack.
 */
#include "ui/windows/ui_window.h"

#include "core/text/display_names.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr Color ShadowColor = Color::fromBytes(0, 0, 0, 150);

}  // namespace

LEGIONS_COMPONENT(UI_FullScreenWindow);
LEGIONS_COMPONENT(UI_HalfScreenWindow);
LEGIONS_COMPONENT(UIClickToCloseWindow);

void UI_FullScreenWindow::describe(Fields& f) {
    f.optional("Title", title_);
    f.optional("Help", helpButton_);
    f.optional("Background", background_);
    f.field("FuncId", funcId_);
    f.field("isHideBg", isHideBg_);
    help_.describeIn(f);
}

void UI_FullScreenWindow::onCreate() {
    if (isHideBg_ && background_) background_->setActive(false);
    SetTitle(funcId_);
    // The button shows only if the template gives help content, but it receives the help record
    // either way.
    ShowHelpBtn(!help_.content.empty());
}

void UI_FullScreenWindow::SetTitle(E_g_function function) {
    if (function != E_g_function{}) SetTitle(StringUtil::FuncName(function), true);
}

void UI_FullScreenWindow::SetTitle(const std::string& text, bool translate) {
    if (!title_) return;
    title_->setTranslate(translate);
    title_->setText(text);
}

void UI_FullScreenWindow::InitHelpButton(bool show, HelpText help) {
    if (!helpButton_) return;
    helpButton_->Init(std::move(help));
    helpButton_->setActive(show);
}

void UI_HalfScreenWindow::describe(Fields& f) {
    f.optional("Backdrop", backdrop_);
    f.field("showShadow", showShadow_);
    f.field("ClickEmptyClose", clickEmptyClose_);
}

void UI_HalfScreenWindow::onCreate() {
    if (!backdrop_ && !showShadow_ && !clickEmptyClose_) return;
    Node& backdrop = backdrop_ ? *backdrop_ : node();
    Graphic& shade = backdrop.find<Graphic>() ? backdrop.get<Graphic>() : backdrop.add<Image>();
    // Without the shadow the backdrop still takes the taps that close the window.
    shade.setColor(showShadow_ ? ShadowColor : Color::fromBytes(0, 0, 0, 0));
    // onStart reads this flag, so it has to be set before that runs; otherwise the backdrop would
    // take the close button's name.
    if (clickEmptyClose_) backdrop.getOrAdd<UIClickToCloseWindow>().isBackdrop_ = true;
}

void UIClickToCloseWindow::onStart() {
    if (isBackdrop_) return;
    node().setName(kCloseButtonName);
    TapArea::ensure(node());
}

void UIClickToCloseWindow::onTap(const PointerEvent& event) {
    // Taps on the content of a window that is its own backdrop arrive here too.
    if (isBackdrop_ && event.hit && event.hit != &node()) return;
    // A close button whose control is disabled swallows the tap and leaves the window open.
    if (const Ref<Control> control = node().find<Control>(); control && !control->isInteractable()) return;
    const Ref<UIWindow> window = node().findUp<UIWindow>();
    if (window && window->IsSceneEventOpen) return UIWindowMgr::close_sceneEventWindow();
    UIWindowMgr::closeWithCustom();
}

}  // namespace legions
