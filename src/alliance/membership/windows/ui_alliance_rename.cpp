// A new name for the alliance, for one banner seal; the president's alone.
#include "alliance/state/alliance_home.h"
#include "base/text/names.h"
#include "core/text/string_util.h"
#include "player/widgets/ui_player_state.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/inputs/ui_input.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

class UI_AllianceReName final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_NeedItemName", m_NeedItemName);
        f.field("m_InputField", m_InputField);
        f.field("m_Res", m_Res);
        f.method("OnOpen", &UI_AllianceReName::OnOpen);
        f.method("OnButtonReName", &UI_AllianceReName::OnButtonReName);
    }

private:
    void OnOpen() {
        // The purse: coins with their way to more, diamonds as they are, real diamonds with their top-up.
        m_Res->Add(E_g_res_type::money, true);
        m_Res->Add(E_g_res_type::diamond, false);
        m_Res->Add(E_g_res_type::diamond_real, true);
        m_Res->Show();
        const auto alliance = allianceOf(PlayerState::current());
        const g_item* card = alliance ? alliance->chgNameNeedItem() : nullptr;
        if (!card) return;
        m_NeedItemName->setPlainText(
            fmt::format("{}*{}", StringUtil::ToLocal(card->name), alliance->chgNameNeedItemCount()));
    }

    void OnButtonReName() {
        const auto alliance = allianceOf(PlayerState::current());
        if (!alliance) return;
        const std::string& name = m_InputField->text();
        if (m_InputField->isBeyond()) return UIDlgMgr::showMessage("ui_failTips_creatAlliance_tooLong");
        if (showsNothing(name)) return UIDlgMgr::showMessage("ui_failTips_creatAlliance_invalidName");
        if (sameName(name, alliance->name())) return UIDlgMgr::showMessage("ui_failTips_creatAlliance_sameName");
        alliance->chgName(name, whileWaiting(closedOnAnswer));
    }

    /// A refusal of our own checks leaves the name to be mended; the server's answer, taken or refused, ends the
    /// window, its refusal told.
    static void closedOnAnswer(const Verdict& verdict) {
        const bool answered = verdict.done() || verdict.refusal().error().has_value();
        allowed(verdict);
        if (answered) UIWindowMgr::close();
    }

    Ref<UIText> m_NeedItemName;
    Ref<UIInput> m_InputField;
    Ref<UI_PlayerState> m_Res;
};
LEGIONS_COMPONENT(UI_AllianceReName);

}  // namespace
}  // namespace legions
