/*
 * Drives the login scene to each window listed in `windows` and takes pictures on the way. An
 * entry pairs a window's name with a visit that launches the game and taps through to it, mostly
 * by way of the login panel. Role creation and sharing go on past that panel.
 */
#include "core/config/client_settings.h"
#include "flow/flow_hooks.h"
#include "platform/sharing/share_mgr.h"
#include "tests/support/game/gallery.h"
#include "tests/support/game/login_steps.h"

namespace legions {
namespace {

using namespace loginSteps;

// The button's name is captured by value, because the visit runs after this function has returned.
GalleryEntry::Visit fromLoginPanel(const std::string& button) {
    return [button](Gallery& g) {
        g.launch("login");
        reachLoginPanel(g);
        g.tap(button);
    };
}

void titleScreen(Gallery& g) {
    g.launch("login");
    g.waitFor("touchStart");
    g.picture("title");
    reachLoginPanel(g);
    g.picture("panel");
}

void developerPanel(Gallery& g) {
    // The channel is set before the launch, so that the login scene already starts without one.
    ClientSettings::current().channel = cs_channel_type::none;
    g.launch("login");
    reachLoginPanel(g);
}

void roleCreation(Gallery& g) {
    reachRoleCreation(g, "newcomer");
    g.wait(4);
    g.picture("man");
    g.tap("roleIcon(Clone)#3");
    g.tap("Rand");
    g.wait(2);
    g.picture("woman");
}

// `noReminder` is held until the visit ends, covering both previews.
void sharing(Gallery& g) {
    // Today's activities would pop up over the town, and over the previews.
    const auto noReminder = FlowHooks::isTodayHint.fill([] { return true; });
    g.launch("login");
    reachLoginPanel(g);
    pressLogin(g);
    waitForGame(g);
    ShareMgr::inst()->ShowHeroPreview(13048);
    g.picture("hero");
    // The preview stays up, so that the control test taps its own buttons rather than the town's again.
    ShareMgr::inst()->ShowBattlePreview({});
    g.picture("battle");
}

const GalleryEntry windows[] = {
    {"login", titleScreen},
    {"login_developer", developerPanel},
    {"UI_Notice", fromLoginPanel("btnNotice")},
    {"UI_AgeTips", fromLoginPanel("m_Age")},
    {"UI_ServerList",
     [](Gallery& g) {
         fromLoginPanel("targetServer")(g);
         g.tapText("4 - 23");
     }},
    {"UI_Protocol"},
    {"ui_createRole", roleCreation},
    {"ShareMgr", sharing},
};

}  // namespace
}  // namespace legions
