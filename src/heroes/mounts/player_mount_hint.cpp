/*
 * Answers the hint on the player's mounts: it holds as soon as one mount can be upgraded or made
 * from pieces.
 */
#include "heroes/mounts/mounts.h"
#include "player/hints/player_info_hint.h"
#include "player/items/items.h"

namespace legions {
namespace {

bool canBeMadeOrRaised(const MountState& mount) {
    if (mount.Had()) return mount.CanUpgrade() == MountState::E_CanUpgrade::OK;
    const g_mount& row = mount.Stat();
    // A row with show 0 gives no hint, however many pieces are held. With piece_item_cnt 30, 29
    // pieces are too few and 30 are enough.
    return row.show != 0 && PlayerState::current().feature<Items>().count(row.piece_item_id) >= row.piece_item_cnt;
}

class PlayerMount final : public HintSystem {
public:
    PlayerMount() { SetFunction(E_g_function::mount, true); }

private:
    std::optional<bool> Check() override {
        return std::ranges::any_of(PlayerState::current().feature<Mounts>().mountStates(),
                                   [](const auto& entry) { return canBeMadeOrRaised(*entry.second); });
    }
};

const PlayerInfoHint::Child<PlayerMount> hint(PlayerInfoHint::Entry::playerMount);

}  // namespace
}  // namespace legions
