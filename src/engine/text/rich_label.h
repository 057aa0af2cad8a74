#pragma once

#include "engine/input/pointer_events.h"
#include "engine/text/label.h"

namespace legions {

/// A label for texts with links and inline pictures. Its links can be tapped once it takes taps.
class RichLabel final : public Label, public TapHandler {
public:
    /// Raised with the id of the link that was tapped.
    Event<std::string> onLink;

    /// A tap beside the links goes on to the nodes above.
    void onTap(const PointerEvent& event) override;
};

}  // namespace legions
