#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/game_mgr.h"
#include "flow/game_flow.h"
#include "platform/sdk/desktop_platform.h"
#include "player/player_targets.h"
#include "support/base/expected_error.h"
#include "support/flow/game_client.h"
#include "town/world_map/world_map.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

/// The fixture of a journey: the whole client against the local server.
///
///     TEST_F(MailJourney, ClaimsAnAttachment) {
///         server.player().state.money = 0;
///         logIn();
///         open("UI_Mail");
///         tap("Claim");
///         waitForText("500");
///     }
class Journey : public testing::Test, public GameClient {
public:
    /// The login window signs in as `logIn` does, and as `make run` starts the game; also after the engine's reset.
    Journey() { signInAsTheVeteran(); }
    void launch(const std::string& scene) {
        signInAsTheVeteran();
        GameClient::launch(scene);
    }

    static PlayerState& player() { return GameMgr::playerState(); }

    /// Opens a window as the game would, and waits until it has settled.
    void open(const std::string& window, OpenRecord data = nullptr) {
        UIWindowMgr::open(window, std::move(data));
        settle();
    }

    /// Taps the close button of the frontmost window.
    void closeWindow() {
        tap(kCloseButtonName);
        settle();
    }

    /// Renames the role as the player does, from his head on the main screen to the profile's rename, which takes a
    /// name card (the veteran holds two); back on the main screen after.
    void renameTheRole(const std::string& name) {
        tap("UI_PlayerInfo/" + forceGuide::getName_PlayerHeadBtn());
        waitFor("UI_PlayerRole");
        settle();
        tap("ChangeName");
        waitFor("UI_PlayerRename");
        settle();
        type("UI_PlayerRename/input", name);
        tap("UI_PlayerRename/confirm");
        waitUntil([&] { return textOf("UI_PlayerRole/Name") == name; }, "the new name");
        closeWindow();
        waitUntilGone("UI_PlayerRole");
    }

    /// From the town by the world map's button, or there already.
    void goToTheWorldMap() {
        if (!WorldMap::inst()) tap(forceGuide::getName_MainButton_Button(E_g_function::worldMap));
        waitUntil([] { return static_cast<bool>(WorldMap::inst()); }, "the world map");
        settle();
    }

    /// A mode's window, by the mode's button on the world map.
    void openFromTheWorldMap(E_g_function mode, const std::string& window) {
        goToTheWorldMap();
        tap(forceGuide::getName_MainButton_Button(mode));
        waitFor(window);
        settle();
    }

    /// Waits for the rewards shown and taps them away; a rare hero has a page of its own before the list.
    void dismissLoot() {
        waitFor("UI_Loot");
        for (int page = 0; page < 3 && isShown("UI_Loot"); ++page) {
            tap(forceGuide::getName_Loot_OKBtn());
            wait(2);
        }
        waitUntilGone("UI_Loot");
        settle();
    }

    /// Does what sends `request`, whose answer never comes: the waiting screen stays until the connection is lost, and
    /// is down once the loss is told.
    void loseTheAnswer(cs_request_type request, const std::function<void()>& send) {
        server.dropNext(request);
        send();
        wait(2);
        ASSERT_TRUE(UIDlgMgr::isWaiting());
        server.disconnect();
        waitForText("connection to the server was lost");
        EXPECT_FALSE(UIDlgMgr::isWaiting());
    }

    /// Confirms that the connection was lost, and waits until it is back.
    void reconnectByTheBox() {
        waitForText("connection to the server was lost");
        tapText("OK");
        waitUntil([] { return !GameFlow::inst().isReconnecting(); }, "the reconnection");
        settle();
    }

    /// Taps what sends a request whose answer never comes: the waiting screen stays until the connection is lost, and
    /// is down through the reconnection.
    void tapWithTheAnswerLost(const std::string& target, cs_request_type request) {
        loseTheAnswer(request, [&] { tap(target); });
        if (HasFatalFailure()) return;
        reconnectByTheBox();
        EXPECT_FALSE(UIDlgMgr::isWaiting());
    }

private:
    static void signInAsTheVeteran() { DesktopPlatform::current().account = "veteran"; }
};

}  // namespace legions
