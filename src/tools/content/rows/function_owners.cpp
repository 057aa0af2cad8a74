/*
 * Compares where rows of three tables were written. The g_function rows give the place of each
 * function's switch, and every unlock and display row is looked up there by its key. Each row is
 * checked in an attempt of its own, so one mistake does not hide the next.
 */
#include "tools/content/rows/function_owners.h"

#include <filesystem>

#include "base/failure.h"
#include "base/text/enum_names.h"
#include "tables/rows/function.h"

namespace legions {
namespace {

/// The folder of a "file:line".
std::string folderOf(const std::string& place) {
    // Cuts at the last colon, so one earlier in the path, as behind a drive letter, stays.
    return std::filesystem::path(place.substr(0, place.rfind(':'))).parent_path().string();
}

std::string functionNamed(const std::string& key) {
    return enumName(E_g_function{static_cast<std::uint8_t>(std::stoi(key))});
}

}  // namespace

void checkFunctionOwners(const TableSet& tables, ContentErrors& errors) {
    const auto& switches = tables.placesOfKeys(g_function::recordInfo());
    for (const RecordInfo* table : {&g_function_unlock::recordInfo(), &g_function_display::recordInfo()}) {
        for (const auto& [key, place] : tables.placesOfKeys(*table)) {
            errors.attempt(place, [&] {
                const auto owner = switches.find(key);
                if (owner == switches.end()) fail("the function {} has no g_function row", functionNamed(key));
                // The folders must be equal as text: a row in a subfolder of the switch's folder
                // is refused too.
                if (folderOf(owner->second) != folderOf(place)) {
                    fail("the function {} is switched at {}: its {} row belongs beside it, in {}", functionNamed(key),
                         owner->second, table->name, folderOf(owner->second));
                }
            });
        }
    }
}

}  // namespace legions
