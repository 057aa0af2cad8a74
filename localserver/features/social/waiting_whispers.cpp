#include "localserver/features/social/waiting_whispers.h"

#include <utility>

#include "protocol/codec/streams.h"

namespace legions::localserver {

void WaitingWhispers::putBack(Kept kept) {
    book_.putBack(std::move(kept));
    // Only a refusal comes here, seldom: the index is made again from what the book holds.
    index();
}

void WaitingWhispers::index() {
    bySender_.clear();
    bytes_ = 0;
    for (const auto& [number, line] : book_.entries()) {
        bySender_[line.msg.sender.id].push_back(number);
        bytes_ += line.bytes;
    }
}

void WaitingWhispers::add(const cs_chat_cast_msg& msg, const WhisperBounds& bounds) {
    const size_t bytes = codec::encode(msg).size();
    if (bytes > bounds.bytes) return;
    const uint64_t number = ++lastNumber_;
    book_.add(number, {msg, bytes});
    bytes_ += bytes;
    std::deque<uint64_t>& talk = bySender_[msg.sender.id];
    talk.push_back(number);
    if (talk.size() > bounds.perTalk) drop(talk.front());
    while (size() > bounds.most || bytes_ > bounds.bytes) dropOldest();
}

std::vector<cs_chat_cast_msg> WaitingWhispers::takeAll() {
    std::vector<cs_chat_cast_msg> all;
    all.reserve(size());
    while (!book_.entries().empty()) {
        const uint64_t number = book_.entries().begin()->first;
        all.push_back(book_.entries().begin()->second.msg);
        drop(number);
    }
    return all;
}

void WaitingWhispers::dropOldest() {
    drop(book_.entries().begin()->first);
}

/// The line is the oldest of its talk: the talk's first, or the first of all, which is its talk's first too.
void WaitingWhispers::drop(uint64_t number) {
    const std::optional<Line> line = book_.take(number);
    if (!line) return;
    const auto talk = bySender_.find(line->msg.sender.id);
    talk->second.pop_front();
    if (talk->second.empty()) bySender_.erase(talk);
    bytes_ -= line->bytes;
}

}  // namespace legions::localserver
