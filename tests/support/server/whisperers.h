#pragma once

#include <memory>
#include <vector>

#include "support/server/bare_client.h"

namespace legions {

/// As many long-time players as the client keeps talks of, each named at the bound and logged in on a client of his
/// own, who whisper to a player who is away.
class Whisperers {
public:
    Whisperers(TestServer& server, uint32_t awayId);

    /// Lines that share a hero, a talk after another, in the fewest lines and with texts of such lengths that what was
    /// said comes to `bytes` exactly as the lines go. Gives how many were said.
    size_t say(size_t bytes);

private:
    struct Talker {
        std::unique_ptr<BareClient> client;
        cs_chat_msg longest;
        /// What a line of his takes but its text.
        size_t fixedBytes = 0;
    };

    /// The talker's line of the text that makes it take this many bytes.
    cs_chat_msg lineOf(const Talker& talker, size_t bytes) const;

    TestServer& server_;
    size_t linesPerTalk_;
    std::vector<Talker> talkers_;
};

}  // namespace legions
