#pragma once

#include <cstdint>
#include <string>

namespace legions {

/// The server and player of the latest login. Error reports read it on any thread, so it is handed out as a copy.
struct SessionIdentity {
    uint16_t serverID = 0;
    std::string serverAddr;
    std::string serverPort;
    uint32_t playerId = 0;
    bool managerExists = false;

    static SessionIdentity current();
    static void setServer(uint16_t id, std::string address, std::string port);
    static void setPlayerId(uint32_t id);
    static void setManagerExists(bool exists);
};

}  // namespace legions
