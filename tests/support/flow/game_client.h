#pragma once

#include "support/engine/ui_driver.h"
#include "support/session/client_rig.h"

namespace legions {

/// The client with its interface, played through the driver against a local server of its own.
class GameClient : public ClientRig, public UiDriver {
public:
    /// The server reads the tables of this resource directory, or of the packed content.
    explicit GameClient(const std::filesystem::path& serverResources = {});

    using UiDriver::frameSeconds;

    /// Logs in without the login screen, and steps until the first scene is up with nothing over it.
    /// Seed the player before, through `server.player(account)`.
    void logIn(const std::string& account = "veteran");
    /// Starts as the program does, with a scene and nothing else.
    void launch(const std::string& scene);

    /// Steps until no request is pending, and no scene change, window opening, waiting or loading is under way.
    void settle();
    /// Breaks the connection, confirms the box and waits for the game to be back; the snapshot is then a new one.
    void reconnect();
};

}  // namespace legions
