/*
 * Turns a record of the alliance's log into a sentence. The record's type picks both a table row,
 * whose text is the pattern, and the arguments that fill it. Some of the record's strings are row
 * ids written as digits, and these are replaced by what the row holds. A failed lookup falls back
 * to the string as sent.
 */
#include "alliance/state/alliance_log.h"

#include <charconv>
#include <optional>
#include <vector>

#include "core/text/string_util.h"

namespace legions {
namespace {

using Type = E_g_alliance_log_type;

// The whole string has to be a number: "12" gives 12, while "12a", "-1", an empty string and
// "4294967296" give nothing.
std::optional<uint32_t> numberIn(const std::string& text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// The localised name of the row that the string names, or the string itself when it names none.
template <class Index>
std::string nameIn(const Index& index, const std::string& id) {
    const std::optional<uint32_t> number = numberIn(id);
    // The ids are one byte wide, so the range is tested before the cast; "256" would otherwise
    // become 0 and could name another row.
    const auto* row = number && *number <= 255 ? index.find(static_cast<uint8_t>(*number)) : nullptr;
    return row ? StringUtil::ToLocal(row->name) : id;
}

std::vector<FormatArg> donation(const cs_alliance_log& log) {
    const std::optional<uint32_t> id = numberIn(log.str2);
    const g_alliance_donate* row = id && *id <= 255 ? g_alliance_donate_k.find(static_cast<uint8_t>(*id)) : nullptr;
    // Still three arguments, so that each keeps its position in the text.
    if (!row) return {log.str1, log.str2, ""};
    const g_res_type* resource = g_res_type_k.find(row->need_res_type);
    return {log.str1, row->need_res_num, resource ? StringUtil::ToLocal(resource->name) : ""};
}

std::vector<FormatArg> redPacket(const cs_alliance_log& log) {
    const std::optional<uint32_t> id = numberIn(log.str2);
    const g_alliance_red_packet* row =
        id && *id <= 255 ? g_alliance_red_packet_k.find(static_cast<uint8_t>(*id)) : nullptr;
    if (!row) return {log.str1, log.str2};
    return {log.str1, row->need_res_num};
}

// The order of the arguments has to fit the text of the type's row. A type that has a row but no
// case here gets its text with no arguments.
std::vector<FormatArg> argumentsOf(const cs_alliance_log& log) {
    switch (static_cast<Type>(log.type)) {
        case Type::join:
        case Type::leave:
        case Type::wishing: return {log.str1};
        case Type::consent_join:
        case Type::kick:
        case Type::upgrade:
        case Type::downgrade:
        case Type::transfer:
        case Type::task:
        case Type::wish_donate: return {log.str1, log.str2};
        case Type::donation: return donation(log);
        case Type::building: return {nameIn(g_alliance_building_type_k, log.str1), log.str2};
        case Type::red_packet: return redPacket(log);
        case Type::salary: return {log.str1, nameIn(g_alliance_salary_type_k, log.str2)};
        default: return {};
    }
}

}  // namespace

const g_alliance_log_type* AllianceLog::gLog() const {
    return g_alliance_log_type_k.find(static_cast<E_g_alliance_log_type>(state_.type));
}

std::string AllianceLog::content() const {
    const g_alliance_log_type* row = gLog();
    if (!row) return {};
    const std::vector<FormatArg> arguments = argumentsOf(state_);
    return StringUtil::ToLocalWith(row->desc, arguments);
}

}  // namespace legions
