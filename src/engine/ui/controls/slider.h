#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/layout/ui_rect.h"

namespace legions {

/// A value between two limits, set by pressing or dragging along the node. Switched off, it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    /// Raised by every change, also one made by code, and only by a change.
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);
    void setValueSilently(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    /// From 0 at the lower limit to 1 at the upper one.
    float fraction() const;

    void onPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    void describe(Fields& f) override;

protected:
    void onEnable() override;

private:
    void follow(const PointerEvent& event);
    void show();
    Axis axis() const { return vertical_ ? AxisY : AxisX; }

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    bool vertical_ = false;
    /// Reaches from the start of its parent to the value.
    Ref<UiRect> fill_;
    /// Sits at the value within its parent.
    Ref<UiRect> handle_;
    Binding onChange_;
};

}  // namespace legions
