// The prison: the heroes of other players whom the player holds, to punish for a buff, and his own heroes held by
// others, to ransom one by one or all at once.

#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/routines/routine.h"
#include "hegemony/model/hegemony_state.h"
#include "hegemony/windows/hegemony_effects.h"
#include "heroes/model/hero_util.h"
#include "player/cells/ui_item.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/rich_text_util.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Punish = E_g_hegemony_punish_type;
using Captive = std::shared_ptr<HegemonyCaptureHero>;

HegemonyState& hegemony() {
    return HegemonyState::current();
}

/// Those whose captivity has not run out, in the order they came.
std::vector<Captive> stillHeld(const CollectionLAK<uint64_t, Captive>& captives) {
    return captives.FindAllValues([](const Captive& captive) { return !captive->Timer().isTimeout(); });
}

std::string factionName(uint8_t id) {
    const g_hegemony_faction* row = g_hegemony_faction_k.find(id);
    return row ? Localization::findLocText(row->name) : std::string();
}

/// What both kinds of cell show of a captive; the other player's name is shown as text.
void showCaptive(const HegemonyCaptureHero& captive, UIText& name, UIItem& icon, UIText& desc, const char* descKey) {
    name.setPlainText(HeroUtil::GetHeroName(captive.HeroId()));
    icon.InitByHero(captive.HeroId());
    desc.setMarkup(
        StringUtil::ToLocal(descKey, factionName(captive.FactionId()), RichTextUtil::Inert(captive.PlayerInfo().name)));
}

/// What a captive's cell asks of the prison that lists it.
class PrisonLists {
public:
    virtual ~PrisonLists() = default;
    virtual void RefreshCaptive() = 0;
};

/// How long a beheading is seen before the captive leaves the list.
constexpr double kBeheadSeconds = 0.6;

/// A hero of another player's, held by this one.
class UI_Hegemony_Prison_CaptiveCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroName", name_);
        f.field("HeroIcon", icon_);
        f.field("DescText", desc_);
        f.field("TimerText", timer_);
        f.field("SlapConsumeLoader", slapPrice_);
        f.field("BeheadConsumeLoader", beheadPrice_);
        f.method("OnButtonSlap", &UI_Hegemony_Prison_CaptiveCell::OnButtonSlap);
        f.method("OnButtonBehead", &UI_Hegemony_Prison_CaptiveCell::OnButtonBehead);
    }

    void Initialize(PrisonLists& mgr, const Captive& captive) {
        Mgr = &mgr;
        captive_ = captive;
        showCaptive(*captive, *name_, *icon_, *desc_, "ui_hegemony_prison_captivedesc");
        slapPrice_->InitByRes(E_g_res_type::money, HegemonyCaptureHero::PunishTypeStat(Punish::slap).need_money);
        beheadPrice_->InitByRes(E_g_res_type::money, HegemonyCaptureHero::PunishTypeStat(Punish::behead).need_money);
    }

private:
    void update() override {
        if (captive_) timer_->setPlainText(captive_->Timer().remainStr());
    }

    void OnButtonSlap() { punish(Punish::slap); }
    void OnButtonBehead() { punish(Punish::behead); }

    /// No punishment while a beheading is still seen.
    void punish(Punish type) {
        if (playingBeheadEffect_) return;
        const g_hegemony_punish_type& price = HegemonyCaptureHero::PunishTypeStat(type);
        UIUtil::TryCostRes(E_g_res_type::money, price.need_money, E_g_res_type::diamond, price.need_diamond,
                           [self = keep(this), type] {
                               if (!self) return;
                               type == Punish::slap ? self->RequestSlap() : self->RequestBehead();
                           });
    }

    /// The list changes, whatever the answer.
    void RequestSlap() {
        captive_->Punish(Punish::slap, whileWaiting([self = keep(this)](const Verdict& verdict) {
                             if (allowed(verdict)) UIDlgMgr::showMessage("ui_hegemony_slapsuccesstips");
                             if (self && self->Mgr) self->Mgr->RefreshCaptive();
                         }));
    }

    void RequestBehead() {
        captive_->Punish(Punish::behead, whileWaiting(onSuccess([self = keep(this)] {
                             UIDlgMgr::showMessage("ui_hegemony_heheadsuccesstips");
                             if (self) self->start([self]() -> Routine { return self->PlayBeheadEffect(); });
                         })));
    }

    /// The blade falls over the captive's head; he leaves the list once it has.
    Routine PlayBeheadEffect() {
        playingBeheadEffect_ = true;
        beheadEffect_ = showHegemonyEffect(icon_->node(), "Effect_zhanshou");
        if (beheadEffect_) beheadEffect_->get<Animator>().play("Effect_zhanshou");
        co_await seconds(kBeheadSeconds);
        stopBeheadEffect();
        if (Mgr) Mgr->RefreshCaptive();
    }

    void stopBeheadEffect() {
        if (beheadEffect_) beheadEffect_->destroy();
        beheadEffect_ = nullptr;
        playingBeheadEffect_ = false;
    }

    /// Hiding the page stops the effect's routine; without this the cell would refuse every punishment for good.
    void onDisable() override { stopBeheadEffect(); }

    PrisonLists* Mgr = nullptr;
    bool playingBeheadEffect_ = false;
    Ref<Node> beheadEffect_;
    Captive captive_;
    Ref<UIText> name_, desc_, timer_;
    Ref<UIItem> icon_;
    Ref<UI_ComRes> slapPrice_, beheadPrice_;
};
LEGIONS_COMPONENT(UI_Hegemony_Prison_CaptiveCell);

/// One of the player's own heroes, held by another.
class UI_Hegemony_Prison_RansomCell final : public Component {
public:
    void describe(Fields& f) override {
        f.field("HeroName", name_);
        f.field("HeroIcon", icon_);
        f.field("TeamIdText", team_);
        f.field("DescText", desc_);
        f.field("TimerText", timer_);
        f.field("RansomConsumeLoader", price_);
        f.method("OnButtonRansom", &UI_Hegemony_Prison_RansomCell::OnButtonRansom);
    }

    void Initialize(const Captive& captive) {
        captive_ = captive;
        showCaptive(*captive, *name_, *icon_, *desc_, "ui_hegemony_prison_ransomdesc");
        team_->node().setActive(captive->TeamId() != 0);
        team_->formatWith("ui_hegemony_team_index", {captive->TeamId()});
        const g_hegemony_ransom* price = captive->RansomStat();
        price_->InitByRes(E_g_res_type::money, price ? price->need_money : 0);
    }

private:
    void update() override {
        if (captive_) timer_->setPlainText(captive_->Timer().remainStr());
    }

    void OnButtonRansom() {
        const g_hegemony_ransom* price = captive_->RansomStat();
        if (!price) return RequestRansom(captive_);
        UIUtil::TryCostRes(E_g_res_type::money, price->need_money, E_g_res_type::diamond, price->need_diamond,
                           [captive = captive_] { RequestRansom(captive); });
    }

    /// The server's pushes take the hero off the list.
    static void RequestRansom(const Captive& captive) {
        captive->Ransom(whileWaiting(onSuccess([] {})));
    }

    Captive captive_;
    Ref<UIText> name_, team_, desc_, timer_;
    Ref<UIItem> icon_;
    Ref<UI_ComRes> price_;
};
LEGIONS_COMPONENT(UI_Hegemony_Prison_RansomCell);

/// The prison on two pages: the captives, and the player's own heroes held by others.
class UI_Hegemony_Prison final : public Component, public PrisonLists {
public:
    void describe(Fields& f) override {
        f.field("CaptivePanel", captivePanel_);
        f.field("RansomPanel", ransomPanel_);
        f.field("CaptiveScroller", captives_);
        f.field("CaptiveCell", captiveTemplate_);
        f.field("CaptiveEmpty", captiveEmpty_);
        f.field("RansomScroller", ransoms_);
        f.field("RansomCell", ransomTemplate_);
        f.field("RansomEmpty", ransomEmpty_);
        f.field("AutoRansomRes", ransomAllPrice_);
        f.method("OnOpen", &UI_Hegemony_Prison::OnOpen);
        f.method("OnToggleCaptive", &UI_Hegemony_Prison::OnToggleCaptive);
        f.method("OnToggleRansom", &UI_Hegemony_Prison::OnToggleRansom);
        f.method("OnButtnoAutoRansom", &UI_Hegemony_Prison::OnButtnoAutoRansom);
    }

    void RefreshCaptive() override {
        captureHeros_ = stillHeld(hegemony().CaptureHeros());
        fillCells(*captives_, *captiveTemplate_, captureHeros_,
                  [this](auto& cell, const Captive& captive) { InitCaptiveCell(cell, captive); });
        captiveEmpty_->setActive(captureHeros_.empty());
    }

private:
    void OnOpen() {
        RefreshCaptive();
        EventPrisonUpdate();
        hegemony().EventPrisonUpdate.replace(this, [this] { EventPrisonUpdate(); });
    }

    void OnToggleCaptive(bool on) { captivePanel_->setActive(on); }
    void OnToggleRansom(bool on) { ransomPanel_->setActive(on); }

    void InitCaptiveCell(UI_Hegemony_Prison_CaptiveCell& cell, const Captive& captive) {
        cell.Initialize(*this, captive);
    }
    void InitRansomCell(UI_Hegemony_Prison_RansomCell& cell, const Captive& captive) { cell.Initialize(captive); }

    void RefreshRansom() {
        captureedHeros_ = stillHeld(hegemony().CapturedHeros());
        fillCells(*ransoms_, *ransomTemplate_, captureedHeros_,
                  [this](auto& cell, const Captive& captive) { InitRansomCell(cell, captive); });
        ransomEmpty_->setActive(captureedHeros_.empty());
    }

    /// The captives' page is left alone, so that a beheading is seen to its end before its captive goes.
    void EventPrisonUpdate() {
        RefreshRansom();
        const g_hegemony_ransom* price = hegemony().RansomStat();
        ransomAllPrice_->InitByRes(E_g_res_type::money,
                                   price ? price->need_money * static_cast<uint32_t>(captureedHeros_.size()) : 0);
    }

    /// A captivity that runs out takes its cell away.
    void update() override {
        if (!GameMgr::findPlayerState()) return;
        const auto ended = [](const std::vector<Captive>& shown) {
            return std::ranges::any_of(shown, [](const Captive& captive) { return captive->Timer().isTimeout(); });
        };
        if (ended(captureHeros_)) RefreshCaptive();
        if (ended(captureedHeros_)) RefreshRansom();
    }

    void OnButtnoAutoRansom() {
        const g_hegemony_ransom* price = hegemony().RansomStat();
        const auto count = static_cast<uint32_t>(captureedHeros_.size());
        if (!price || count == 0) return RequestRansom();
        UIUtil::TryCostRes(E_g_res_type::money, price->need_money * count, E_g_res_type::diamond,
                           price->need_diamond * count, [] { RequestRansom(); });
    }

    static void RequestRansom() {
        hegemony().RansomGhost(whileWaiting(onSuccess([] {})));
    }

    std::vector<Captive> captureHeros_, captureedHeros_;
    Ref<Node> captivePanel_, ransomPanel_, captives_, ransoms_, captiveEmpty_, ransomEmpty_;
    Ref<UI_Hegemony_Prison_CaptiveCell> captiveTemplate_;
    Ref<UI_Hegemony_Prison_RansomCell> ransomTemplate_;
    Ref<UI_ComRes> ransomAllPrice_;
};
LEGIONS_COMPONENT(UI_Hegemony_Prison);

}  // namespace
}  // namespace legions
