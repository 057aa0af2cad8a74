/*
 * Carries the typed account from one login to the next through a preference. showUIDInputField
 * reveals the field and fills it from there, and OnButtonLogin writes the field's text back.
 */
#include "login/title/ui_login_development_panel.h"

#include "core/config/client_build.h"
#include "engine/services/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_Login_DevelopmentPanel);

void UI_Login_DevelopmentPanel::describe(Fields& f) {
    f.field("Revision", revision_);
    f.field("userIDInputField", userIDInputField_);
}

void UI_Login_DevelopmentPanel::onCreate() {
    // The field's parent is switched, not the field alone, so all that lies under that parent
    // stays hidden until showUIDInputField.
    userIDInputField_->node().parent()->setActive(false);
    revision_->setActive(!ClientBuild::isSDKChannel());
    revision_->setText("SVN Revision: " + ClientBuild::svnRevision());
}

const std::string& UI_Login_DevelopmentPanel::getUID() const {
    return userIDInputField_->text();
}

void UI_Login_DevelopmentPanel::OnButtonLogin() const {
    // An empty field leaves the stored account as it was.
    if (!getUID().empty()) Preferences::setString(Login_UID, getUID());
}

void UI_Login_DevelopmentPanel::showUIDInputField() {
    userIDInputField_->node().parent()->setActive(true);
    if (std::string stored = Preferences::getString(Login_UID); !stored.empty())
        userIDInputField_->setText(std::move(stored));
}

}  // namespace legions
