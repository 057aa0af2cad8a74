#pragma once

#include "engine/input/pointer_events.h"
#include "engine/ui/canvas/graphic.h"

namespace legions {

/// A field of colours to press or drag on: the hue runs from left to right; white is at the top and black at the
/// bottom.
class ColorPicker final : public Graphic, public PressHandler, public DragHandler {
public:
    Event<Color> onValueChanged;

    Color value() const { return value_; }
    void setValue(Color value);

    void onPress(const PointerEvent& event) override { onDrag(event); }
    void onDrag(const PointerEvent& event) override;

protected:
    void fillMesh(UiMesh& mesh) override;

private:
    Color value_{1, 1, 1, 1};
};

}  // namespace legions
