/*
 * Gives a defeated player a button that opens the UI_Strong window and closes itself on a tap on
 * the shade, with the handlers bound by name in describe.
 */
#include "player/functions/func_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Advice after a defeat, with the way to the ways of growing stronger.
class UI_BattleFailed final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Shade", Shade_);
        f.method("OnOpen", &UI_BattleFailed::OnOpen);
        f.method("ButtonOnClick", &UI_BattleFailed::ButtonOnClick);
        f.method("ShadeOnClick", &UI_BattleFailed::ShadeOnClick);
    }

private:
    void OnOpen() { setActive(true); }

    void ButtonOnClick() {
        // Without a route for the function the player only gets a message, and no window opens.
        if (!FunctionRoute::exists(E_g_function::stronger)) return UIDlgMgr::showMessage("ui_common_function_not_open");
        UIWindowMgr::open("UI_Strong");
    }

    void ShadeOnClick() {
        // close() names no window, so it is called only while this one is on top.
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    Ref<Node> Shade_;
};
LEGIONS_COMPONENT(UI_BattleFailed);

}  // namespace
}  // namespace legions
