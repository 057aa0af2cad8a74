#include "support/server/whisperers.h"

#include "protocol/codec/protocol_writer.h"
#include "support/server/longest_strings.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using codec::ProtocolWriter;

size_t global(E_g_global_var variable) {
    return static_cast<size_t>(TableUtil::GetGlobalVarInt(variable));
}

/// A text of so many bytes, as it goes.
size_t textBytes(size_t length) {
    return ProtocolWriter::dynSizeLength(length) + length;
}

}  // namespace

Whisperers::Whisperers(TestServer& server, uint32_t awayId)
    : server_(server), linesPerTalk_(global(E_g_global_var::social_whisper_MaxCacheCount_perRole)) {
    const size_t talks = global(E_g_global_var::social_recent_maxCacheCount);
    for (size_t talk = 0; talk < talks; ++talk) {
        const std::string account = "veteran whisperer " + std::to_string(talk);
        localserver::Player& player = server.playerWithRole(account);
        player.state.player_info.name = longestName(500000 + talk);
        Talker& talker = talkers_.emplace_back(Talker{std::make_unique<BareClient>(server, account)});
        talker.client->logIn();
        talker.longest = longestLine(player, awayId);
    }
    // What each line takes is told by one to another whisperer, who is there and keeps nothing of it.
    for (size_t talk = 0; talk < talks; ++talk) {
        Talker& talker = talkers_[talk];
        cs_chat_msg line = talker.longest;
        line.param = talkers_[(talk + 1) % talks].client->snapshot().player_id;
        const cs_chat_cast_msg sent = talker.client->ask<cs_request_type::send_whisper_msg>(line);
        talker.fixedBytes = codec::encode(sent).size() - textBytes(line.content.size());
    }
}

cs_chat_msg Whisperers::lineOf(const Talker& talker, size_t bytes) const {
    cs_chat_msg line = talker.longest;
    // A text of 64 bytes or more counts them in two bytes: some totals only a text of another length reaches.
    size_t length = bytes > talker.fixedBytes ? bytes - talker.fixedBytes : 0;
    length -= std::min(length, ProtocolWriter::dynSizeLength(length));
    if (talker.fixedBytes + textBytes(length) != bytes || length == 0 || length > talker.longest.content.size())
        fail("no whisper of {} takes {} bytes", talker.longest.content, bytes);
    line.content.resize(length);
    return line;
}

size_t Whisperers::say(size_t bytes) {
    // The fewest lines: as many as the longest of the first talker would take, each of about as many bytes.
    const size_t longest = talkers_.front().fixedBytes + textBytes(talkers_.front().longest.content.size());
    const size_t planned = (bytes + longest - 1) / longest;
    size_t said = 0;
    size_t lines = 0;
    for (const Talker& talker : talkers_) {
        for (size_t line = 0; line < linesPerTalk_ && lines < planned; ++line, ++lines) {
            const size_t next = (bytes - said + (planned - lines) - 1) / (planned - lines);
            const cs_chat_cast_msg sent = talker.client->ask<cs_request_type::send_whisper_msg>(lineOf(talker, next));
            said += codec::encode(sent).size();
        }
    }
    if (said != bytes) fail("the whisperers said {} bytes in {} lines, not {}", said, lines, bytes);
    server_.step();
    return lines;
}

}  // namespace legions
