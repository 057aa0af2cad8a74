#include "engine/object/node.h"
#include "player/functions/func_util.h"
#include "town/town_hooks.h"
#include "ui/widgets/toggles/ui_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void openMails() {
    UIWindowMgr::open("UI_Social");
}

const FunctionRoute friendRoute(E_g_function::friend_, "UI_Social");
const FunctionRoute mailRoute(E_g_function::mail, &openMails);
const auto mailButton = TownHooks::openMails.fill(&openMails);

/// The player's mailbox, on a tab of its own; the contacts' tabs join it when there are contacts.
class UI_Social final : public Component {
public:
    void describe(Fields& f) override {
        f.field("ToggleContainer", tabs_);
        f.field("MailPage", mailPage_);
    }

private:
    void onStart() override { tabs_->showTabs({{"ui_social_toggle_mails", mailPage_, {}}}); }

    Ref<UIToggleContainer> tabs_;
    Ref<Node> mailPage_;
};
LEGIONS_COMPONENT(UI_Social);

}  // namespace
}  // namespace legions
