#include "heroes/cards/ui_hero_card_cutter.h"

#include <sstream>

#include "engine/ui/canvas/image.h"
#include "tables/rows.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroCardCutter);

void UI_HeroCardCutter::describe(Fields& f) {
    f.field("heroIcon", heroIcon_);
}

void UI_HeroCardCutter::Cut(const g_hero& row) {
    std::istringstream numbers(row.icon_lineup_cutrect);
    Rect cut{};
    char bar = 0;
    numbers >> cut.x >> bar >> cut.y >> bar >> cut.width >> bar >> cut.height;
    heroIcon_->setUvRect(numbers ? cut : Rect{0, 0, 1, 1});
    // A card of another shape than the cut shows the middle of it, whole in one direction, rather than bending it.
    heroIcon_->setCovers(true);
}

}  // namespace legions
