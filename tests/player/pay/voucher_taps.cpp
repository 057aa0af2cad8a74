// The vouchers in the random taps: odd seeds have used up their quota, whose prompt leads to the unlimited
// privileges.

#include "support/game/journey.h"
#include "support/game/random_taps.h"

namespace legions {
namespace {

const randomTaps::LeadsFurther quotaUsedUp("the vouchers' quota", [](Journey& game, int seed) {
    cs_player_state& state = game.server.player().state;
    if (seed % 2 == 1) state.voucher.voucher_used_quota = state.voucher.voucher_max_quota;
});

}  // namespace
}  // namespace legions
