#include "localserver/world/transaction.h"

#include <algorithm>
#include <atomic>

#include "localserver/world/player.h"
#include "localserver/world/world.h"

namespace legions::localserver {

struct KeptState {
    Player* player;
    cs_player_state state;
};

struct KeptWorld {
    World* world;
    World::Kept kept;
};

namespace {

/// Serials are never reused, so that a slot kept by an earlier transaction is kept again by the next.
uint64_t nextSerial() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

}  // namespace

thread_local Transaction* Transaction::current_ = nullptr;

Transaction::Transaction(Player& player) {
    if (current_) {
        current_->keep(player);
        return;
    }
    owns_ = true;
    serial_ = nextSerial();
    current_ = this;
    // Few bytes, kept whole at once: a draw or a guid may be taken anywhere in a handler.
    world_ = std::make_unique<KeptWorld>(KeptWorld{&player.world(), player.world().kept()});
    keep(player);
}

Transaction::~Transaction() {
    if (!owns_) return;
    current_ = nullptr;
    if (!committed_) rollBack();
}

void Transaction::commit() {
    if (!owns_ || committed_) return;
    committed_ = true;
    current_ = nullptr;
    world_.reset();
    states_.clear();
    data_.clear();
    for (const std::function<void()>& action : std::exchange(held_, {})) action();
}

void Transaction::keep(Player& player) {
    if (!owns_) return current_->keep(player);
    const auto kept = [&player](const auto& one) { return one->player == &player; };
    if (std::ranges::none_of(states_, kept))
        states_.push_back(std::make_unique<KeptState>(KeptState{&player, player.state}));
}

void Transaction::rollBack() {
    world_->world->putBack(world_->kept);
    // By copy, as the data below.
    for (auto& one : states_) one->player->state = one->state;
    // The latest first, though each slot is kept once.
    for (auto one = data_.rbegin(); one != data_.rend(); ++one) one->restore(one->live.get(), one->kept.get());
    held_.clear();
}

}  // namespace legions::localserver
