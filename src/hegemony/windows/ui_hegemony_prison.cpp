// The prison: the heroes of other players whom the player holds, to punish for a buff, and his own heroes held by
// others, to ransom one by one or all at once.

#include "core/game_mgr.h"
#include "hegemony/model/hegemony_state.h"
#include "heroes/model/hero_util.h"
#include "player/cells/ui_item.h"
#include "player/widgets/ui_com_res.h"
#include "tables/rows.h"
#include "tables/texts/localization.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Punish = E_g_hegemony_punish_type;
using Captive = std::shared_ptr<HegemonyCaptureHero>;

constexpr RefusalWords punishWords{"ui_failTips_hegemony_punish_", "ui_failTips_hegemony_refused"};
constexpr RefusalWords ransomWords{"ui_failTips_hegemony_ransom_", "ui_failTips_hegemony_refused"};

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

/// What both kinds of cell show of a captive.
void showCaptive(const HegemonyCaptureHero& captive, UIText& name, UIItem& icon, UIText& desc, const char* descKey) {
    name.setPlainText(HeroUtil::GetHeroName(captive.HeroId()));
    icon.InitByHero(captive.HeroId());
    desc.formatWith(descKey, {factionName(captive.FactionId()), captive.PlayerInfo().name});
}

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

    void Initialize(const Captive& captive) {
        captive_ = captive;
        showCaptive(*captive, *name_, *icon_, *desc_, "ui_hegemony_prison_captivedesc");
        slapPrice_->InitByRes(E_g_res_type::money, HegemonyCaptureHero::PunishTypeStat(Punish::slap).need_money);
        beheadPrice_->InitByRes(E_g_res_type::money, HegemonyCaptureHero::PunishTypeStat(Punish::behead).need_money);
    }

private:
    void update() override {
        if (captive_) timer_->setPlainText(captive_->Timer().remainStr());
    }

    void OnButtonSlap() { punish(Punish::slap, "ui_hegemony_slapsuccesstips"); }
    void OnButtonBehead() { punish(Punish::behead, "ui_hegemony_heheadsuccesstips"); }

    void punish(Punish type, const char* done) {
        const Captive captive = captive_;
        const g_hegemony_punish_type& price = HegemonyCaptureHero::PunishTypeStat(type);
        UIUtil::TryCostRes(
            E_g_res_type::money, price.need_money, E_g_res_type::diamond, price.need_diamond, [captive, type, done] {
                if (!allowed(captive->CanPunish(type), HegemonyCaptureHero::E_CanPunish::OK, punishWords)) return;
                captive->Punish(type, whileWaiting(onSuccess([done] { UIDlgMgr::showMessage(done); })));
            });
    }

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
        const Captive captive = captive_;
        const g_hegemony_ransom* price = captive->RansomStat();
        const auto ransom = [captive] {
            if (!allowed(captive->CanRansom(), HegemonyCaptureHero::E_CanRansom::OK, ransomWords)) return;
            captive->Ransom(whileWaiting(onSuccess([] {})));
        };
        if (!price) return ransom();
        UIUtil::TryCostRes(E_g_res_type::money, price->need_money, E_g_res_type::diamond, price->need_diamond, ransom);
    }

    Captive captive_;
    Ref<UIText> name_, team_, desc_, timer_;
    Ref<UIItem> icon_;
    Ref<UI_ComRes> price_;
};
LEGIONS_COMPONENT(UI_Hegemony_Prison_RansomCell);

class UI_Hegemony_Prison final : public Component {
public:
    void describe(Fields& f) override {
        f.field("CaptiveList", captives_);
        f.field("CaptiveCell", captiveTemplate_);
        f.field("CaptiveEmpty", captiveEmpty_);
        f.field("RansomList", ransoms_);
        f.field("RansomCell", ransomTemplate_);
        f.field("RansomEmpty", ransomEmpty_);
        f.field("AutoRansomRes", ransomAllPrice_);
        f.method("OnOpen", &UI_Hegemony_Prison::OnOpen);
        f.method("OnButtnoAutoRansom", &UI_Hegemony_Prison::OnButtnoAutoRansom);
    }

private:
    void OnOpen() {
        hegemony().EventPrisonUpdate.replace(this, [this] { refresh(); });
        refresh();
    }

    void refresh() {
        held_ = stillHeld(hegemony().CaptureHeros());
        lost_ = stillHeld(hegemony().CapturedHeros());
        fillCells(*captives_, *captiveTemplate_, held_, &UI_Hegemony_Prison_CaptiveCell::Initialize);
        fillCells(*ransoms_, *ransomTemplate_, lost_, &UI_Hegemony_Prison_RansomCell::Initialize);
        captiveEmpty_->setActive(held_.empty());
        ransomEmpty_->setActive(lost_.empty());
        const g_hegemony_ransom* price = hegemony().RansomStat();
        ransomAllPrice_->InitByRes(E_g_res_type::money,
                                   price ? price->need_money * static_cast<uint32_t>(lost_.size()) : 0);
    }

    /// A captivity that runs out takes its cell away.
    void update() override {
        if (!GameMgr::findPlayerState()) return;
        const auto ended = [](const std::vector<Captive>& shown) {
            return std::ranges::any_of(shown, [](const Captive& captive) { return captive->Timer().isTimeout(); });
        };
        if (ended(held_) || ended(lost_)) refresh();
    }

    void OnButtnoAutoRansom() {
        const g_hegemony_ransom* price = hegemony().RansomStat();
        const auto count = static_cast<uint32_t>(lost_.size());
        const auto ransomAll = [] {
            if (!allowed(hegemony().CanRansomGhost(), HegemonyState::E_CanRansomGhost::OK, ransomWords)) return;
            hegemony().RansomGhost(whileWaiting(onSuccess([] {})));
        };
        if (!price || count == 0) return ransomAll();
        UIUtil::TryCostRes(E_g_res_type::money, price->need_money * count, E_g_res_type::diamond,
                           price->need_diamond * count, ransomAll);
    }

    std::vector<Captive> held_, lost_;
    Ref<Node> captives_, ransoms_, captiveEmpty_, ransomEmpty_;
    Ref<UI_Hegemony_Prison_CaptiveCell> captiveTemplate_;
    Ref<UI_Hegemony_Prison_RansomCell> ransomTemplate_;
    Ref<UI_ComRes> ransomAllPrice_;
};
LEGIONS_COMPONENT(UI_Hegemony_Prison);

}  // namespace
}  // namespace legions
