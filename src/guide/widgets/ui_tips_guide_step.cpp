/*
 * Fills a tip that holds one text: the tip is opened with a text key, and OnOpen shows the
 * localized text found for it.
 */
#include "tables/texts/localization.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// A tip of a single text.
class UITips_Guide_Step final : public Component {
public:
    void describe(Fields& f) override {
        f.field("Content", content_);
        f.method("OnOpen", &UITips_Guide_Step::OnOpen);
    }

private:
    void OnOpen(const std::string& textKey) { content_->setText(Localization::findLocText(textKey, true)); }

    Ref<UIText> content_;
};
LEGIONS_COMPONENT(UITips_Guide_Step);

}  // namespace
}  // namespace legions
