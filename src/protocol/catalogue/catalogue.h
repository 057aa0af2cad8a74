#pragma once

#include "protocol/catalogue/record_info.h"

namespace legions {

/// Everything that the schema under messages/ declares.
std::span<const RecordInfo* const> protocolRecords();
std::span<const NamedEnumInfo> protocolEnums();

/// A string or bytes that a client sends, in a request's record or a client push's at any depth: the message, and
/// the record and field that hold it ("cs_chat_msg.content"). The walk that scripts/check_request_strings.py makes.
struct SentString {
    std::string_view message;
    std::string_view field;
};

/// Each once a message that sends it.
std::span<const SentString> clientSentStrings();

}  // namespace legions
