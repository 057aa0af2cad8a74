/*
 * Raises the id of the link under a tap, or hands the tap to a handler sought from the parent
 * upwards, past this label.
 */
#include "engine/text/rich_label.h"

#include "engine/templates/fields.h"

namespace legions {

LEGIONS_COMPONENT(RichLabel);

void RichLabel::onTap(const PointerEvent& event) {
    const auto point = rect().screenToLocal(event.position);
    if (const auto link = point ? linkAt(*point) : std::nullopt) {
        onLink.raise(*link);
    } else if (Node* above = findHandler<TapHandler>(node().parent())) {
        deliver(*above, &TapHandler::onTap, event);
    }
}

}  // namespace legions
