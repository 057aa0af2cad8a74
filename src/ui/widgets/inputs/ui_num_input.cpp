/*
 * Keeps a number within a range and the text field in step with it. Typed text and `setNum` both
 * end in `OnInputEndEdit`, which cuts, parses and clamps the text, writes it back and raises the
 * event.
 */
#include "ui/widgets/inputs/ui_num_input.h"

#include <algorithm>

#include "base/log.h"
#include "base/text/strings.h"
#include "base/text/unicode.h"
#include "engine/ui/controls/text_field.h"

namespace legions {

void UINumInput::Initialize(uint32_t defaultValue, uint32_t min, uint32_t max) {
    // A reversed range is refused and leaves the old range and number; equal bounds are accepted.
    if (max < min) return logError("max can not be zero");
    min_ = min;
    max_ = max;
    setNum(defaultValue);
}

void UINumInput::setNum(uint32_t value) {
    field().setText(std::to_string(value));
    OnInputEndEdit(std::to_string(value));
}

TextField& UINumInput::field() const {
    return input_ ? *input_ : node().get<TextField>();
}

void UINumInput::onCreate() {
    field().setIntegerOnly(true);
    field().onEndEdit.subscribe(this, &UINumInput::OnInputEndEdit);
}

void UINumInput::OnInputEndEdit(std::string text) {
    // One character more than the maximum has is kept, so that too long a number still exceeds it:
    // with a maximum of 99, "1234" becomes "123" and then 99.
    const int maxStrLength = static_cast<int>(std::to_string(max_).size()) + 1;
    text = utf16Substring(text, 0, maxStrLength);
    // 64 bits keep a value above the `uint32_t` range from wrapping before the clamp. Text that is
    // no number counts as 0.
    const int64_t typed = std::max<int64_t>(parseInteger(text).value_or(0), 0);
    num_ = static_cast<uint32_t>(std::clamp<int64_t>(typed, min_, max_));
    field().setText(num_ == typed ? text : std::to_string(num_));
    OnValueChanged.raise();
}

void UINumInput::describe(Fields& f) {
    f.optional("Input", input_);
}

LEGIONS_COMPONENT(UINumInput);

}  // namespace legions
