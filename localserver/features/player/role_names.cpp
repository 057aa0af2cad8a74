#include "localserver/features/player/role_names.h"

#include <algorithm>

#include "base/text/names.h"
#include "base/text/unicode.h"
#include "localserver/feature.h"
#include "tables/table_util.h"

namespace legions::localserver {

std::string requireFreeName(const World& world, const std::string& name) {
    require(!name.empty(), cs_error::player_name_no_null);
    // A name of other spaces, fillers or zero-width characters is as blank as one of spaces; one of marks alone, or
    // that begins with one, is drawn onto what stands before it.
    require(!leansOnItsNeighbour(name) && !holdsBlank(name), cs_error::player_name_invalid);
    std::string canonical = canonicalName(name);
    const int limit = TableUtil::GetGlobalVarInt(E_g_global_var::playername_char_limit);
    require(std::cmp_less_equal(utf16Length(canonical), limit), cs_error::player_name_too_length);
    require(!holdsHidden(name) && !holdsUndrawn(name), cs_error::name_illegal);
    const auto bearsIt = [&](const Player* other) { return sameName(other->state.player_info.name, canonical); };
    require(std::ranges::none_of(world.players(), bearsIt), cs_error::player_name_duplicate);
    return canonical;
}

}  // namespace legions::localserver
