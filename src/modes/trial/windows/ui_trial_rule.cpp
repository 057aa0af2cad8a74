#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

/// How the trials work: a title and its text.
class UI_TrialRule final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Title", title_);
        f.field("m_Content", content_);
        f.method("OnOpen", &UI_TrialRule::OnOpen);
    }

private:
    void OnOpen(const Ruledata& data) {
        title_->setText(data.title);
        content_->setText(data.content);
    }

    Ref<UIText> title_, content_;
};
LEGIONS_COMPONENT(UI_TrialRule);

}  // namespace
}  // namespace legions
