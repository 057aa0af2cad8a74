#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "localserver/world/serial_book.h"
#include "protocol/messages/social.h"

namespace legions::localserver {

/// How much of what others whisper to an away player waits for his next login.
struct WhisperBounds {
    /// Lines of one talk, by its sender.
    size_t perTalk = 1;
    /// Lines of every talk.
    size_t most = 1;
    /// Bytes of the lines as they are sent, so that his login carries them in one message that his client can take.
    size_t bytes = 0;
};

/// The whispers that wait for a player's next login, the oldest first. A request that whispers to him copies none of
/// them for its undo: they are kept in a book that keeps its own way.
class WaitingWhispers {
public:
    /// A line, with what it takes as it is sent.
    struct Line {
        cs_chat_cast_msg msg;
        size_t bytes = 0;
    };
    using Kept = SerialBook<Line>::Kept;

    Kept kept() const { return book_.kept(); }
    void putBack(Kept kept);

    /// Adds the line, then drops the oldest beyond the bounds: of its talk, of all, and of the bytes. A line that
    /// alone passes the bytes is not kept.
    void add(const cs_chat_cast_msg& msg, const WhisperBounds& bounds);
    /// Takes out every line, the oldest first.
    std::vector<cs_chat_cast_msg> takeAll();

    size_t size() const { return book_.entries().size(); }
    /// What the lines take as they are sent, each on its own.
    size_t bytes() const { return bytes_; }

private:
    void dropOldest();
    void drop(uint64_t number);
    void index();

    SerialBook<Line> book_;
    /// The numbers of each sender's lines, the oldest first.
    std::map<uint32_t, std::deque<uint64_t>> bySender_;
    size_t bytes_ = 0;
    uint64_t lastNumber_ = 0;
};

}  // namespace legions::localserver
