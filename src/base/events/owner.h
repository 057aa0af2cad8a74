#pragma once

#include <memory>
#include <vector>

namespace legions {

/// What is left to know of an owner when it may be gone.
struct LifeRecord {
    enum class State : unsigned char { Alive, Ended, Freed };

    State state = State::Alive;
    int keepers = 0;  ///< Handles that hold an ended engine object's memory.
};

using Life = std::shared_ptr<LifeRecord>;

/// Something that an owner stops when it ends.
class Owned {
public:
    virtual ~Owned() = default;
    virtual void cancel() = 0;
};

/// That to which subscriptions, routines and tweens belong; they end with it. Components are owners. A model class
/// derives from it, or holds one for each group of subscriptions that it wants to end together.
class Owner {
public:
    Owner();
    virtual ~Owner();

    /// A copy is another owner, and owns nothing.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }

    const Life& life() const { return life_; }
    bool alive() const { return life_->state == LifeRecord::State::Alive; }

    /// Cancels all that is owned now; the owner can take on more.
    void cancelOwned();

    /// An owner that has ended cancels it at once.
    void own(const std::shared_ptr<Owned>& owned) const;

protected:
    void endLife();

private:
    Life life_;
    mutable std::vector<std::weak_ptr<Owned>> owned_;
};

}  // namespace legions
