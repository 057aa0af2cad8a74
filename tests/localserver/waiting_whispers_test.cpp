// What waits for an away player of what others whisper: the latest lines of each talk and of all, within the bytes
// that his login can carry, and a request's refusal puts it back as it was without a copy of it.
#include "localserver/features/social/waiting_whispers.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "localserver/world/transaction.h"
#include "protocol/codec/streams.h"
#include "support/server/test_server.h"

namespace legions::localserver {
namespace {

cs_chat_cast_msg lineOf(uint32_t sender, const std::string& content) {
    return {.msg = {.msg_type = cs_chat_msg_type::text, .content = content}, .sender = {.id = sender}};
}

/// Who said each line that waits, and what, the oldest first; taken out.
std::vector<std::string> said(WaitingWhispers& waiting) {
    std::vector<std::string> lines;
    for (const cs_chat_cast_msg& msg : waiting.takeAll())
        lines.push_back(std::to_string(msg.sender.id) + ":" + msg.msg.content);
    return lines;
}

const size_t kLineBytes = codec::encode(lineOf(1, "aaaa")).size();

struct BoundCase {
    const char* name;
    WhisperBounds bounds;
    /// Lines said in turn by senders 1 and 2, each of four letters.
    std::vector<uint32_t> senders;
    std::vector<std::string> waits;
};

TEST(WaitingWhispers, KeepTheLatestLinesWithinEachBound) {
    const std::vector<BoundCase> cases = {
        {"a talk keeps its latest lines",
         {.perTalk = 2, .most = 9, .bytes = 1 << 20},
         {1, 2, 1, 1},
         {"2:bbbb", "1:cccc", "1:dddd"}},
        {"all talks keep their latest lines",
         {.perTalk = 9, .most = 2, .bytes = 1 << 20},
         {1, 2, 1},
         {"2:bbbb", "1:cccc"}},
        {"the bytes keep the latest lines",
         {.perTalk = 9, .most = 9, .bytes = 2 * kLineBytes + 1},
         {1, 2, 2},
         {"2:bbbb", "2:cccc"}},
        {"a line past the bytes alone waits not", {.perTalk = 9, .most = 9, .bytes = kLineBytes - 1}, {1, 2}, {}},
    };
    for (const BoundCase& one : cases) {
        WaitingWhispers waiting;
        char letter = 'a';
        for (const uint32_t sender : one.senders) {
            waiting.add(lineOf(sender, std::string(4, letter++)), one.bounds);
            EXPECT_LE(waiting.bytes(), one.bounds.bytes) << one.name;
        }
        EXPECT_EQ(waiting.bytes(), one.waits.size() * kLineBytes) << one.name;
        EXPECT_EQ(said(waiting), one.waits) << one.name;
        EXPECT_EQ(waiting.bytes(), 0u) << one.name;
    }
}

TEST(WaitingWhispers, ARefusedRequestLeavesThemAsTheyWereAndCopiesNone) {
    TestServer server;
    Player& away = server.playerWithRole("away");
    const WhisperBounds bounds{.perTalk = 2, .most = 3, .bytes = 1 << 20};
    away.data<WaitingWhispers>().add(lineOf(1, "aaaa"), bounds);
    away.data<WaitingWhispers>().add(lineOf(2, "bbbb"), bounds);
    away.data<WaitingWhispers>().add(lineOf(1, "cccc"), bounds);
    {
        const Transaction refused(away);
        WaitingWhispers& waiting = away.data<WaitingWhispers>();
        // Drops each line that waited, then takes out what it added too.
        for (const char* content : {"dddd", "eeee", "ffff"}) waiting.add(lineOf(3, content), bounds);
        waiting.add(lineOf(1, "gggg"), bounds);
        EXPECT_THAT(said(waiting), testing::ElementsAre("3:eeee", "3:ffff", "1:gggg"));
        waiting.add(lineOf(3, "hhhh"), bounds);
    }
    WaitingWhispers& waiting = away.data<WaitingWhispers>();
    EXPECT_EQ(waiting.bytes(), 3 * kLineBytes);
    // The talks' counts came back with the lines: sender 1 has two, and a third drops his oldest.
    waiting.add(lineOf(1, "iiii"), bounds);
    EXPECT_THAT(said(waiting), testing::ElementsAre("2:bbbb", "1:cccc", "1:iiii"));
}

}  // namespace
}  // namespace legions::localserver
