/*
 * Shows the general windows that belong to no single feature: rules, an explanation, message boxes
 * and the loading screen.
 */
#include "support/game/gallery.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/popups/ui_explain.h"
#include "ui/popups/ui_rule.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

// Shared by the rules window and the explanation, so a change here alters the pictures of both.
constexpr const char* kRules =
    "1. Each legion holds one place on the field, and fights by itself.\n"
    "2. Rage builds up in battle. When it is full, tap the hero to unleash a skill, and drag to aim it.\n"
    "3. The side whose last legion falls has lost.";

void showRules(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_Rule", Ruledata("ui_help_title", kRules, false));
}

void showExplanation(Gallery& gallery) {
    gallery.logIn();
    gallery.open("UI_Explain", ExplainData("Formations", kRules));
}

void showBoxes(Gallery& gallery) {
    gallery.logIn();
    UIDlgMgr::messageBox({}, "ui_failTips_disconnect");
    gallery.picture();
    // Closes the first box, so that the next picture shows the second box and the tip without it.
    gallery.tapText("OK");
    UITools::TryCostByDiamondReal({}, DlgTypeWithIgnore::climb_diamondReal, E_g_res_type::diamond, 50);
    UITools::FailTips("Diamonds");
    gallery.picture("ignorable");
}

void showLoading(Gallery& gallery) {
    gallery.logIn();
    GameMgr::inst()->start(UIDlgMgr::showLoading("gallery", "loading5"));
    UIDlgMgr::showWaiting(false);
    gallery.wait(1);
    gallery.picture();
    // Ends the waiting begun above, as the same client may be visited again at another size.
    UIDlgMgr::hideWaiting();
}

const GalleryEntry windows[] = {
    {"UI_Rule", showRules},
    {"UI_Explain", showExplanation},
    {"UI_MessageBox", showBoxes},
    {"Canvas_Init", showLoading},
};

}  // namespace
}  // namespace legions
