// What waits for away players of what others whisper: the latest lines of each talk and of the latest talks, within
// the bytes that each login can carry and within the bytes of all players together, and a request's refusal puts it
// back as it was without a copy of it.
#include "localserver/features/social/waiting_whispers.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "localserver/world/transaction.h"
#include "localserver/world/world.h"
#include "protocol/codec/streams.h"
#include "support/server/test_server.h"

namespace legions::localserver {
namespace {

constexpr uint32_t kAway = 7;

cs_chat_cast_msg lineOf(uint32_t sender, const std::string& content) {
    return {.msg = {.msg_type = cs_chat_msg_type::text, .content = content}, .sender = {.id = sender}};
}

/// Who said each line that waits for the player, and what, the oldest first; taken out.
std::vector<std::string> said(WaitingWhispers& waiting, uint32_t to = kAway) {
    std::vector<std::string> lines;
    for (const cs_chat_cast_msg& msg : waiting.takeAll(to))
        lines.push_back(std::to_string(msg.sender.id) + ":" + msg.msg.content);
    return lines;
}

const size_t kLineBytes = codec::encode(lineOf(1, "aaaa")).size();
constexpr size_t kRoomy = 1 << 20;

struct BoundCase {
    const char* name;
    WhisperBounds bounds;
    /// Lines said in turn by these senders, each of four letters.
    std::vector<uint32_t> senders;
    std::vector<std::string> waits;
};

TEST(WaitingWhispers, KeepTheLatestLinesOfTheLatestTalksWithinEachBound) {
    const std::vector<BoundCase> cases = {
        {"a talk keeps its latest lines",
         {.perTalk = 2, .talks = 9, .bytes = kRoomy, .allBytes = kRoomy},
         {1, 2, 1, 1},
         {"2:bbbb", "1:cccc", "1:dddd"}},
        {"the latest talks are kept, whole",
         {.perTalk = 9, .talks = 2, .bytes = kRoomy, .allBytes = kRoomy},
         {1, 2, 1, 3},
         {"1:aaaa", "1:cccc", "3:dddd"}},
        {"a talk that goes on is among the latest",
         {.perTalk = 9, .talks = 2, .bytes = kRoomy, .allBytes = kRoomy},
         {1, 2, 3, 2, 1},
         {"2:bbbb", "2:dddd", "1:eeee"}},
        {"the bytes keep the latest lines",
         {.perTalk = 9, .talks = 9, .bytes = 2 * kLineBytes + 1, .allBytes = kRoomy},
         {1, 2, 2},
         {"2:bbbb", "2:cccc"}},
        {"a line past the bytes alone waits not",
         {.perTalk = 9, .talks = 9, .bytes = kLineBytes - 1, .allBytes = kRoomy},
         {1, 2},
         {}},
    };
    for (const BoundCase& one : cases) {
        WaitingWhispers waiting;
        char letter = 'a';
        for (const uint32_t sender : one.senders) {
            waiting.add(kAway, lineOf(sender, std::string(4, letter++)), one.bounds);
            EXPECT_LE(waiting.bytes(kAway), one.bounds.bytes) << one.name;
        }
        EXPECT_EQ(waiting.size(kAway), one.waits.size()) << one.name;
        EXPECT_EQ(waiting.bytes(kAway), one.waits.size() * kLineBytes) << one.name;
        EXPECT_EQ(said(waiting), one.waits) << one.name;
        EXPECT_EQ(waiting.bytes(), 0u) << one.name;
    }
}

/// Beyond the bytes of all players together, whoever has the most waiting loses his oldest lines first, whoever
/// added the line; the others keep theirs.
TEST(WaitingWhispers, KeepNoMoreForAllPlayersThanTheirBytesTheFullestLosingFirst) {
    const WhisperBounds bounds{.perTalk = 9, .talks = 9, .bytes = kRoomy, .allBytes = 6 * kLineBytes};
    WaitingWhispers waiting;
    for (const char* content : {"aaaa", "bbbb", "cccc", "dddd"}) waiting.add(1, lineOf(9, content), bounds);
    waiting.add(2, lineOf(9, "eeee"), bounds);
    waiting.add(3, lineOf(9, "ffff"), bounds);
    EXPECT_EQ(waiting.bytes(), 6 * kLineBytes) << "at the bound, all stay";

    waiting.add(2, lineOf(8, "gggg"), bounds);
    waiting.add(3, lineOf(8, "hhhh"), bounds);
    EXPECT_EQ(waiting.bytes(), 6 * kLineBytes);
    EXPECT_THAT(said(waiting, 1), testing::ElementsAre("9:cccc", "9:dddd"));
    EXPECT_THAT(said(waiting, 2), testing::ElementsAre("9:eeee", "8:gggg"));
    EXPECT_THAT(said(waiting, 3), testing::ElementsAre("9:ffff", "8:hhhh"));
    EXPECT_EQ(waiting.bytes(), 0u);
}

TEST(WaitingWhispers, ARefusedRequestLeavesThemAsTheyWereAndCopiesNone) {
    TestServer server;
    Player& away = server.playerWithRole("away");
    Player& other = server.playerWithRole("other");
    const WhisperBounds bounds{.perTalk = 2, .talks = 2, .bytes = 3 * kLineBytes, .allBytes = 4 * kLineBytes};
    const auto waiting = [&]() -> WaitingWhispers& { return away.world().data<WaitingWhispers>(); };
    waiting().add(away.id(), lineOf(1, "aaaa"), bounds);
    waiting().add(away.id(), lineOf(2, "bbbb"), bounds);
    waiting().add(away.id(), lineOf(1, "cccc"), bounds);
    waiting().add(other.id(), lineOf(1, "dddd"), bounds);
    {
        const Transaction refused(away);
        // Drops each line that waited for the away player, of his bytes and of all, then takes out what it added too.
        for (const char* content : {"eeee", "ffff", "gggg"}) waiting().add(away.id(), lineOf(3, content), bounds);
        waiting().add(other.id(), lineOf(2, "hhhh"), bounds);
        EXPECT_THAT(said(waiting(), away.id()), testing::ElementsAre("3:ffff", "3:gggg"));
        EXPECT_THAT(said(waiting(), other.id()), testing::ElementsAre("1:dddd", "2:hhhh"));
        waiting().add(away.id(), lineOf(3, "iiii"), bounds);
    }
    EXPECT_EQ(waiting().bytes(away.id()), 3 * kLineBytes);
    EXPECT_EQ(waiting().bytes(), 4 * kLineBytes);
    // The talks came back with the lines: sender 1 has two, and a third drops his oldest.
    waiting().add(away.id(), lineOf(1, "jjjj"), bounds);
    EXPECT_THAT(said(waiting(), away.id()), testing::ElementsAre("2:bbbb", "1:cccc", "1:jjjj"));
    EXPECT_THAT(said(waiting(), other.id()), testing::ElementsAre("1:dddd"));
}

}  // namespace
}  // namespace legions::localserver
