/*
 * Keeps one identity for the whole process behind a mutex; setters write and current() copies
 * under the same lock, so no reader meets a half-replaced string.
 */
#include "core/session/session_identity.h"

#include <mutex>

namespace legions {
namespace {

std::mutex lock;
SessionIdentity identity;

}  // namespace

SessionIdentity SessionIdentity::current() {
    const std::scoped_lock guard(lock);
    return identity;
}

void SessionIdentity::setServer(uint16_t id, std::string address, std::string port) {
    const std::scoped_lock guard(lock);
    // All three change under one lock, so a copy never pairs one server's id with another's
    // address.
    identity.serverID = id;
    identity.serverAddr = std::move(address);
    identity.serverPort = std::move(port);
}

void SessionIdentity::setPlayerId(uint32_t id) {
    const std::scoped_lock guard(lock);
    identity.playerId = id;
}

void SessionIdentity::setManagerExists(bool exists) {
    const std::scoped_lock guard(lock);
    identity.managerExists = exists;
}

}  // namespace legions
