#include "localserver/world/player.h"

#include "localserver/world/transaction.h"
#include "localserver/world/world.h"

namespace legions::localserver {

Player::Player(World& world, std::string account, uint32_t id) : world_(world), account_(std::move(account)) {
    state.player_id = id;
}

uint32_t Player::now() const {
    return world_.now();
}

cs_timer Player::timer(uint32_t seconds) const {
    cs_timer timer;
    timer.ts = now();
    timer.dur = seconds;
    return timer;
}

uint64_t Player::newGuid() {
    return world_.newGuid();
}

void Player::send(const Bytes& message) const {
    // A request's pushes wait for its answer, so that a refused one tells the client of nothing.
    if (Transaction* transaction = Transaction::open()) return transaction->hold([this, message] { send(message); });
    if (outbox_) outbox_(message);
}

void Player::after(double seconds, std::function<void(Player&)> action) {
    world_.after(seconds, [this, action = std::move(action)] { action(*this); });
}

}  // namespace legions::localserver
