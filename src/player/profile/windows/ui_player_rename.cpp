/*
 * Checks a new name for length and content, asks the server to change it, and on success reports
 * it and closes the window.
 */
#include "core/text/string_util.h"
#include "player/identity/profile_operations.h"
#include "player/state/util_behaviour.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/widgets/inputs/ui_input.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// The rename's refusals: "ui_playername" and the code, without a separator.

class UI_PlayerRename final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("input", input_);
        f.method("OnClick", &UI_PlayerRename::OnClick);
    }

private:
    void OnClick() {
        const std::string& name = input_->text();
        if (input_->isBeyond()) return UIDlgMgr::messageBox({}, "ui_failTips_creatPlayer_tooLong");
        // The input's prompt counts as no name. It is compared as translated, since that is the
        // text the player sees.
        if (name.empty() || name == StringUtil::ToLocal("ui_creatPlayer_inputName"))
            return UIDlgMgr::messageBox({}, "ui_failTips_creatPlayer_invalidName");
        // The closure keeps the window for renamed(), which still needs its node when the answer
        // comes.
        Profile::changeName(ps(), name, whileWaiting(onSuccess([self = keep(this)] { self->renamed(); })));
    }

    void renamed() {
        UIDlgMgr::showMessage("ui_playernameok");
        // Another window may have come on top during the wait, and close() is not meant for that
        // one.
        if (UIWindowMgr::isSelfTop(node())) UIWindowMgr::close();
    }

    Ref<UIInput> input_;
};
LEGIONS_COMPONENT(UI_PlayerRename);

}  // namespace
}  // namespace legions
