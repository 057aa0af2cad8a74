/*
 * Ties a pooled view to a head-up bar and returns it to its pool once per show, with release_
 * doubling as the sign that it is on show.
 */
#include "battle/interface/texts/battle_hud_attachment.h"

#include "battle/interface/hud/battle_hud_legion.h"
#include "engine/tween/tween.h"

namespace legions {

void BattleHUDAttachment::attach(BattleHUDLegion& bar, Node& anchor, Vec3 position, std::function<void()> release) {
    parent_ = bar;
    release_ = std::move(release);
    bar.saveInfo(*this);
    node().setParent(&anchor);
    node().setLocalPosition(position);
    setActive(true);
}

void BattleHUDAttachment::collocation() {
    if (!release_) return;
    killTweens(*this);
    if (parent_) parent_->removeInfo(*this);
    // Emptied before it is called, so a repeated collocation() has nothing left to release.
    std::exchange(release_, nullptr)();
}

}  // namespace legions
