/*
 * Shows a title and the rules text that a Ruledata describes. The constructor trims both strings,
 * and textOf turns the content into the final text when the window opens.
 */
#include "ui/popups/ui_rule.h"

#include "base/text/strings.h"
#include "core/text/string_util.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

std::string textOf(const Ruledata& rule) {
    // Tested first, so it wins over isTranslateContent, which the constructor sets to true by
    // default. With both off the content is shown unchanged.
    if (rule.isNeedPinJie) return StringUtil::ParseSplitLocText(rule.content);
    return rule.isTranslateContent ? StringUtil::ToLocal(rule.content) : rule.content;
}

/// The rules of a feature, behind its help button.
class UI_Rule final : public Component {
public:
    void describe(Fields& f) override {
        f.field("title", title_);
        f.field("content", content_);
        f.method("OnOpen", &UI_Rule::OnOpen);
    }

private:
    void OnOpen(const Ruledata& rule) {
        title_->setText(rule.title);
        content_->setText(textOf(rule));
    }

    Ref<UIText> title_;
    Ref<UIText> content_;
};

LEGIONS_COMPONENT(UI_Rule);

}  // namespace

Ruledata::Ruledata(std::string_view title, std::string_view content, bool isTranslateContent, bool isNeedPinJie)
    : title(trim(title)), content(trim(content)), isTranslateContent(isTranslateContent), isNeedPinJie(isNeedPinJie) {}

}  // namespace legions
