// The season pass's button on the town's top bar: shown while a season runs, with the player's level in it, and the
// pass's own icon once the pass is bought.

#include "player/functions/func_util.h"
#include "tasks/season/amass_state.h"
#include "town/main_screen/top_buttons.h"

namespace legions {
namespace {

bool seasonRuns(const PlayerState& player) {
    return FuncUtil::GetFuncUnlocked(E_g_function::amass) && !player.feature<AmassState>().NoSeason();
}

std::string levelOf(const PlayerState& player) {
    const auto season = player.feature<AmassState>().CurrentSeason();
    return season ? std::to_string(season->Level()) : std::string();
}

std::string iconOf(const PlayerState& player) {
    const auto season = player.feature<AmassState>().CurrentSeason();
    return season && season->BoughtAdvance() ? "icon_season_pass" : "icon_season";
}

// Its red dot is the season's hint, through the function.
const TopButtonKind button(15, {.function = E_g_function::amass,
                                .icon = "icon_season",
                                .CheckShow = seasonRuns,
                                .caption = levelOf,
                                .iconOf = iconOf});

}  // namespace
}  // namespace legions
