#pragma once

#include <functional>
#include <string>

#include "engine/ui/controls/control.h"

namespace legions {

class Image;
class Label;

/// A text that the player edits. A press gives it the keyboard; Enter, Escape or a press elsewhere ends the editing.
class TextField final : public Control, public KeyboardHandler {
public:
    /// Gets the text, the caret's place in UTF-16 units and a typed character; answers what to insert, or 0 for
    /// nothing.
    using Validator = std::function<char32_t(const std::string& text, int index, char32_t added)>;

    /// Raised by every change, also one made by code, and only by a change.
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    /// Raised after `onEndEdit` when Enter has ended the editing.
    Event<std::string> onSubmit;
    /// Raised once a run of typed text (a key's, a paste's) has been admitted or refused character by character.
    Event<std::string> onTyped;

    const std::string& text() const { return text_; }
    /// Cut to the character limit.
    void setText(std::string text);
    /// In UTF-16 units; 0 for none.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    /// Lets only digits and a leading minus be typed.
    void setIntegerOnly(bool integerOnly) { integerOnly_ = integerOnly; }
    void setValidator(Validator validator) { validator_ = std::move(validator); }

    bool isFocused() const { return Input::focus() == &node(); }
    /// Takes the keyboard, with the caret at the end.
    void focus();
    /// In UTF-16 units.
    int caretPosition() const;
    /// Inserts at the caret as if typed.
    void type(const std::string& text);

    Label& label() const;
    /// Null until the field has been edited.
    Node* caretNode() const;

    void onPress(const PointerEvent& event) override;
    void onKey(Key key) override;
    void onText(const std::string& text) override { type(text); }
    void onFocusLost() override;

    void describe(Fields& f) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    char32_t admit(char32_t character) const;
    void erase(size_t from, size_t to);
    void moveCaret(size_t position);
    size_t before(size_t position) const;
    size_t after(size_t position) const;
    void changed();
    void show();
    void showCaret();
    void scrollToCaret();

    Ref<Label> label_;
    /// Shown while the text is empty.
    Ref<Node> placeholder_;
    std::string text_;
    int characterLimit_ = 0;
    bool integerOnly_ = false;
    bool multiline_ = false;
    Validator validator_;
    Binding onChange_;
    Binding onEnd_;

    /// A byte index.
    size_t caret_ = 0;
    bool allSelected_ = false;
    Ref<Image> caretImage_;
    float blinkTime_ = 0;
    /// How far the label has been moved to keep the caret in sight.
    Vec2 scroll_{0, 0};
};

}  // namespace legions
