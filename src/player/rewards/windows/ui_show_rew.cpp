/*
 * Shows a title, a description, rewards and one button, all from the ShowRewParam given to OnOpen.
 * A press only runs the caller's stored callback: claiming and closing are not done here.
 */
#include "player/cells/ui_item.h"
#include "player/rewards/windows/reward_popups.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/buttons/ui_clickable.h"

namespace legions {
namespace {

class UI_ShowRew final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Title", title_);
        f.field("m_Desc", desc_);
        f.field("m_ButtonText", buttonText_);
        f.field("m_Parent", parent_);
        f.field("m_Item", item_);
        f.field("m_Button", button_);
        f.method("OnOpen", &UI_ShowRew::OnOpen);
        f.method("OnPointClick", &UI_ShowRew::OnPointClick);
    }

private:
    void OnOpen(const ShowRewParam& param) {
        // Switched off before the texts are set, so that the caller's strings are shown as given
        // and not taken for translation keys.
        for (const Ref<UIText>& text : {title_, desc_, buttonText_}) text->setTranslate(false);
        title_->setText(param.title);
        desc_->setText(param.desc);
        buttonText_->setText(param.button);
        fillRewardCells(*parent_, *item_, param.reward);
        // State and visibility are set apart, so a button can be shown while canGet is false.
        button_->ChangeState(param.canGet);
        button_->setActive(param.showButton);
        clickCb_ = param.clickCb;
    }

    void OnPointClick() {
        // Calling an empty std::function would throw, so without a callback a press does nothing.
        if (clickCb_) clickCb_();
    }

    Ref<UIText> title_, desc_, buttonText_;
    Ref<Node> parent_;
    Ref<UIItem> item_;
    Ref<UIComButton> button_;
    std::function<void()> clickCb_;
};
LEGIONS_COMPONENT(UI_ShowRew);

}  // namespace
}  // namespace legions
