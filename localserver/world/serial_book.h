#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/failure.h"

namespace legions::localserver {

/// Entries under numbers that only grow, which a feature's data keeps its own way for a request's undo: however many
/// it holds, a request copies none of them. What the request adds lies above the highest number before it, and what it
/// takes out is noted aside while it is open; a refusal drops the ones and puts back the others. One request at a time
/// is open on a book, as the server answers one at a time: a note asked for while another stands is refused.
template <class Value>
class SerialBook {
public:
    using Taken = std::vector<std::pair<uint64_t, Value>>;
    struct Kept {
        uint64_t highest = 0;
        std::shared_ptr<Taken> taken;
    };

    /// Notes what the request takes out from here on, until its transaction ends and drops the note.
    Kept kept() const {
        if (!taken_.expired()) fail("a request's note of a book is asked for while another's stands");
        Kept kept{.highest = byNumber_.empty() ? 0 : byNumber_.rbegin()->first, .taken = std::make_shared<Taken>()};
        taken_ = kept.taken;
        return kept;
    }
    void putBack(Kept kept) {
        byNumber_.erase(byNumber_.upper_bound(kept.highest), byNumber_.end());
        // What the request added and took out again was not there before it.
        for (auto& [number, value] : *kept.taken)
            if (number <= kept.highest) byNumber_.insert_or_assign(number, std::move(value));
    }

    /// Adds the entry under a number above every one that the book has held.
    void add(uint64_t number, Value value) { byNumber_.emplace_hint(byNumber_.end(), number, std::move(value)); }

    /// Takes the entry out, noted for the request's refusal; none where there is no such entry.
    std::optional<Value> take(uint64_t number) {
        auto node = byNumber_.extract(number);
        if (node.empty()) return std::nullopt;
        if (const std::shared_ptr<Taken> taken = taken_.lock()) taken->emplace_back(number, node.mapped());
        return std::move(node.mapped());
    }

    /// Forgets an entry taken out by the request, whatever its answer: a refusal does not put it back.
    void dropForGood(uint64_t number) {
        if (const std::shared_ptr<Taken> taken = taken_.lock())
            std::erase_if(*taken, [number](const auto& one) { return one.first == number; });
    }

    /// In the order of their numbers, the oldest first.
    const std::map<uint64_t, Value>& entries() const { return byNumber_; }

private:
    std::map<uint64_t, Value> byNumber_;
    /// What the request on has taken out: none outside one.
    mutable std::weak_ptr<Taken> taken_;
};

}  // namespace legions::localserver
