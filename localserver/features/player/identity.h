#pragma once

#include "protocol/records.h"

namespace legions::localserver {

class Player;
class World;

/// What everybody may see of that player as he is now, for a record that keeps it beside his id: a new name,
/// portrait or level reaches every list of the living that shows him. One who is not on the server keeps what the
/// record had.
cs_player_id shownAsNow(const World& world, cs_player_id kept);
/// An army kept since it was set up, under the name that its player bears now.
cs_battle_player_info shownAsNow(const World& world, cs_battle_player_info army);

/// What a feature tells, once a player's card has changed (his name, level, VIP level, portrait or power), of the
/// records of him that clients hold already and would show as they were until they are told again: a static object in
/// that feature's own file.
class CardRetelling {
public:
    using Tell = void (*)(World&, Player&);
    explicit CardRetelling(Tell tell);
    static void tellAll(World& world, Player& player);
};

/// Tells the player his card, changed but for its name, and every feature's records of him.
void tellNewCard(Player& player);

}  // namespace legions::localserver
