// The diamonds and war orders that a battle field asks for, each with the way to more of it.

#include "player/widgets/ui_com_res.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text_style.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/windows/decisive_war_panels.h"

namespace legions {
namespace {

class UI_JueZhan_Res final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Diamond", diamond_);
        f.field("m_JueZhanTimes", jueZhanTimes_);
        f.field("style_Num", style_Num_);
        f.field("style_Desc", style_Desc_);
        f.method("OnButtonDiamond", &UI_JueZhan_Res::OnButtonDiamond);
        f.method("OnButtonJueZhan", &UI_JueZhan_Res::OnButtonJueZhan);
    }

private:
    void onStart() override {
        for (UI_ComRes* widget : {diamond_.get(), jueZhanTimes_.get()}) {
            widget->SetNumTextStyle(style_Num_);
            widget->SetDescTextStyle(style_Desc_);
        }
        diamond_->InitByMySelf(E_g_res_type::diamond, false);
        // The orders as they stand when the panel is made: a part's cost is shown beside the buttons that spend them.
        jueZhanTimes_->InitByEnergy(E_g_energy_type::jueZhan, std::nullopt);
    }

    void OnButtonDiamond() {
        if (JueZhanMgrState::current().state() == cs_jueZhan_state::close) {
            return tellDecisiveWarClosed();
        }
        UIWindowMgr::open("UI_Pay");
    }

    void OnButtonJueZhan() { buyDecisiveWarEnergy(); }

    Ref<UI_ComRes> diamond_, jueZhanTimes_;
    std::shared_ptr<UITextStyle> style_Num_, style_Desc_;
};
LEGIONS_COMPONENT(UI_JueZhan_Res);

}  // namespace
}  // namespace legions
