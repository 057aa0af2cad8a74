#include "recruit/windows/pool_heroes.h"

#include "heroes/windows/hero_show_data.h"
#include "recruit/pools/card_set.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

void openPoolHeroes(const CardSet& pool, bool isDiamondReal, E_g_card_set type) {
    auto data = std::make_shared<ShowCardsParam>();
    data->heroList = pool.heroStatL();
    data->isDiamondReal = isDiamondReal;
    data->type = type;
    UIWindowMgr::open("UI_DrawCardShow", data);
}

}  // namespace legions
