#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "localserver/world/serial_book.h"
#include "protocol/messages/social.h"

namespace legions::localserver {

/// How much of what others whisper to away players waits for their next login.
struct WhisperBounds {
    /// Lines of one talk, by its sender; at least one.
    size_t perTalk = 1;
    /// Talks of one player, the latest: those whose last lines came last; at least one.
    size_t talks = 1;
    /// Bytes of one player's lines as they are sent, so that his login carries them in one message that his client
    /// can take.
    size_t bytes = 0;
    /// Bytes of every player's lines together, so that free accounts cannot fill the server's memory.
    size_t allBytes = 0;
};

/// The whispers that wait for away players, the oldest first, kept by the world for all of them so that they are
/// bounded together as well as for each. A request that whispers copies none of them for its undo: they are kept in
/// a book that keeps its own way.
class WaitingWhispers {
public:
    /// A line, with whom it waits for and what it takes as it is sent.
    struct Line {
        cs_chat_cast_msg msg;
        uint32_t to = 0;
        size_t bytes = 0;
    };
    using Kept = SerialBook<Line>::Kept;

    Kept kept() const { return book_.kept(); }
    void putBack(Kept kept);

    /// Adds the line for the player, then drops beyond the bounds: the oldest lines of its talk, the talk whose last
    /// line is the oldest of his, his oldest lines beyond his bytes, and, beyond the bytes of all, the oldest lines of
    /// whoever has the most waiting. A line that alone passes his bytes is not kept.
    void add(uint32_t to, const cs_chat_cast_msg& msg, const WhisperBounds& bounds);
    /// Takes out every line that waits for the player, the oldest first.
    std::vector<cs_chat_cast_msg> takeAll(uint32_t to);
    /// The lines that wait for the player.
    size_t size(uint32_t to) const;
    /// What the lines that wait for the player take as they are sent, each on its own.
    size_t bytes(uint32_t to) const;
    /// What every line takes as it is sent, each on its own.
    size_t bytes() const { return bytes_; }

private:
    /// What waits for one player: the numbers of each sender's lines, the oldest first.
    struct Queue {
        std::map<uint32_t, std::deque<uint64_t>> talks;
        size_t bytes = 0;
    };

    void index(uint64_t number, const Line& line);
    void reindex();
    /// The player's oldest line, the first of one of his talks.
    uint64_t oldestOf(const Queue& queue) const;
    /// The talk of the player's whose last line is the oldest.
    uint32_t stalestTalkOf(const Queue& queue) const;
    /// Takes out a line that is the oldest of its talk.
    std::optional<Line> drop(uint64_t number);
    void resize(uint32_t to, size_t before, size_t after);

    SerialBook<Line> book_;
    std::map<uint32_t, Queue> queues_;
    /// The players for whom lines wait, by their bytes: the fullest last.
    std::set<std::pair<size_t, uint32_t>> byBytes_;
    size_t bytes_ = 0;
    uint64_t lastNumber_ = 0;
};

}  // namespace legions::localserver
