#include "ui/widgets/inputs/ui_input.h"

#include "base/text/strings.h"
#include "base/text/unicode.h"
#include "engine/text/label.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/text_field.h"
#include "tables/table_util.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/sprite_gray.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr Color beyColor = Color::fromBytes(204, 49, 52);

}  // namespace

TextField& UIInput::input() const {
    return node().get<TextField>();
}

const std::string& UIInput::text() const {
    return input().text();
}

void UIInput::setText(std::string text) {
    input().setText(std::move(text));
}

int UIInput::maxvalue() const {
    return maxvalue_ == E_g_global_var{} ? 0 : TableUtil::GetGlobalVarInt(maxvalue_);
}

int UIInput::count() const {
    int width = 0;
    for (const char16_t unit : toUtf16(showText->text())) width += unit <= u'~' ? 1 : 2;
    return width;
}

/// Repeats until nothing changes: removing one thing can put another together, as in "[ N]".
std::string UIInput::illicitFilter(std::string text) const {
    for (size_t before = 0; before != text.size();) {
        before = text.size();
        for (const std::string& illicit : filterchar_) text = replaceAll(text, illicit, "");
        std::erase_if(text, [](char unit) { return unit == ' ' || unit == '\r' || unit == '\n'; });
    }
    return text;
}

/// What the filter takes out is said, in its own list, so that a name is not changed without a word nor the words
/// promise more than it does.
void UIInput::EndEdit(const std::string& typed) {
    std::string kept = illicitFilter(typed);
    if (kept != typed) UIDlgMgr::showMessage("ui_input_leftOut", true, {escapeMarkup(filteredText())});
    setText(std::move(kept));
}

/// The filter's own pieces as the player would type them; line breaks go with the blanks.
std::string UIInput::filteredText() const {
    std::vector<std::string> pieces;
    for (const std::string& piece : filterchar_) {
        if (piece != "\n") pieces.push_back(piece);
    }
    return join(pieces, " ");
}

void UIInput::onCreate() {
    if (tips_) {
        tipsText_ = tips_->text();
        tipsStyle_ = tips_->style();
        tipsColor_ = tips_->textComp().color();
        tipsTranslate_ = tips_->translate();
    }
    input().onValueChanged.subscribe(this, &UIInput::updateState);
    input().onEndEdit.subscribe(this, &UIInput::EndEdit);
    if (!showText) showText = copyOf(input().label(), &node());
    showText->setText(illicitFilter(text()));
    AlphaGroup::of(input().label().node()).setAlpha(0);
}

void UIInput::lateUpdate() {
    Node* caret = input().caretNode();
    if (!caret) return;
    if (caret != caret->parent()->children().back()) caret->moveToLast();
    // The field moves its own label to keep the caret in sight.
    showText->node().setPosition(input().label().node().position());
}

void UIInput::updateState(const std::string& typed) {
    showText->setText(illicitFilter(typed));
    if (maxvalue_ == E_g_global_var{}) return;
    const bool beyond = isBeyond();
    showText->setColor(beyond ? beyColor : norColor_);
    if (tips_) showHint(beyond);
    if (btnConfirm_) btnConfirm_->setInteractable(!beyond);
    if (btnConfirm_ && btnConfirmImg_) SpriteGray::SetGray(*btnConfirmImg_, beyond);
    eventStateUpdate.raise(beyond);
}

void UIInput::showHint(bool beyond) {
    tips_->setColor(beyond ? beyColor : tipsColor_);
    tips_->setStyle(beyond ? nullptr : tipsStyle_);
    tips_->setTranslate(beyond || tipsTranslate_);
    beyond ? tips_->format("ui_failTips_input_overtopLength", maxvalue() / 2) : tips_->setText(tipsText_);
}

void UIInput::describe(Fields& f) {
    f.needs<TextField>();
    f.field("maxvalue", maxvalue_);
    f.optional("tips", tips_);
    f.optional("btnConfirm", btnConfirm_);
    f.optional("btnConfirmImg", btnConfirmImg_);
    f.optional("showText", showText);
    f.field("norColor", norColor_);
    f.field("filterchar", filterchar_);
}

LEGIONS_COMPONENT(UIInput);

}  // namespace legions
