#include "simulation/scripting/script_names.h"

#include <cstdint>

#include "script/text/text_units.h"

namespace legions {

const std::string& ScriptNames::of(std::u16string_view units) {
    // Entries keep their place while the map grows, and the text is compared, so a place reused by other units
    // cannot mislead.
    Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(units.data()) >> 4) % recent_.size()];
    if (recent.entry && recent.units == units.data() && recent.entry->first == units) return recent.entry->second;
    auto found = texts_.find(units);
    if (found == texts_.end()) found = texts_.emplace(units, lua::utf8Of(units)).first;
    recent = {units.data(), &*found};
    return found->second;
}

}  // namespace legions
