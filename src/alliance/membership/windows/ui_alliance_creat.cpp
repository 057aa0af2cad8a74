// Founding an alliance: its name and declaration, for the price of the design data.
#include "alliance/state/alliance_home.h"
#include "base/text/names.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_player_state.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/inputs/ui_input.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

AllianceHome& home() {
    return PlayerState::current().feature<AllianceHome>();
}

class UI_AllianceCreat final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_InputField", m_InputField);
        f.field("m_LoadRes", m_LoadRes);
        f.field("m_InputManifesto", m_InputManifesto);
        f.field("m_Res", m_Res);
        f.method("OnButtonCreate", &UI_AllianceCreat::OnButtonCreate);
    }

private:
    /// The price, and the purse it is paid from: coins and diamonds as they are, real diamonds with their top-up.
    void onStart() override {
        m_LoadRes->InitByRes(AllianceHome::createResType(), AllianceHome::createResValue());
        m_Res->Add(E_g_res_type::money, false);
        m_Res->Add(E_g_res_type::diamond, false);
        m_Res->Add(E_g_res_type::diamond_real, true);
        m_Res->Show();
    }

    void OnButtonCreate() {
        if (m_InputField->isBeyond()) return UIDlgMgr::showMessage("ui_failTips_creatAlliance_tooLong");
        if (showsNothing(m_InputField->text())) return UIDlgMgr::showMessage("ui_failTips_creatAlliance_invalidName");
        if (m_InputManifesto->isBeyond()) return UIDlgMgr::showMessage("ui_failTips_creatAlliance_declarationTooLong");
        // Asked before the price is confirmed; the request asks again.
        if (!allowed(home().mayCreate(m_InputField->text()))) return;
        const auto found = [self = keep(this)] { self->found(); };
        // Only a price in diamonds may be made up with ingots; any other is paid as it is.
        if (AllianceHome::createResType() == E_g_res_type::diamond)
            return UIUtil::TryCostDiamond(AllianceHome::createResValue(), found);
        found();
    }

    void found() {
        home().createAlliance(m_InputField->text(), m_InputManifesto->text(), whileWaiting(onSuccess([] {
                                  UIWindowMgr::closeAll();
                                  UIWindowMgr::open("UI_Alliance");
                              })));
    }

    Ref<UIInput> m_InputField;
    Ref<UI_ComRes> m_LoadRes;
    Ref<UIInput> m_InputManifesto;
    Ref<UI_PlayerState> m_Res;
};
LEGIONS_COMPONENT(UI_AllianceCreat);

}  // namespace
}  // namespace legions
