#pragma once

#include "engine/object/component.h"

namespace legions {

/// Fades its node with all that is under it, and decides whether they take taps. Nested groups multiply.
class AlphaGroup final : public Component {
public:
    /// The node's group, added when it has none.
    static AlphaGroup& of(Node& node);
    /// Whether no group at or above the node has switched its controls off.
    static bool allowsInteraction(Node& node);

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    /// When false, taps pass through to what lies behind.
    bool takesTaps() const { return takesTaps_; }
    void setTakesTaps(bool takes) { takesTaps_ = takes; }
    /// When false, the controls under it still stop taps but do not react.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    void describe(Fields& f) override;

private:
    float alpha_ = 1;
    bool takesTaps_ = true;
    bool interactable_ = true;
};

}  // namespace legions
