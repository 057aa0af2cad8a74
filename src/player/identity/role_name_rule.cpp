/*
 * Tests a typed role name for forbidden characters and for its length in canonical form.
 */
#include "player/identity/role_name_rule.h"

#include <utility>

#include "base/text/names.h"
#include "base/text/unicode.h"
#include "tables/table_util.h"

namespace legions {

bool isAllowedRoleName(std::string_view name) {
    const int limit = TableUtil::GetGlobalVarInt(E_g_global_var::playername_char_limit);
    // cmp_less_equal compares by value whatever the signs of the types, so a negative limit admits
    // no name.
    return !leansOnItsNeighbour(name) && !holdsBlank(name) && !holdsHidden(name) && !holdsUndrawn(name) &&
           std::cmp_less_equal(utf16Length(canonicalName(name)), limit);
}

}  // namespace legions
