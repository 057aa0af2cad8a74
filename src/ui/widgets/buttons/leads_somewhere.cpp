/*
 * Shows a control, or lets a picture take taps, only while there is something to open.
 */
#include "ui/widgets/buttons/leads_somewhere.h"

#include "engine/input/pointer_events.h"
#include "engine/object/node.h"

namespace legions {

void showIfItLeads(Node& control, bool leadsSomewhere) {
    control.setActive(leadsSomewhere);
}

void tapIfItLeads(Node& picture, bool leadsSomewhere) {
    // Both handler kinds are switched, so a picture that leads nowhere takes neither taps nor
    // presses.
    for (Component* component : picture.components()) {
        if (dynamic_cast<TapHandler*>(component) || dynamic_cast<PressHandler*>(component))
            component->setEnabled(leadsSomewhere);
    }
}

}  // namespace legions
