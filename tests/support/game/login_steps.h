#pragma once

#include "tests/support/game/journey.h"

/// A player's way through the login scene and into role creation.
namespace legions::loginSteps {

/// Waits for the title screen, and taps it once it takes taps.
void touchToStart(GameClient& client);
/// From a login scene that is starting to its panel, with the notices closed.
void reachLoginPanel(GameClient& client);
/// Accepts the agreement if need be, and presses the login button.
void pressLogin(GameClient& client);
/// Waits until the login scene has handed over and the game has come to rest.
void waitForGame(GameClient& client);
/// Logs a new account in, and goes to the window of role creation past the first battle.
void reachRoleCreation(GameClient& client, const std::string& account);

}  // namespace legions::loginSteps
