// The season pass in the random taps: its advance is bought, its box is offered, and an aim of the week moves.

#include "localserver/features/tasks/season_pass.h"
#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::LeadsFurther advanceBought("the season pass's advance", [](Journey& game, int) {
    cs_player_state& state = game.server.player().state;
    state.amass.info.bought_advance = true;
    state.amass.info.bought_advance_box = false;
});

/// As if a battle of the story were won a little after the login: the town tells of the moved aim when it next shows.
const randomTaps::LeadsFurther aimMoved("the season's aim moved", [](Journey& game, int) {
    game.server.player().after(5, [](localserver::Player& player) {
        localserver::countAmassAims(player, E_g_amass_aim_type::story_battle, 1);
    });
});

}  // namespace
}  // namespace legions
