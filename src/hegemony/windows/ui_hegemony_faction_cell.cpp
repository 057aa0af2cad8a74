/*
 * Fills a cell with a faction's name, icon and a ground that fades from its colour to transparent,
 * all taken from one table lookup in SetInfo.
 */
#include "hegemony/windows/ui_hegemony_faction_cell.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "hegemony/model/hegemony_colors.h"
#include "hegemony/model/hegemony_state.h"
#include "tables/rows.h"
#include "ui/text/colorful_image.h"
#include "ui/text/ui_text.h"

namespace legions {

void UI_Hegemony_FactionInfo_CellBase::describe(Fields& f) {
    f.field("FactionName", name_);
    f.field("FactionIcon", factionIcon_);
    f.field("BG", bg_);
    f.field("MineDeco", mineDeco_);
    colors_.describe(
        f, {"Color_Red", "Color_Blue", "Color_Cyan", "Color_Yellow", "Color_Green", "Color_Pink", "Color_Purple"});
}

void UI_Hegemony_FactionInfo_CellBase::SetInfo(uint8_t factionId) {
    const g_hegemony_faction* row = g_hegemony_faction_k.find(factionId);
    name_->setText(row ? row->name : "ui_hegemony_map_noOwner");
    factionIcon_->node().setActive(row != nullptr);
    if (row) factionIcon_->setSprite(Sprite::named(row->icon));
    // Gray serves twice: for a faction without a row, and as the fallback for a colour that the
    // palette does not have.
    const Color gray = HegemonyUtil::GetColor("RBControl", "Center", "Gray");
    // The side's colour fades out across the ground.
    const Color color = row ? colors_.of(row->color, gray) : gray;
    bg_->From = color;
    bg_->To = {color.r, color.g, color.b, 0};
    bg_->setMeshDirty();
    // The test for 0 keeps a player who has joined no side from seeing the unowned cell marked as
    // his.
    mineDeco_->setActive(factionId != 0 && factionId == HegemonyState::current().JoinFactionId());
}

}  // namespace legions
