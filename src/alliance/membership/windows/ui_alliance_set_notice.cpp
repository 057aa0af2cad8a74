// The notice that the members read on the information tab; the president and vice-presidents post it.
#include "alliance/state/alliance_home.h"
#include "core/text/string_util.h"
#include "engine/text/label.h"
#include "engine/ui/controls/text_field.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class UI_AllianceSetNotice final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_InputField", m_InputField);
        f.field("m_Desc", m_Desc);
        f.method("OnOpen", &UI_AllianceSetNotice::OnOpen);
        f.method("OnButtonPosted", &UI_AllianceSetNotice::OnButtonPosted);
    }

private:
    void OnOpen() {
        if (const auto alliance = allianceOf(PlayerState::current())) m_InputField->setText(alliance->noticeContent());
        within_ = m_Desc->textComp().color();
        UpdateDesc(count());
        // Counted as it is typed; a notice past the limit is kept as typed, its count turns red, and posting it is
        // refused in words.
        m_InputField->onValueChanged.subscribe(this, [this] { UpdateDesc(count()); });
    }

    /// Spaces and line breaks are the notice's own: unlike a name's, they stay.
    int count() const { return StringUtil::GetCharLength(m_InputField->text()); }

    void UpdateDesc(int count) {
        m_Desc->setPlainText(
            StringUtil::ToLocal("ui_alliance_setNotice_contentLimitNum", count, AllianceState::noticeLimit()));
        m_Desc->setColor(count > AllianceState::noticeLimit() ? kOver : within_);
    }

    static constexpr Color kOver{1, 0.42f, 0.42f, 1};

    void OnButtonPosted() {
        const auto alliance = allianceOf(PlayerState::current());
        if (!alliance) return;
        alliance->chgDesc(m_InputField->text(),
                          whileWaiting(onSuccess([] { UIWindowMgr::close(); }, serverWords, FailureAs::Box)));
    }

    Ref<TextField> m_InputField;
    Ref<UIText> m_Desc;
    Color within_;
};
LEGIONS_COMPONENT(UI_AllianceSetNotice);

}  // namespace
}  // namespace legions
