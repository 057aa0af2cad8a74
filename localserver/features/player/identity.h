#pragma once

#include "protocol/records.h"

namespace legions::localserver {

class World;

/// What everybody may see of that player as he is now, for a record that keeps it beside his id: a new name,
/// portrait or level reaches every list of the living that shows him. One who is not on the server keeps what the
/// record had.
cs_player_id shownAsNow(const World& world, cs_player_id kept);
/// An army kept since it was set up, under the name that its player bears now.
cs_battle_player_info shownAsNow(const World& world, cs_battle_player_info army);

}  // namespace legions::localserver
