/*
 * Turns a stored text or key into what the label on the same node shows. A new text is stored
 * first, and updateText then has output build the final string and writes it to the rich label if
 * there is one, else to the plain one. The look travels apart from the text, through
 * updateTextStyle, and reaches plain labels only. onStart applies both.
 */
#include "ui/text/ui_text.h"

#include "base/failure.h"
#include "base/log.h"
#include "core/text/string_util.h"
#include "engine/assets/assets.h"
#include "engine/templates/fields.h"
#include "engine/text/markup.h"
#include "engine/text/rich_label.h"
#include "tables/texts/localization.h"
#include "ui/text/ui_text_style.h"
#include "ui/util/edition.h"

namespace legions {

LEGIONS_COMPONENT(UIText);

void UIText::describe(Fields& f) {
    f.field("textStyle", style_);
    f.field("text", text_);
    f.field("translate", translate_);
    f.shorthand("key", &UIText::readKey);
}

void UIText::readKey(std::string_view key) {
    // An empty key changes nothing, so text_ may still be without a value, and onCreate then does
    // not start early.
    if (key.empty()) return;
    text_ = key;
    translate_ = true;
}

void UIText::onCreate() {
    // Ahead of the start, so that whoever has just copied the node can measure it.
    if (text_) onStart();
}

void UIText::onStart() {
    updateTextStyle();
    updateText();
}

void UIText::setText(const FormatArg& text) {
    text_ = text.toString();
    // Ends the verbatim state that setPlainText or setMarkup left. translate_ is not touched:
    // after those two it is still false, so a key set here is not looked up until translation is
    // turned on again.
    verbatim_ = Verbatim::no;
    updateText();
}

void UIText::setPlainText(std::string text) {
    setVerbatim(std::move(text), Verbatim::plain);
}

void UIText::setMarkup(std::string text) {
    setVerbatim(std::move(text), Verbatim::markup);
}

void UIText::setVerbatim(std::string text, Verbatim verbatim) {
    text_ = std::move(text);
    // Both the translation and the old arguments go, so nothing from an earlier text can alter
    // this one.
    translate_ = false;
    verbatim_ = verbatim;
    args_.clear();
    updateText();
}

void UIText::formatWith(std::string text, std::vector<FormatArg> arguments) {
    // Stored before the text, because setText renders at once and output needs the new values by
    // then.
    args_ = std::move(arguments);
    setText(std::move(text));
}

void UIText::setTranslate(bool translate) {
    if (std::exchange(translate_, translate) != translate) updateText();
}

void UIText::setTranslateText(std::string key) {
    translate_ = true;
    setText(std::move(key));
}

void UIText::setStyle(std::shared_ptr<UITextStyle> style) {
    style_ = std::move(style);
    // With a null style this returns early, and the label keeps the look it had.
    updateTextStyle();
}

void UIText::setColor(Color color) {
    // A server's answer may still write to the texts of a window that has closed.
    if (const auto label = node().find<Label>()) label->setColor(color);
}

Label& UIText::textComp() const {
    return node().get<Label>();
}

Ref<RichLabel> UIText::tmp() const {
    return node().find<RichLabel>();
}

// Verbatim texts win over translation. Otherwise the arguments go in before Wildcard runs, so
// markers inside an argument are expanded too. Without arguments the formatting is skipped, and
// braces in the text stay as they are.
std::string UIText::output() const {
    const auto formatted = [this](const std::string& text) {
        return args_.empty() ? text : formatTextWith(text, args_);
    };
    if (verbatim_ != Verbatim::no) return text();
    if (translate_) return formatted(Localization::findLocText(text_ ? text_->c_str() : nullptr));
    return StringUtil::Wildcard(formatted(text()));
}

void UIText::updateText() {
    const std::string shown = output();
    if (const auto rich = tmp()) {
        const std::string body = verbatim_ == Verbatim::plain    ? escapeMarkup(shown)
                                 : verbatim_ == Verbatim::markup ? shown
                                                                 : StringUtil::ParseSkillBuff(shown);
        // The tag is put in front after the escaping, or it would be escaped along with a plain
        // text.
        rich->setText((Edition::TextAutoBreakSpace ? "" : "<nobr>") + body);
    } else if (const auto label = node().find<Label>()) {
        // A label that does not read tags gets the raw text, since it would show the escapes
        // themselves.
        label->setText(verbatim_ == Verbatim::plain && label->richText() ? escapeMarkup(shown) : shown);
    }
}

void UIText::updateTextStyle() {
    using Effect = UITextStyle::Effect;
    const UITextStyle::Style* style = style_ ? style_->current() : nullptr;
    const auto label = node().find<Label>();
    if (!style || !label || tmp()) return;
    // Starts from the label's present settings, so that those the style does not name survive.
    TextSettings settings = label->settings();
    settings.font = style->font;
    settings.fontStyle = style->fontStyle;
    settings.fontSize = style->fontSize;
    settings.lineSpacing = style->lineSpacing;
    label->setSettings(settings);
    label->setColor(style->fontColor);
    // One kind in both slots is ambiguous. Font and colour are applied by now, but the label's
    // shadow and outline stay as they were.
    if (style->effect == style->effect2 && style->effect != Effect::None) {
        logWarning("{}.effect == effect2 ", style_->name);
        return;
    }
    label->setShadow(style->effectOfKind(Effect::Shadow));
    label->setOutline(style->effectOfKind(Effect::Outline));
}

}  // namespace legions
