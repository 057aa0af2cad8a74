#pragma once

#include <map>
#include <string>

namespace legions {

/// The strings and bytes that the schema leaves without a bound in bytes, by "record.field", each with why that is
/// sound: src/protocol/messages/unbounded_strings.txt, which scripts/check_request_strings.py holds to the schema.
const std::map<std::string, std::string>& unboundedStringReasons();

}  // namespace legions
