/*
 * Keeps a JSON array of order numbers as text under one preference key. A change reads the stored
 * list, alters it in memory and writes it back whole through `store`.
 */
#include "platform/sdk/open_orders.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "base/log.h"
#include "engine/services/preferences.h"
#include "platform/sdk/for_sdk.h"
#include "platform/sdk/sdk_system_message.h"

namespace legions::OpenOrders {
namespace {

using Json = nlohmann::json;

// Parses without exceptions. Text that is no JSON array gives an empty list, which the caller's
// `store` then writes over it.
Json decode(const std::string& stored, const std::string& complaint) {
    Json list = Json::parse(stored, nullptr, false);
    if (list.is_array()) return list;
    logError("{}", complaint);
    return Json::array();
}

void store(const Json& list, const char* logPrefix) {
    // The replace handler substitutes invalid UTF-8, for which `dump` would throw by default.
    const std::string text = list.dump(-1, ' ', false, Json::error_handler_t::replace);
    SDKSystemMessage::_log(fmt::format("{}{},{}", logPrefix, ForSDK::orderKey, text));
    Preferences::setString(ForSDK::orderKey, text);
}

}  // namespace

void save(const std::string& orderNumber) {
    const std::string stored = Preferences::getString(ForSDK::orderKey);
    Json list = stored.empty() ? Json::array() : decode(stored, "_saveOrderNumber json error:" + stored);
    list.push_back(orderNumber);
    store(list, "_saveOrderNumber:");
}

void remove(const std::string& orderNumber) {
    const std::string stored = Preferences::getString(ForSDK::orderKey);
    if (stored.empty()) {
        SDKSystemMessage::_log("_removeOrderNumber error");
        return Preferences::setString(ForSDK::orderKey, "");
    }
    Json list = decode(stored, "_removeOrderNumber json error");
    // Removing "7" from ["7","8","7"] leaves ["8","7"]. An unknown number changes nothing, as
    // `erase` must not be given the end.
    if (const auto entry = std::find(list.begin(), list.end(), Json(orderNumber)); entry != list.end())
        list.erase(entry);
    store(list, "_removeOrderNumber:");
}

}  // namespace legions::OpenOrders
