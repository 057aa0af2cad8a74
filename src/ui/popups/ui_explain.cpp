/*
 * Fills the popup for an explanation from its ExplainData and hides it again. OnOpen records
 * whether the popup is quoted by another screen, and Hide relies on that to choose between a fade
 * and a real close.
 */
#include "ui/popups/ui_explain.h"

#include "ui/text/ui_text.h"
#include "ui/util/fading.h"
#include "ui/windows/ui_window.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr float kFadeSeconds = 0.15f;

class UI_Explain final : public Component {
public:
    void describe(Fields& f) override {
        f.field("title", title_);
        f.field("content", content_);
        f.field("BtnClose", closeButton_);
        f.method("OnOpen", &UI_Explain::OnOpen);
        f.method("Hide", &UI_Explain::Hide);
    }

private:
    void OnOpen(const ExplainData& data) {
        // The title is a finished text, not a key to look up.
        title_->setTranslate(false);
        title_->setText(data.Title);
        content_->setText(data.Content);
        isQuote_ = data.IsQuote;
        if (isQuote_) fadeIn(node(), kFadeSeconds);
        closeButton_->setName(kCloseButtonName);
    }

    void Hide() {
        // A quoted popup is only a part of another screen, so the window manager is left alone.
        if (isQuote_) return fadeOut(node(), kFadeSeconds);
        UIWindowMgr::close();
    }

    Ref<UIText> title_;
    Ref<UIText> content_;
    Ref<Node> closeButton_;
    bool isQuote_ = false;
};

LEGIONS_COMPONENT(UI_Explain);

}  // namespace
}  // namespace legions
