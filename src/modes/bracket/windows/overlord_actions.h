#pragma once

#include "modes/bracket/bracket_state.h"

namespace legions {

class UIText;
class UI_PlayerIcon;

namespace overlord {

/// Watches a fought match again; the world map follows its end.
void playMatch(const RichManPKPlayerClash& clash);
/// Opens the contender's line-up, fetching it first when it is not here yet. A failed fetch tells nothing.
void showLineUp(const RichManPKPlayerPtr& contender, bool isPrepare);
/// The contender's name and icon: the player's own one for the player.
void showContender(const RichManPKPlayer& contender, UIText* name, UI_PlayerIcon* icon);

}  // namespace overlord
}  // namespace legions
