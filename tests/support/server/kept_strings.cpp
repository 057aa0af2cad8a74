/*
 * Holds the table of strings that clients send and the server keeps, and works out how many bytes
 * each may take. `keptStringRule` finds a row by message and field, and `keptBytes` turns its
 * limit into bytes, by way of `largestOf` for the limits that are not a chat's or a barrage's.
 * `fieldNamed` looks up the protocol's own bound for a row without a limit.
 */
#include "support/server/kept_strings.h"

#include <algorithm>
#include <stdexcept>

#include "localserver/features/social/chat.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Var = E_g_global_var;

/// No input of the client's types it: the recorder names the file.
constexpr const char* kVoiceFile = "a voice file's name, which the recorder gives it: as long as a file system holds";
constexpr const char* kOnTheBoard = "a hero's board, which is read a page at a time, each page within the buffer";
constexpr const char* kFlown = "a barrage, which flies once on the screens of those online and is kept by nobody";

// Rows are filled by position, in the order of the members of `KeptStringRule`: an empty brace
// stands for no limit or a null text. The same field may appear under several messages, so message
// and field together must stay unique; a second row with the same pair would never be found.
const KeptStringRule kRules[] = {
    {{"create_role", "cs_create_role.name"}, Counted::units, Var::playername_char_limit, {}, "cs_player_id.name"},
    {{"change_name", "cs_change_name.name"}, Counted::units, Var::playername_char_limit, {}, "cs_player_id.name"},
    {{"send_groupchat", "cs_chat_msg.content"}, Counted::bytes, Var::chat_char_limit, {}, "cs_chat_msg.content"},
    {{"send_whisper_msg", "cs_chat_msg.content"}, Counted::bytes, Var::chat_char_limit, {}, "cs_chat_msg.content"},
    {{"send_groupchat", "cs_chat_msg.voice_fileName"}, Counted::bytes, {}, kVoiceFile, "cs_chat_msg.voice_fileName"},
    {{"send_whisper_msg", "cs_chat_msg.voice_fileName"}, Counted::bytes, {}, kVoiceFile, "cs_chat_msg.voice_fileName"},
    {{"send_world_msg", "cs_send_world_msg.content"}, Counted::bytes, Var::send_barrage_char_limit, {}, {}, kFlown},
    {{"hero_comment_request", "cs_comment_hero.content"},
     Counted::units,
     Var::hero_comment_content_limit,
     {},
     {},
     kOnTheBoard},
    {{"alliance_create", "cs_alliance_create.name"},
     Counted::width,
     Var::alliance_create_name_limit,
     {},
     "cs_alliance_info.name"},
    {{"alliacne_chg_name", "cs_string.s"},
     Counted::width,
     Var::alliance_create_name_limit,
     {},
     "cs_alliance_info.name",
     {},
     "the record carries a gift code and a name to look for too; the handler holds the name to its limit"},
    {{"alliance_create", "cs_alliance_create.declaration"},
     Counted::width,
     Var::alliance_set_manifesto_content_num_limit,
     {},
     "cs_alliance_info.declaration",
     {},
     "the settings, which count the same limit by UTF-16 units, keep as many bytes; the founding holds it to its "
     "width"},
    {{"alliance_can_join", "cs_alliance_join_change.declaration"},
     Counted::units,
     Var::alliance_set_manifesto_content_num_limit,
     {},
     "cs_alliance_info.declaration"},
    {{"alliance_chg_desc", "cs_string_512.s"},
     Counted::width,
     Var::alliance_set_notice_content_num_limit,
     {},
     "cs_alliance_info.announcement"},
};

}  // namespace

// Splits at the first dot, so "cs_string.s" gives the record "cs_string" and the field "s". The
// record is checked before it is dereferenced, and either part missing throws with the name that
// was asked for.
const FieldInfo& fieldNamed(std::string_view name) {
    const size_t dot = name.find('.');
    const auto record = std::ranges::find(protocolRecords(), name.substr(0, dot), &RecordInfo::name);
    if (record == protocolRecords().end()) throw std::logic_error("no record of " + std::string(name));
    const FieldInfo* field = (*record)->find(name.substr(dot + 1));
    if (!field) throw std::logic_error("no field " + std::string(name));
    return *field;
}

// For a count of 7, bytes give 7 letters, units give 7 wide characters or 21 bytes, and width
// gives 3 wide characters and one letter, or 10 bytes.
std::string largestOf(Counted counted, size_t count) {
    if (counted == Counted::bytes) return std::string(count, 'a');
    std::string text;
    const size_t wide = counted == Counted::units ? count : count / 2;
    // This character takes three bytes in UTF-8 but a single UTF-16 unit. One of four bytes would
    // take two units, and so fewer bytes for each unit.
    for (size_t one = 0; one < wide; ++one) text += "\u4E2D";
    // An odd width leaves one column over, which no wide character fits; an ASCII letter fills it.
    if (counted == Counted::width && count % 2 != 0) text += 'a';
    return text;
}

std::span<const KeptStringRule> keptStringRules() {
    return kRules;
}

// The reference points into the static table, so a caller may keep it.
const KeptStringRule& keptStringRule(std::string_view message, std::string_view field) {
    const auto found = std::ranges::find_if(
        kRules, [&](const KeptStringRule& rule) { return rule.sent.message == message && rule.sent.field == field; });
    if (found == std::end(kRules)) throw std::logic_error("no rule for " + std::string(field));
    return *found;
}

// A row with no limit must leave first, as the last line dereferences it. The chat's and the
// barrage's limits come next, since the server has byte bounds of its own for them; the rest are
// measured on the largest string. A limit of 10 units thus gives 30 bytes.
size_t keptBytes(const KeptStringRule& rule) {
    if (!rule.limit) return fieldNamed(rule.sent.field).maximum;
    if (rule.limit == Var::chat_char_limit) return localserver::chatLineMostBytes();
    if (rule.limit == Var::send_barrage_char_limit) return localserver::barrageMostBytes();
    return largestOf(rule.counted, static_cast<size_t>(TableUtil::GetGlobalVarInt(*rule.limit))).size();
}

}  // namespace legions
