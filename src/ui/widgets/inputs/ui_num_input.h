#pragma once

#include "engine/object/component.h"

namespace legions {

class TextField;

/// A whole number within a range, typed into a text field.
class UINumInput final : public Component {
public:
    /// Raised by every end of editing and every `setNum`, also when the value stays.
    Event<> OnValueChanged;

    void Initialize(uint32_t defaultValue, uint32_t min, uint32_t max);
    uint32_t Num() const { return num_; }
    /// Clamped to the range.
    void setNum(uint32_t value);

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void OnInputEndEdit(std::string text);
    TextField& field() const;

    /// By default the field on its own node.
    Ref<TextField> input_;
    uint32_t num_ = 0;
    uint32_t min_ = 0;
    uint32_t max_ = 0;
};

}  // namespace legions
