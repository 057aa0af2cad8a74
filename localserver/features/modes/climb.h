#pragma once

#include "localserver/feature.h"

namespace legions::localserver {

/// The tower's ranking of players and bots by floor, the highest first and, at one floor, the earlier comer; one page
/// at a time.
cs_rank_list climbRanking(Player& player, const cs_rank_req& order);

}  // namespace legions::localserver
