#include "engine/services/preferences.h"

#include <nlohmann/json.hpp>

#include "base/failure.h"
#include "base/log.h"
#include "base/system/files.h"
#include "engine/runtime/engine.h"

namespace legions {
namespace {

using Json = nlohmann::json;

std::filesystem::path file;
Json values = Json::object();
bool changed = false;

template <class T>
T get(std::string_view key, bool (Json::*isOfKind)() const noexcept, T fallback) {
    const auto found = values.find(key);
    return found != values.end() && (*found.*isOfKind)() ? found->get<T>() : fallback;
}

void set(std::string_view key, Json value) {
    values[key] = std::move(value);
    changed = true;
}

void setAside() {
    const std::filesystem::path aside = file.string() + ".damaged";
    std::error_code ignored;
    std::filesystem::rename(file, aside, ignored);
    logWarning("the preferences could not be read; they have been moved to {}", aside.string());
}

void close() {
    Preferences::save();
    file.clear();
    values = Json::object();
}

const FrameHook saveChanges(Phase::EndOfFrame, Preferences::save, 100);
const FrameHook closeAtReset(Phase::Reset, close, 100);

}  // namespace

void Preferences::open(const std::filesystem::path& dataFolder) {
    close();
    // Without a folder they are kept for the run, never beside whatever folder the program was started from.
    if (dataFolder.empty()) return;
    file = dataFolder / "preferences.json";
    const auto bytes = readFile(file);
    if (!bytes) return;
    Json stored = Json::parse(*bytes, nullptr, false);
    if (stored.is_object()) {
        values = std::move(stored);
    } else {
        setAside();
    }
}

int Preferences::getInt(std::string_view key, int fallback) {
    return get(key, &Json::is_number_integer, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) {
    return get(key, &Json::is_number_float, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    return get(key, &Json::is_string, std::string(fallback));
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, value);
}

bool Preferences::has(std::string_view key) {
    return values.contains(key);
}

void Preferences::remove(std::string_view key) {
    changed |= values.erase(key) > 0;
}

void Preferences::removeAll() {
    values = Json::object();
    changed = true;
}

void Preferences::save() {
    if (!std::exchange(changed, false) || file.empty()) return;
    guarded("saving the preferences",
            [] { writeFile(file, values.dump(1, ' ', false, Json::error_handler_t::replace)); });
}

}  // namespace legions
