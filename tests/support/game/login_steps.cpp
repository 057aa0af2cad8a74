/*
 * Drives a GameClient by the names of its controls through the login scene, and into role
 * creation. touchToStart, reachLoginPanel, pressLogin and waitForGame are steps of the way by
 * taps, while reachRoleCreation opens the session itself and taps only from the first battle on.
 */
#include "tests/support/game/login_steps.h"

#include "core/session/session.h"
#include "flow/game_flow.h"
#include "login/title/ui_login.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions::loginSteps {

void touchToStart(GameClient& client) {
    client.waitFor("touchStart");
    client.tap("TouchStartDesc");
}

void reachLoginPanel(GameClient& client) {
    touchToStart(client);
    client.waitFor("loginUI");
    if (client.isShown("notice")) client.tap("notice/close");
}

void pressLogin(GameClient& client) {
    if (!client.isShown("m_ProtocolCheck")) client.tap("Agree");
    client.tap("Login");
}

void waitForGame(GameClient& client) {
    // The scene counts as gone once UI_Login has no instance, and only then is the screen left to
    // settle.
    client.waitUntil([] { return !UI_Login::inst(); }, "the login scene to go");
    client.settle();
}

void reachRoleCreation(GameClient& client, const std::string& account) {
    client.startManager();
    UIDlgMgr::createInstance();
    client.openSession(account);
    GameMgr::inst()->start(GameMgr::inst()->session().doStartNetwork());
    GameMgr::inst()->isSkipFirstStory = true;
    GameFlow::inst().enterCreateRole();
    client.tap("ClickToSkip");
    client.tap("m_BtnClose");
    client.waitFor("m_CreatPlayer");
    client.settle();
}

}  // namespace legions::loginSteps
