#pragma once

#include <vector>

#include "engine/ui/controls/control.h"

namespace legions {

class Toggle;

/// Keeps at most one toggle on. A toggle belongs to the group it names, or else to the nearest one above it.
class ToggleGroup final : public Component {
public:
    /// Whether the toggle that is on may be switched off, leaving none.
    bool allowsNone() const { return allowsNone_; }
    void setAllowsNone(bool allows) { allowsNone_ = allows; }
    /// The toggle that is on, or null.
    Toggle* current() const;
    void switchAllOff();

    void describe(Fields& f) override;

private:
    friend class Toggle;

    void join(Toggle& toggle);
    std::vector<Ref<Toggle>> members() const;

    bool allowsNone_ = false;
    std::vector<Ref<Toggle>> joined_;
};

/// A check box, or with a group a radio button.
class Toggle : public Control, public TapHandler {
public:
    /// Raised by every change, also one made by code, and only by a change.
    Event<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setOn(bool on) { change(on, true); }
    /// This toggle's listeners are not told; those of one that the group switches off are.
    void setOnSilently(bool on) { change(on, false); }
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* group);

    void onTap(const PointerEvent& event) override;

    void describe(Fields& f) override;

protected:
    void onEnable() override;

private:
    void change(bool on, bool notify);
    void showMark();

    bool on_ = false;
    Ref<ToggleGroup> group_;
    /// Shown only while on, and only while off.
    Ref<Node> mark_;
    Ref<Node> offMark_;
    Binding onChange_;
};

}  // namespace legions
