/*
 * Edits a UTF-8 string and mirrors it in a label. The caret is a byte index kept on character
 * boundaries, while limits and validators count UTF-16 units. Typed and pasted text passes admit
 * one character at a time, removal goes through erase, and both finish in changed, which updates
 * the label before it tells the listeners. While the field has the focus, lateUpdate shifts the
 * label to keep the caret in sight and then draws the caret.
 */
#include "engine/ui/controls/text_field.h"

#include <cmath>

#include "base/text/unicode.h"
#include "engine/runtime/time.h"
#include "engine/text/label.h"
#include "engine/ui/canvas/clip.h"
#include "engine/ui/canvas/image.h"

namespace legions {
namespace {

bool continuesCharacter(char byte) {
    // UTF-8 marks every byte after a character's first with the top bits 10: in the pair C3 A9
    // only A9 continues.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string encoded(char32_t character) {
    return toUtf8(std::u32string_view(&character, 1));
}

}  // namespace

void TextField::setText(std::string text) {
    text = utf16Substring(text, 0, characterLimit_ > 0 ? characterLimit_ : utf16Length(text));
    if (text == text_) return;
    text_ = std::move(text);
    moveCaret(text_.size());
    changed();
}

void TextField::setCharacterLimit(int limit) {
    characterLimit_ = limit;
    // Cuts the present text to the new limit, and raises a change only if that shortened it.
    setText(text_);
}

void TextField::focus() {
    Input::setFocus(&node());
    moveCaret(text_.size());
}

int TextField::caretPosition() const {
    // The two counts differ outside ASCII: behind a single four-byte character caret_ is 4 and
    // this is 2.
    return utf16Length(std::string_view(text_).substr(0, caret_));
}

void TextField::type(const std::string& text) {
    // The selection goes first, with a change of its own, even if nothing of the new text is then
    // admitted.
    if (allSelected_) erase(0, text_.size());
    // One at a time: a validator may depend on what the listeners have counted so far.
    for (const char32_t typed : toUtf32(text)) {
        const char32_t character = admit(typed);
        if (character == 0) continue;
        const std::string bytes = encoded(character);
        text_.insert(caret_, bytes);
        // Moved before the listeners run; they may set the text, and the next character goes in
        // wherever the caret is by then.
        moveCaret(caret_ + bytes.size());
        changed();
    }
    onTyped.raise(text_);
}

Label& TextField::label() const {
    return *label_;
}

Node* TextField::caretNode() const {
    return caretImage_ ? &caretImage_->node() : nullptr;
}

void TextField::onPress(const PointerEvent& event) {
    if (!accepts(event)) return;
    const bool wasFocused = isFocused();
    focus();
    const auto point = label_->rect().screenToLocal(event.position);
    // The press that gives the focus leaves the caret at the end; only a later one places it.
    if (wasFocused && point) moveCaret(label_->indexAt(*point));
}

void TextField::onKey(Key key) {
    switch (key) {
        case Key::Left: return moveCaret(before(caret_));
        case Key::Right: return moveCaret(after(caret_));
        case Key::Home: return moveCaret(0);
        case Key::End: return moveCaret(text_.size());
        case Key::Backspace: return erase(before(caret_), caret_);
        case Key::Delete: return erase(caret_, after(caret_));
        case Key::SelectAll: allSelected_ = !text_.empty(); return;
        // Pasted text is filtered like typed text, so line breaks drop out of a single-line field.
        case Key::Paste: return type(Input::clipboard());
        case Key::Copy:
        case Key::Cut:
            // The whole text is the only selection there is, so without it there is nothing to
            // copy.
            if (!allSelected_) return;
            Input::setClipboard(text_);
            if (key == Key::Cut) erase(0, text_.size());
            return;
        case Key::Enter:
            if (multiline_) return type("\n");
            // The focus goes first so that the editing has ended before the submission is raised.
            Input::setFocus(nullptr);
            return onSubmit.raise(text_);
        case Key::Escape:
        case Key::Tab: return Input::setFocus(nullptr);
        case Key::F10:
        case Key::F11: return;
    }
}

void TextField::onFocusLost() {
    if (caretImage_) caretImage_->setEnabled(false);
    UiRect& rect = label_->rect();
    // Takes back the scrolling, so that the label rests where its placement puts it.
    rect.setAnchoredPosition(rect.anchoredPosition() - std::exchange(scroll_, Vec2(0)));
    moveCaret(text_.size());
    onEnd_.call({text_});
    onEndEdit.raise(text_);
}

void TextField::onEnable() {
    Control::onEnable();
    label_->setRichText(false);
    label_->setWrap(multiline_);
    show();
}

void TextField::onDisable() {
    if (isFocused()) Input::setFocus(nullptr);
}

void TextField::lateUpdate() {
    if (!isFocused()) return;
    blinkTime_ += Time::realDelta();
    // Has to come before showCaret, which places the caret by the label's position.
    scrollToCaret();
    showCaret();
}

char32_t TextField::admit(char32_t character) const {
    if (character == U'\x7f' || (character < U' ' && !(multiline_ && character == U'\n'))) return 0;
    // With a limit of 5 and 4 units in use, a character that needs two units is refused.
    if (characterLimit_ > 0 && utf16Length(text_ + encoded(character)) > characterLimit_) return 0;
    // A validator takes the place of the integer rule, and may answer with another character than
    // the one typed.
    if (validator_) return validator_(text_, caretPosition(), character);
    if (!integerOnly_) return character;
    // Nothing may go in front of a minus: a 3 typed before -5 would give 3-5.
    if (caret_ == 0 && text_.starts_with('-')) return 0;
    return (character >= U'0' && character <= U'9') || (character == U'-' && caret_ == 0) ? character : 0;
}

void TextField::erase(size_t from, size_t to) {
    // Any removal takes the whole selection, whatever range the key asked for.
    if (allSelected_) {
        from = 0;
        to = text_.size();
    }
    // Backspace at the start and Delete at the end arrive here as empty ranges and raise nothing.
    if (from == to) return;
    text_.erase(from, to - from);
    moveCaret(from);
    changed();
}

void TextField::moveCaret(size_t position) {
    caret_ = std::min(position, text_.size());
    // Every move of the caret drops the selection and restarts the blinking, so the caret is
    // visible right after a key.
    allSelected_ = false;
    blinkTime_ = 0;
}

size_t TextField::before(size_t position) const {
    if (position == 0) return 0;
    // Steps back over a whole character: from 3 in a text of one single-byte and one two-byte
    // character to 1.
    while (--position > 0 && continuesCharacter(text_[position])) {
    }
    return position;
}

size_t TextField::after(size_t position) const {
    if (position == text_.size()) return position;
    while (++position < text_.size() && continuesCharacter(text_[position])) {
    }
    return position;
}

void TextField::changed() {
    show();
    onChange_.call({text_});
    onValueChanged.raise(text_);
}

void TextField::show() {
    label_->setText(text_);
    if (placeholder_) placeholder_->setActive(text_.empty());
}

void TextField::showCaret() {
    if (!caretImage_) {
        caretImage_ = &Node::create("Caret", label_->node().parent()).add<Image>();
        caretImage_->setTakesTaps(false);
        RectPlacement placement;
        // An overlay is left out of the layout, so the caret takes up no room beside the label.
        placement.overlay = true;
        placement.at = Vec2(0.5f);
        caretImage_->rect().setPlacement(placement);
    }
    // The same picture, widened, marks the selection.
    const Vec2 from = label_->caretPosition(allSelected_ ? 0 : caret_);
    const Vec2 to = label_->caretPosition(allSelected_ ? text_.size() : caret_);
    // For a selection from x 0 to x 80 the picture is 82 wide and centred at 40; a plain caret has
    // no distance to cover and is 2 wide.
    caretImage_->rect().setSize(glm::abs(to - from) + Vec2(2, label_->lineHeight()));
    caretImage_->node().setPosition(label_->node().toWorld(Vec3((from + to) / 2.0f, 0)));
    caretImage_->setColor(label_->color());
    caretImage_->setAlpha(allSelected_ ? 0.3f : 1.0f);
    // Visible for the first 0.6 of each second, and steadily while it marks a selection.
    caretImage_->setEnabled(allSelected_ || std::fmod(blinkTime_, 1.0f) < 0.6f);
}

void TextField::scrollToCaret() {
    UiRect& rect = label_->rect();
    const Vec2 caret = label_->caretPosition(caret_);
    const Rect room = rect.rect();
    // Positive when the lower edge of the caret's line lies under the label's rectangle.
    const float below = room.y - (caret.y - label_->lineHeight() / 2);
    const Vec2 scroll(std::min(room.xMax() - caret.x, 0.0f), multiline_ ? std::max(below, 0.0f) : 0.0f);
    // Caret and rectangle are both in the label's space, so the scroll counts from the resting
    // place and replaces the old one. With room up to 100 and the caret at 130 it is -30; after an
    // earlier -20 the label moves by -10.
    rect.setAnchoredPosition(rect.anchoredPosition() + scroll - std::exchange(scroll_, scroll));
}

void TextField::describe(Fields& f) {
    Control::describe(f);
    f.needs<Clip>();
    f.field("label", label_);
    f.optional("placeholder", placeholder_);
    f.field("text", text_);
    f.field("characterLimit", characterLimit_);
    f.field("integerOnly", integerOnly_);
    f.field("multiline", multiline_);
    f.field("onChange", onChange_);
    f.field("onEndEdit", onEnd_);
}

LEGIONS_COMPONENT(TextField);

}  // namespace legions
