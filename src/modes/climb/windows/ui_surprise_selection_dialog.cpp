/*
 * Shows a surprise character's question and claims its reward. OnOpen stores the event and fills
 * the texts from its table row; a tap on an answer sends the claim, and success closes the window
 * and shows the loot.
 */
#include "modes/climb/climb_open_data.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "resources/loaders/graphic_loaders.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

/// A character met on the tower, with a question: every answer claims the same reward.
class UI_Surprise_SelectionDialog final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Name", name_);
        f.field("m_Portrait", portrait_);
        f.field("m_Talk", talk_);
        f.field("m_Answer1", answer1_);
        f.field("m_Answer2", answer2_);
        f.field("m_Answer3", answer3_);
        // Both methods are registered by name, so the strings have to stay as they are even if the
        // functions are renamed.
        f.method("OnOpen", &UI_Surprise_SelectionDialog::OnOpen);
        f.method("OnClickAnswer", &UI_Surprise_SelectionDialog::OnClickAnswer);
    }

private:
    void OnOpen(const ClimbEventData& data) {
        // Kept in a member because OnClickAnswer needs it later. Without an event no row can be
        // read, so the window asks to close before filling anything.
        event_ = data.event;
        if (!event_) return closeSelf();
        const g_climb_event& row = event_->gEvent();
        name_->setText(row.name);
        portrait_->SetPath("UI/HeroPortrait_337424/" + row.icon);
        talk_->setText(row.main_talk);
        answer1_->setText(row.selection_talk1);
        answer2_->setText(row.selection_talk2);
        answer3_->setText(row.selection_talk3);
    }

    // Takes no argument, so the choice made is not known here and is not sent.
    void OnClickAnswer() {
        if (!event_) return;
        event_->GetEventRwd(whileWaiting(onSuccess([self = keep(this)](const cs_rewards& rewards) {
            // Closing comes before the loot, as closeSelf acts only while this window is on top.
            // If the window has gone meanwhile, the rewards are still shown; an empty reward shows
            // nothing.
            if (self) self->closeSelf();
            if (!RwdUtil::IsEmpty(rewards)) RwdUtil::LootRwds(rewards);
        })));
    }

    void closeSelf() {
        if (std::exchange(closing_, true) || !UIWindowMgr::isSelfTop(node())) return;
        UIWindowMgr::close();
    }

    bool closing_ = false;
    Ref<UIText> name_, talk_, answer1_, answer2_, answer3_;
    Ref<GraphicLoader> portrait_;
    std::optional<ClimbEvent> event_;
};
LEGIONS_COMPONENT(UI_Surprise_SelectionDialog);

}  // namespace
}  // namespace legions
