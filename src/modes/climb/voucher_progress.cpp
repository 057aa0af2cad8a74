// How high the tower is climbed, for the voucher tasks that ask.
#include "modes/climb/climb_state.h"
#include "player/pay/voucher_state.h"

namespace legions {
namespace {

uint32_t highestFloor(const PlayerState& player) {
    return player.feature<ClimbState>().climbId();
}

const auto progress = VoucherTaskState::climbId.fill(highestFloor);

}  // namespace
}  // namespace legions
