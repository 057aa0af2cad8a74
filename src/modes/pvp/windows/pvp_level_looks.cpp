/*
 * Finds a duel level's row for its name, and through it the title whose icon stands for the level.
 */
#include "modes/pvp/windows/pvp_level_looks.h"

#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "tables/rows.h"

namespace legions {

std::string pvpLevelName(uint8_t level) {
    const g_pvp_level* row = g_pvp_level_k.find(level);
    return row ? StringUtil::ToLocal(row->level_name) : std::string{};
}

void showPvpLevelIcon(Image& icon, uint8_t level) {
    const g_pvp_level* row = g_pvp_level_k.find(level);
    const g_title* title = row ? g_title_k.find(row->reward_title_id, row->reward_title_index) : nullptr;
    // Set both ways, so that an image hidden for one level shows again for another.
    icon.node().setActive(title != nullptr);
    if (title) icon.setSprite(Sprite::named(title->icon));
}

}  // namespace legions
