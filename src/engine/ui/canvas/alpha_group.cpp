/*
 * Holds the alpha and the two switches that a group applies to the tree below it. Alpha is kept
 * within 0 to 1, and one enabled group that is not interactable, at the node or anywhere above, is
 * enough to refuse interaction.
 */
#include "engine/ui/canvas/alpha_group.h"

#include <algorithm>

#include "engine/object/component.h"

namespace legions {

AlphaGroup& AlphaGroup::of(Node& node) {
    return node.getOrAdd<AlphaGroup>();
}

bool AlphaGroup::allowsInteraction(Node& node) {
    for (Node* current = &node; current; current = current->parent()) {
        const auto* group = current->find<AlphaGroup>().get();
        if (group && group->enabled() && !group->interactable_) return false;
    }
    return true;
}

void AlphaGroup::setAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void AlphaGroup::describe(Fields& f) {
    f.field("alpha", alpha_);
    f.field("takesTaps", takesTaps_);
    f.field("interactable", interactable_);
}

LEGIONS_COMPONENT(AlphaGroup);

}  // namespace legions
