#pragma once

#include "core/http/http_transfer.h"
#include "core/http/json_members.h"

namespace legions {

/// The members of the entry server's reply. Empty, after a warning, when the request failed or its reply is no JSON
/// object.
JsonMembers membersOf(const HttpTransfer& transfer);

/// Sends the player to where a newer client is to be had, and ends the program.
void leaveForNewClient(const std::string& address);

}  // namespace legions
