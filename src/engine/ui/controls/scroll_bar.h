#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace legions {

/// Shows where a scroll view stands and lets the player drag it. It is vertical when it is higher than broad, and
/// fades out while all of the content fits.
class ScrollBar final : public Component, public PressHandler, public DragHandler {
public:
    void setView(ScrollView* view);

    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    void describe(Fields& f) override;

protected:
    void onEnable() override;
    void lateUpdate() override;

private:
    Axis axis() const;
    float handleFraction() const;
    float pointerFraction(const PointerEvent& event) const;

    /// By default the nearest view above.
    Ref<ScrollView> view_;
    Ref<UiRect> handle_;
    /// Where the handle was taken hold of, as a fraction of the track from the handle's start.
    float grip_ = 0;
};

}  // namespace legions
