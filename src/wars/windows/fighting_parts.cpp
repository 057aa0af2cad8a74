/*
 * Shows the cheer effect and hides it after a delay, and builds, empties and looks up the hero
 * cells of the grid.
 */
#include "wars/windows/fighting_parts.h"

#include "engine/animation/animator.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

constexpr float kCheerEffectSeconds = 0.5f;

}  // namespace

void CheerEffect::play(Component& owner) {
    // Otherwise the wait of a cheer 0.3 s ago would hide this one after 0.2 s.
    wait_.kill();
    anim_->setActive(true);
    if (const Ref<Animator> animator = anim_->find<Animator>()) animator->play("Effect_GuWu");
    wait_ = callLater(owner, kCheerEffectSeconds, [anim = anim_] {
        if (anim) anim->setActive(false);
    });
}

void FightingHeroGrid::reset(Node& container, HeroCell& cell) {
    if (cells_.empty())
        for (int i = 0; i < ROWCOUNT * LINECOUNT; ++i) cells_.emplace_back(&addCell(container, cell));
    for (const Ref<HeroCell>& each : cells_) each->InitEmpty();
}

FightingHeroGrid::HeroCell* FightingHeroGrid::at(int index) const {
    // Before the first reset every index gives null.
    if (index < 0 || index >= static_cast<int>(cells_.size())) return nullptr;
    return cells_[static_cast<size_t>(index)].get();
}

}  // namespace legions
