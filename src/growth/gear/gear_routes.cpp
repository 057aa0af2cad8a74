// Where the gear's functions lead from outside a hero: the first hero of the line-up, on the tab that shows what he
// wears, from which each piece opens its leveling, inlay and cultivation. A line-up without heroes opens the line-up.
#include "battle/formation/arrays/battle_arrays.h"
#include "growth/details/hero_details_data.h"
#include "player/functions/func_util.h"
#include "player/state/player_state.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

void openFirstOfTheLineup() {
    const std::vector<HeroPtr>& lineup = PlayerState::current().feature<BattleArrays>().OnLegionHeros();
    if (lineup.empty()) return UIWindowMgr::open("UI_Lineup");
    UIWindowMgr::open("UI_HeroDetails",
                      UI_HeroDetails::Data(lineup.front(), true, E_g_function::hero_details_tab_stat));
}

const FunctionRoute intensify(E_g_function::hero_equip_intensify, openFirstOfTheLineup);
const FunctionRoute inlay(E_g_function::hero_equip_inlay, openFirstOfTheLineup);
const FunctionRoute cultivate(E_g_function::hero_equip_cultivate, openFirstOfTheLineup);

}  // namespace
}  // namespace legions
