/*
 * Connects the tree's state to shared widgets: showLuckRanks tells the scroller how to draw a
 * line, and reloadLuckRanks then tells it how many there are.
 */
#include "activities/events/wishing_tree/windows/wish_window_parts.h"

#include "activities/events/wishing_tree/windows/wish_luck_box.h"
#include "engine/object/node.h"
#include "engine/ui/controls/scroll_view.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_player_state.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/widgets/lists/recycle_scroller.h"

namespace legions {
namespace {

ActivityWishingTreeState& tree() {
    return PlayerState::current().feature<ActivityWishingTreeState>();
}

E_g_res_type treeCurrency() {
    return static_cast<E_g_res_type>(ActivityWishingTreeState::ResType());
}

}  // namespace

void showTreeCurrency(UI_PlayerState& bar) {
    bar.Add(treeCurrency(), true);
    bar.Show();
}

bool allowedToWish(ActivityWishingTreeState::canWishing check) {
    return allowed(ActivityWishingTreeState::wishVerdict(check));
}

void showLuckRanks(RecycleScroller& scroller, UI_HeroWish_LuckBox& cell) {
    scroller.Initialize(cell, [](UI_HeroWish_LuckBox& line, int index) {
        const auto& ranks = tree().luckRank();
        line.setActive(true);
        // The ranks are read again for each line drawn, so an index left from a longer list is
        // skipped rather than read past the end.
        if (index >= 0 && static_cast<size_t>(index) < ranks.size()) line.init(ranks[index]);
    });
}

void reloadLuckRanks(RecycleScroller& scroller) {
    scroller.Reload(static_cast<int>(tree().luckRank().size()));
    scroller.Scroller().setNormalizedPosition(AxisY, 1);
}

// The steps run one after another: shake to 0.5 s, pause to 1 s, fall to 2 s, then the reward, and
// at 3 s the cell is put back.
Sequence dropOutOfTheTree(const Owner& owner, Node& cell, Vec3 home, std::function<void()> showReward) {
    return Sequence(owner)
        .append(tweenShake(cell, 0.5f, Shake{.strength = Vec3(5), .vibrato = 10, .randomness = 90}))
        .appendInterval(0.5f)
        .append(tweenLocalPosition(cell, {0, -1000, 0}, 1).ease(Ease::InOutQuart))
        .appendCallback(std::move(showReward))
        .appendInterval(1)
        .appendCallback([at = Ref<Node>(&cell), home] {
            // The cell may be gone by the time the sequence ends, so the Ref is tested first.
            if (at) at->setLocalPosition(home);
        });
}

}  // namespace legions
