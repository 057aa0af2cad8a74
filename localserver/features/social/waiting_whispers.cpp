/*
 * Keeps lines in a book by rising number and indexes those numbers by receiver and sender, with
 * byte totals for each receiver and for all. Adding indexes a line, then trims through drop, which
 * takes it out of the book and the indexes together; taking a player's lines goes the same way.
 * Putting back an earlier book rebuilds the indexes, while the last number stays, so later lines
 * still get higher ones.
 */
#include "localserver/features/social/waiting_whispers.h"

#include <algorithm>
#include <utility>

#include "protocol/codec/streams.h"

namespace legions::localserver {

void WaitingWhispers::putBack(Kept kept) {
    book_.putBack(std::move(kept));
    // Only a refusal comes here, seldom: the indexes are made again from what the book holds.
    reindex();
}

void WaitingWhispers::reindex() {
    queues_.clear();
    byBytes_.clear();
    bytes_ = 0;
    for (const auto& [number, line] : book_.entries()) index(number, line);
}

void WaitingWhispers::index(uint64_t number, const Line& line) {
    Queue& queue = queues_[line.to];
    queue.talks[line.msg.sender.id].push_back(number);
    const size_t before = queue.bytes;
    queue.bytes += line.bytes;
    bytes_ += line.bytes;
    resize(line.to, before, queue.bytes);
}

// The old total must be exactly the one stored, or its entry stays behind. Zero is never stored: 0
// to 40 adds an entry, 40 to 100 replaces it, 100 to 0 removes it.
void WaitingWhispers::resize(uint32_t to, size_t before, size_t after) {
    if (before != 0) byBytes_.erase({before, to});
    if (after != 0) byBytes_.emplace(after, to);
}

void WaitingWhispers::add(uint32_t to, const cs_chat_cast_msg& msg, const WhisperBounds& bounds) {
    const size_t bytes = codec::encode(msg).size();
    // Since the new line fits alone, the trimming to his bytes ends before his queue is empty and
    // erased, so the reference to it holds.
    if (bytes > bounds.bytes) return;
    const uint64_t number = ++lastNumber_;
    Line line{.msg = msg, .to = to, .bytes = bytes};
    // Indexed first, because the move into the book empties the line.
    index(number, line);
    book_.add(number, std::move(line));
    // The line just added is the latest of its talk, and its talk the latest of his: it goes last, if at all.
    const Queue& queue = queues_.at(to);
    if (const std::deque<uint64_t>& talk = queue.talks.at(msg.sender.id); talk.size() > bounds.perTalk)
        drop(talk.front());
    if (queue.talks.size() > bounds.talks) {
        // A copy, since each drop pops from the talk and the last one erases it.
        const std::deque<uint64_t> stalest = queue.talks.at(stalestTalkOf(queue));
        for (const uint64_t one : stalest) drop(one);
    }
    while (queue.bytes > bounds.bytes) drop(oldestOf(queue));
    while (bytes_ > bounds.allBytes) drop(oldestOf(queues_.at(byBytes_.rbegin()->second)));
}

std::vector<cs_chat_cast_msg> WaitingWhispers::takeAll(uint32_t to) {
    const auto queue = queues_.find(to);
    if (queue == queues_.end()) return {};
    std::vector<uint64_t> numbers;
    for (const auto& [sender, talk] : queue->second.talks) numbers.insert(numbers.end(), talk.begin(), talk.end());
    // Talks holding 1, 4 and 2, 3 come out as 1, 2, 3, 4.
    std::ranges::sort(numbers);
    std::vector<cs_chat_cast_msg> all;
    all.reserve(numbers.size());
    // In the order of the book, each line is the oldest of its talk when its turn comes.
    for (const uint64_t number : numbers) all.push_back(std::move(drop(number)->msg));
    return all;
}

size_t WaitingWhispers::size(uint32_t to) const {
    const auto queue = queues_.find(to);
    if (queue == queues_.end()) return 0;
    size_t lines = 0;
    for (const auto& [sender, talk] : queue->second.talks) lines += talk.size();
    return lines;
}

size_t WaitingWhispers::bytes(uint32_t to) const {
    const auto queue = queues_.find(to);
    return queue == queues_.end() ? 0 : queue->second.bytes;
}

uint64_t WaitingWhispers::oldestOf(const Queue& queue) const {
    uint64_t oldest = UINT64_MAX;
    for (const auto& [sender, talk] : queue.talks) oldest = std::min(oldest, talk.front());
    return oldest;
}

// The queue must hold a talk. Of talks 1, 9 and 4, 5 the second is stalest, though the first has
// the oldest line.
uint32_t WaitingWhispers::stalestTalkOf(const Queue& queue) const {
    const auto stalest = std::ranges::min_element(
        queue.talks, [](const auto& one, const auto& other) { return one.second.back() < other.second.back(); });
    return stalest->first;
}

std::optional<WaitingWhispers::Line> WaitingWhispers::drop(uint64_t number) {
    std::optional<Line> line = book_.take(number);
    if (!line) return line;
    const auto queue = queues_.find(line->to);
    const auto talk = queue->second.talks.find(line->msg.sender.id);
    // Pops by position, not by number, so any other line than the front would leave the index
    // wrong.
    talk->second.pop_front();
    if (talk->second.empty()) queue->second.talks.erase(talk);
    const size_t before = queue->second.bytes;
    queue->second.bytes -= line->bytes;
    bytes_ -= line->bytes;
    resize(line->to, before, queue->second.bytes);
    if (queue->second.talks.empty()) queues_.erase(queue);
    return line;
}

}  // namespace legions::localserver
