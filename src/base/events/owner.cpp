/*
 * Ties the things an owner has taken on to its life. The owner holds them weakly, so it cancels
 * those that still exist and keeps none alive.
 */
#include "base/events/owner.h"

#include <utility>

namespace legions {

Owner::Owner() : life_(std::make_shared<LifeRecord>()) {}

Owner::~Owner() {
    // The state changes before the cancelling, so that anything offered to `own` meanwhile is
    // refused.
    life_->state = LifeRecord::State::Freed;
    cancelOwned();
}

void Owner::cancelOwned() {
    for (const auto& entry : std::exchange(owned_, {})) {
        if (const auto owned = entry.lock()) owned->cancel();
    }
}

void Owner::own(const std::shared_ptr<Owned>& owned) const {
    if (!alive()) return owned->cancel();
    // Expired entries are swept only when the vector would have to grow.
    if (owned_.size() == owned_.capacity()) std::erase_if(owned_, [](const auto& entry) { return entry.expired(); });
    owned_.push_back(owned);
}

void Owner::endLife() {
    life_->state = LifeRecord::State::Ended;
    cancelOwned();
}

}  // namespace legions
