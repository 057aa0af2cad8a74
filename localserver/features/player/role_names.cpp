#include "localserver/features/player/role_names.h"

#include <algorithm>

#include "base/text/unicode.h"
#include "localserver/feature.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

/// Control characters, and the marks that reorder the text after them: drawn in a chat line or a list, they would
/// break it or run it backwards.
bool isHiddenMark(char32_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f ||
           (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

void requireFreeName(const World& world, const std::string& name) {
    require(!name.empty(), cs_error::player_name_no_null);
    require(name.find(' ') == std::string::npos, cs_error::player_name_invalid);
    const int limit = TableUtil::GetGlobalVarInt(E_g_global_var::playername_char_limit);
    require(std::cmp_less_equal(utf16Length(name), limit), cs_error::player_name_too_length);
    require(std::ranges::none_of(toUtf32(name), isHiddenMark), cs_error::name_illegal);
    const auto bearsIt = [&](const Player* other) { return other->state.player_info.name == name; };
    require(std::ranges::none_of(world.players(), bearsIt), cs_error::player_name_duplicate);
}

}  // namespace legions::localserver
