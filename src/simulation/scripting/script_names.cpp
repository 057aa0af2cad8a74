#include "simulation/scripting/script_names.h"

#include "script/text/text_units.h"

namespace legions {

const std::string& ScriptNames::of(std::u16string_view units) {
    if (const auto found = texts_.find(units); found != texts_.end()) return found->second;
    return texts_.emplace(units, lua::utf8Of(units)).first->second;
}

}  // namespace legions
