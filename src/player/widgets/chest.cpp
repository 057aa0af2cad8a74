/*
 * Shows a reward chest in one of three pictures, with the animator's node active only in the state
 * Open.
 */
#include "player/widgets/chest.h"

#include "engine/assets/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"

namespace legions {

LEGIONS_COMPONENT(Chest);

void Chest::describe(Fields& f) {
    f.field("m_Icon", icon_);
    f.field("m_Animator", animator_);
    f.field("m_CloseBox", closeBox_);
    f.field("m_CanGetBox", canGetBox_);
    f.field("m_AlreadyGetBox", alreadyGetBox_);
}

void Chest::show(RewardBoxState state) {
    using enum RewardBoxState;
    // Open means ready to be claimed; whatever is neither Open nor Close gets the emptied picture.
    icon_->setSprite(state == Open ? canGetBox_ : state == Close ? closeBox_ : alreadyGetBox_);
    animator_->setActive(state == Open);
}

}  // namespace legions
