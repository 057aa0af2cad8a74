#include "support/server/longest_strings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/text/unicode.h"
#include "localserver/features/heroes/possessions.h"
#include "localserver/features/social/chat.h"
#include "protocol/codec/streams.h"
#include "tables/table_util.h"

namespace legions {

size_t keptBound(const RecordInfo& record, std::string_view field) {
    const std::string name = std::string(record.name) + "." + std::string(field);
    const FieldInfo* info = record.find(field);
    if (info == nullptr) {
        ADD_FAILURE() << "no field " << name;
        return 0;
    }
    if (info->maximum != codec::noMaximum) return info->maximum;
    const auto global = [](E_g_global_var var) { return static_cast<size_t>(TableUtil::GetGlobalVarInt(var)); };
    // Bounded where they are served: a chat line by four bytes a character that the input lets a player type, a
    // role's name by its UTF-16 units, each of which a character of three bytes fills the most.
    const std::map<std::string, size_t> byHandler = {
        {"cs_chat_msg.content", localserver::chatLineMostBytes()},
        {"cs_player_id.name", 3 * global(E_g_global_var::playername_char_limit)},
    };
    if (const auto found = byHandler.find(name); found != byHandler.end()) return found->second;
    // Once a field, however many strings a test fills.
    static std::set<std::string> told;
    if (told.insert(name).second) ADD_FAILURE() << name << " has no bound in bytes";
    return 0;
}

std::string longestName(size_t number) {
    std::u32string name;
    const size_t units = keptBound(cs_player_id::recordInfo(), "name") / 3;
    for (size_t place = 0; place < units; ++place)
        name += static_cast<char32_t>(0x4E00 + ((number >> (4 * place)) & 0xF));
    return toUtf8(name);
}

cs_chat_msg longestLine(localserver::Player& sender, uint32_t param) {
    const RecordInfo& line = cs_chat_msg::recordInfo();
    const cs_hero* largest = nullptr;
    size_t largestBytes = 0;
    for (const cs_hero& hero : sender.state.heros) {
        if (const size_t bytes = codec::encode(localserver::fullInfoOf(sender, hero)).size(); bytes > largestBytes) {
            largest = &hero;
            largestBytes = bytes;
        }
    }
    Bytes link;
    if (largest) {
        link = codec::encode(cs_ulong{largest->guid});
        link.insert(link.begin(), static_cast<uint8_t>(cs_chat_link_type::hero));
    }
    return {.msg_type = cs_chat_msg_type::text,
            .content = std::string(keptBound(line, "content"), 'c'),
            .voice_fileName = std::string(keptBound(line, "voice_fileName"), 'v'),
            .param = param,
            .link_obj = std::move(link)};
}

}  // namespace legions
