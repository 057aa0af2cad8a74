// The notice that the members read on the information tab; the president and vice-presidents post it.
#include "alliance/state/alliance_home.h"
#include "core/text/string_util.h"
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
        UpdateDesc(count());
        m_InputField->onEndEdit.subscribe(this, [this] { UpdateDesc(count()); });
    }

    /// Spaces and line breaks are the notice's own: unlike a name's, they stay.
    int count() const { return StringUtil::GetCharLength(m_InputField->text()); }

    void UpdateDesc(int count) {
        m_Desc->setPlainText(
            StringUtil::ToLocal("ui_alliance_setNotice_contentLimitNum", count, AllianceState::noticeLimit()));
    }

    void OnButtonPosted() {
        const auto alliance = allianceOf(PlayerState::current());
        if (!alliance) return;
        alliance->chgDesc(m_InputField->text(),
                          whileWaiting(onSuccess([] { UIWindowMgr::close(); }, serverWords, FailureAs::Box)));
    }

    Ref<TextField> m_InputField;
    Ref<UIText> m_Desc;
};
LEGIONS_COMPONENT(UI_AllianceSetNotice);

}  // namespace
}  // namespace legions
