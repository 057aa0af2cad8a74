/*
 * Switches a text between styles held as stored fields, by index or by a yes or no.
 */
#include "ui/text/style_switches.h"

#include "engine/assets/assets.h"
#include "engine/templates/fields.h"
#include "ui/text/ui_text_style.h"

namespace legions {

LEGIONS_COMPONENT(UITextState);
LEGIONS_COMPONENT(UICommonStyle);

void UITextState::SetStates(int index) {
    // The checked access throws for an index outside the list. A negative index turns into a huge
    // unsigned one and throws as well.
    node().get<UIText>().setStyle(states_.at(static_cast<std::size_t>(index)));
}

void UITextState::describe(Fields& f) {
    f.field("States", states_);
    f.method("SetStates", &UITextState::SetStates);
}

void UICommonStyle::Set(bool value) {
    target_->setStyle(value ? enough_ : unEnough_);
}

void UICommonStyle::describe(Fields& f) {
    f.field("enough", enough_);
    f.field("unEnough", unEnough_);
    f.field("target", target_);
    f.method("Set", &UICommonStyle::Set);
}

}  // namespace legions
