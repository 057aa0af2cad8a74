#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace legions::localserver {

class Player;
struct KeptState;
struct KeptWorld;

/// A feature's data that is kept its own way, as one that holds what cannot be copied or must stay where it is:
/// `kept()` gives what a refusal needs, and `putBack` puts it back into the live data.
template <class T>
concept KeepsItsOwnWay = requires(const T& data, T& live, typename T::Kept kept) {
    { data.kept() } -> std::same_as<typename T::Kept>;
    live.putBack(std::move(kept));
};

/// One request's changes, kept undoable until it is answered, so that a refused request changes nothing.
///
/// While it is open on a thread, what the request reaches is kept aside as it was at its first touch: the state of
/// the player who asks, that of every player whom the world finds for it by id or account, and each feature's data
/// (`FeatureData::data`) of a player or of the world; and, from its opening, the world's shared draws and its last
/// guid, which any request may move. What it sends and schedules waits: the pushes, and the actions of `World::after`,
/// `every` and `at`. `commit` drops what was kept and lets the pushes and the actions go, in their order; a transaction
/// that ends without a commit puts back all that was kept and drops what waited.
///
/// A copy is made only of what the request reaches, once: the asking player's state, and the data of the features
/// that it reads. A transaction opened while another is open on the thread joins the outer one.
class Transaction {
public:
    /// Puts the kept copy back into the live object; both are of the type that `FeatureData` made.
    using Restore = void (*)(void* live, void* kept);

    /// Opens it for `player`, whose state it keeps at once.
    explicit Transaction(Player& player);
    /// Rolls back unless committed.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// The transaction open on this thread, if any.
    static Transaction* open() { return current_; }

    /// Keeps what is done so far, and sends and schedules what waited, with no transaction open.
    void commit();

    /// Keeps the player's state as it is now, unless it is kept already.
    void keep(Player& player);
    /// Keeps a copy of one feature's data, unless it is kept already (`keptIn` holds the serial of the transaction
    /// that last kept it).
    template <class T>
    void keep(const std::shared_ptr<void>& live, uint64_t& keptIn) {
        if (keptIn == serial_) return;
        keptIn = serial_;
        const T& value = *static_cast<const T*>(live.get());
        if constexpr (KeepsItsOwnWay<T>) {
            using Kept = typename T::Kept;
            data_.push_back({live, std::make_shared<Kept>(value.kept()), [](void* to, void* from) {
                                 static_cast<T*>(to)->putBack(std::move(*static_cast<Kept*>(from)));
                             }});
        } else {
            // Assigned by copy, so that a container that kept its size keeps its elements where they were, for
            // whoever holds one of them.
            data_.push_back({live, std::make_shared<T>(value),
                             [](void* to, void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }});
        }
    }
    /// Runs the action at the commit, and never when the request is refused.
    void hold(std::function<void()> action) { held_.push_back(std::move(action)); }

private:
    struct KeptData {
        std::shared_ptr<void> live;
        std::shared_ptr<void> kept;
        Restore restore;
    };

    void rollBack();

    static thread_local Transaction* current_;

    /// Whether this one opened the thread's transaction, rather than joining an outer one.
    bool owns_ = false;
    bool committed_ = false;
    uint64_t serial_ = 0;
    std::unique_ptr<KeptWorld> world_;
    std::vector<std::unique_ptr<KeptState>> states_;
    std::vector<KeptData> data_;
    std::vector<std::function<void()>> held_;
};

}  // namespace legions::localserver
