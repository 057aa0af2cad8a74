#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "localserver/world/player.h"
#include "protocol/catalogue/record_info.h"

namespace legions {

/// The most bytes of a string or bytes that a player leaves for others: the schema's bound, or where it has none the
/// handler's, by its rule. A field with neither fails the test that asks, once a field.
size_t keptBound(const RecordInfo& record, std::string_view field);

/// A name of the most bytes that a role's name may take, for the one player of this number.
std::string longestName(size_t number);

/// A line of the chat at its bound, to a player or a channel (`param`): the longest text and voice file name, and a
/// share of the hero of the sender's whom the server sends on as the largest record.
cs_chat_msg longestLine(localserver::Player& sender, uint32_t param);

}  // namespace legions
