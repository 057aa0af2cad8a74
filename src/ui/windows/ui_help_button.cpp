/*
 * Opens the `UI_Rule` window with a help text when its button is clicked. The text comes from the
 * button's own template fields, or from a dialog's, which the dialog's component hands over
 * through `Init` at creation.
 */
#include "ui/windows/ui_help_button.h"

#include "engine/ui/controls/control.h"
#include "ui/popups/ui_rule.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// Shows a dialog's help button when the template gives the dialog a help text.
class UI_HalfScreenWindowHelpButton final : public Component {
public:
    void describe(Fields& f) override {
        f.optional("HelpButton", helpButton_);
        help_.describeIn(f);
    }

private:
    void onCreate() override {
        // A title alone is not enough: without content the button is left as the template has it.
        if (!helpButton_ || help_.content.empty()) return;
        helpButton_->Init(help_);
        helpButton_->setActive(true);
    }

    Ref<UI_HelpButton> helpButton_;
    HelpText help_;
};

LEGIONS_COMPONENT(UI_HalfScreenWindowHelpButton);

}  // namespace

LEGIONS_COMPONENT(UI_HelpButton);

void HelpText::describeIn(Fields& f) {
    // Both components describe their text through here, so the same four names serve in either
    // template.
    f.field("helpTitle", title);
    f.field("helpContent", content);
    f.field("helpContenTranslate", translate);
    f.field("helpNeedParseStr", needsParsing);
}

void UI_HelpButton::describe(Fields& f) {
    f.needs<Button>();
    help_.describeIn(f);
}

void UI_HelpButton::onCreate() {
    node().get<Button>().onClick.subscribe(this, &UI_HelpButton::OnButtonClick);
}

void UI_HelpButton::OnButtonClick() {
    // The text is read at each click, not when the handler is subscribed.
    UIWindowMgr::open("UI_Rule", Ruledata(help_.title, help_.content, help_.translate, help_.needsParsing));
}

}  // namespace legions
