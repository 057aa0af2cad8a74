#include "town/marquee/world_message_text.h"

#include <fmt/ranges.h>

#include "core/text/string_util.h"
#include "protocol/messages/hegemony_battle.h"
#include "protocol/messages/social.h"
#include "ui/text/rich_text_util.h"

namespace legions {
namespace {

/// A value that is no key is a player's or an alliance's name, which is shown as it was typed, never read as tags or
/// markers.
template <class Value>
std::vector<std::string> textsOf(const std::vector<Value>& values, bool Value::* isKey) {
    std::vector<std::string> texts;
    for (const Value& entry : values) {
        texts.push_back(entry.*isKey ? StringUtil::ToLocal(entry.value) : RichTextUtil::Inert(entry.value));
    }
    return texts;
}

std::string filled(const std::string& key, const std::vector<std::string>& texts) {
    return StringUtil::ParseSkillBuff(StringUtil::ToLocalWith(key, std::vector<FormatArg>(texts.begin(), texts.end())));
}

}  // namespace

std::string GenerateMsgContent(const cs_world_msg& message) {
    // A text that needs no parsing is the server's final word, shown as it came.
    if (!message.need_parse) return message.content;
    std::vector<std::string> texts = textsOf(message.values, &cs_world_msg_value::need_parse);
    // The luck round's reward comes after the winner's name, written by the client itself in the reward's colour.
    if (message.type == cs_worldMsg_type::lucky_round && texts.size() > 1) texts[1] = message.values[1].value;
    if (message.content != "ui_worldMsg_worldBoss_lucky" || texts.empty()) return filled(message.content, texts);
    return filled(message.content, {fmt::format("{}", fmt::join(texts, "、"))});
}

std::string GenerateMsgContent(const cs_hegemony_system_msg& message) {
    return filled(message.content, textsOf(message.values, &cs_hegemony_system_msg_value::is_loc));
}

}  // namespace legions
