// The choice of a camp: the campaign's two camps side by side, each with its flag, its hero and a button with its name.

#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/asked_over.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/decisive_war_panels.h"

namespace legions {
namespace {

// These go into the text of the question in `choose`, picked by the button pressed and not by the
// camp's id.
constexpr const char* kCamp1Color = "#0066F9";
constexpr const char* kCamp2Color = "#FC2F02";

std::string campName(const JueZhanCampPtr& camp) {
    return camp ? JuezhanPlayerState::GetRivalCampName_(camp->id()) : std::string();
}

// Each button leads to `choose`, which checks, asks the player and sends the request; `joined`
// then handles the verdict. Either camp may be null: `showCamp` still fills its side, and its
// button does nothing.
class UI_JueZhan_ChooseCamp final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Flag_1", flag1_);
        f.field("m_Flag_2", flag2_);
        f.field("m_HeroIcon_1", heroIcon1_);
        f.field("m_HeroIcon_2", heroIcon2_);
        f.field("m_CampName_1", campName1_);
        f.field("m_CampName_2", campName2_);
        f.method("OnOpen", &UI_JueZhan_ChooseCamp::OnOpen);
        f.method("OnButtonCamp1", &UI_JueZhan_ChooseCamp::OnButtonCamp1);
        f.method("OnButtonCamp2", &UI_JueZhan_ChooseCamp::OnButtonCamp2);
    }

private:
    void OnOpen(const DecisiveWarChooseCampOpenParam& param) {
        JZSta_ = param.jueZhanSta;
        camp1Sta_ = param.camp1;
        camp2Sta_ = param.camp2;
        showCamp(camp1Sta_, *flag1_, *heroIcon1_, *campName1_);
        showCamp(camp2Sta_, *flag2_, *heroIcon2_, *campName2_);
    }

    static void showCamp(const JueZhanCampPtr& camp, Image& flag, Image& hero, UIText& name) {
        // Both a missing camp and a camp without a table row end in a null `row`, so the two
        // pictures need just one test.
        const g_jueZhan_camp* row = camp ? camp->gCamp() : nullptr;
        DecisiveWarPictures::show(flag, row ? DecisiveWarPictures::flagOf(row->id) : std::string());
        DecisiveWarPictures::show(hero, row ? "UI/HeroPortrait_337424/" + row->hero_icon : std::string());
        name.format("ui_juezhan_chooseCamp_ButtonDesc", campName(camp));
    }

    void OnButtonCamp1() { choose(true); }
    void OnButtonCamp2() { choose(false); }

    void choose(bool isCamp1) {
        // The truce is tested first because it is the one refusal here that tells the player why;
        // the checks after it return silently.
        if (JueZhanMgrState::current().state() == cs_jueZhan_state::truce) {
            return UIDlgMgr::showMessage("ui_juezhan_message_isTruce");
        }
        JuezhanPlayerState& own = JuezhanPlayerState::current();
        if (own.canJoinCamp() != JuezhanPlayerState::JoinCampError::Ok) return;
        const JueZhanCampPtr& camp = isCamp1 ? camp1Sta_ : camp2Sta_;
        if (!camp || !JZSta_) return;
        const std::string question =
            StringUtil::ToLocal("ui_juezhan_message_joinCamp", campName(camp), isCamp1 ? kCamp1Color : kCamp2Color);
        // A local object, so it lasts until `choose` returns and is still alive while the message
        // box is being opened.
        const AskedOver asked(node());
        UIDlgMgr::messageBoxYN(
            [self = keep(this), jueZhanId = JZSta_->id(), campId = camp->id()](bool yes) {
                if (!yes) return;
                JuezhanPlayerState::current().RequestJoinCamp(whileWaiting(&joined), jueZhanId, campId);
            },
            question, false);
    }

    // Static, as it needs nothing from the window. Success closes the window. After a failure the
    // campaign's present state decides: a closed war has its own notice, and everything else is
    // reported as a truce.
    static void joined(const Verdict& verdict) {
        if (verdict.done()) return UIWindowMgr::close();
        if (JueZhanMgrState::current().state() == cs_jueZhan_state::close) return tellDecisiveWarClosed();
        UIDlgMgr::showMessage("ui_juezhan_message_isTruce");
    }

    Ref<Image> flag1_, flag2_, heroIcon1_, heroIcon2_;
    Ref<UIText> campName1_, campName2_;
    JueZhanStatePtr JZSta_;
    JueZhanCampPtr camp1Sta_, camp2Sta_;
};
LEGIONS_COMPONENT(UI_JueZhan_ChooseCamp);

}  // namespace
}  // namespace legions
