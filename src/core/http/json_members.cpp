/*
 * Converts between JSON objects and ordered text members; numbers lose their type on the way, as
 * `{"a":1}` is read as "1" and written back as `{"a":"1"}`.
 */
#include "core/http/json_members.h"

#include <nlohmann/json.hpp>

#include "base/failure.h"

namespace legions {

using Json = nlohmann::ordered_json;

JsonMembers parseJsonMembers(std::string_view json) {
    // With exceptions off, malformed text yields a discarded value, which fails the object check
    // below.
    const Json object = Json::parse(json, nullptr, false);
    if (!object.is_object()) fail("the text is no JSON object");
    JsonMembers members;
    for (const auto& [key, value] : object.items())
        members[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return members;
}

std::string writeJsonMembers(const JsonMembers& members) {
    Json object = Json::object();
    for (const auto& [key, value] : members) object[key] = value;
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace legions
