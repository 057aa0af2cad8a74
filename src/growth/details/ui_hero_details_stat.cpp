/*
 * Draws the stat tab of the hero window and starts the actions that lead from it. Each appearance
 * redraws the summary, properties and aptitude, decides which buttons show, and hands the hero to
 * the equipment part if one was plugged in. Subscriptions come in two groups: those made with
 * `listen` last as long as the appearance, while those of the red dots belong to `prompts_` and
 * exist only for a hero of the line-up. Changes to the hero go out as requests, and the view
 * reacts to the reply.
 */
#include "base/log.h"
#include "engine/templates/template.h"
#include "growth/details/hero_details_data.h"
#include "growth/details/hero_tab_page.h"
#include "growth/details/ui_hero_details_base.h"
#include "growth/details/windows_built.h"
#include "growth/education/hero_educate_data.h"
#include "growth/growth_targets.h"
#include "heroes/attrs/ui_battle_attr.h"
#include "heroes/card_hooks.h"
#include "heroes/collections/card_book.h"
#include "heroes/growth/hero_training.h"
#include "heroes/hints/hero_hints.h"
#include "heroes/model/hero_state.h"
#include "heroes/views/genius_details_data.h"
#include "heroes/views/ui_hero_aptitude.h"
#include "heroes/views/ui_hero_info.h"
#include "modes/trace/source_trace_data.h"
#include "resources/asset_bundle_mgr.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/widgets/buttons/leads_somewhere.h"
#include "ui/widgets/toggles/ui_toggle.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

const HeroTabPage page(HeroPageHost::details, E_g_function::hero_details_tab_stat);

/// The first tab: the hero's summary, properties and natures, what it wears, and the doors to its growth.
class UI_HeroDetails_Stat final : public UI_HeroDetails_Base {
public:
    void describe(Fields& f) override {
        f.field("HeroInfo", HeroInfo);
        f.field("HeroAttr", HeroAttr);
        f.field("BtnCultivate", BtnCultivate);
        f.field("BtnGetWay", BtnGetWay);
        f.field("BtnDestiny", BtnDestiny);
        f.field("BtnProfession", BtnProfession);
        f.field("BtnComment", BtnComment);
        f.field("Prompt_Cultivate", Prompt_Cultivate);
        f.field("HeroAptitude", HeroAptitude);
        f.field("EquipPne", EquipPne);
        f.field("PutInCardBookBtn", PutInCardBookBtn);
        f.field("ToggleLock", ToggleLock);
        f.field("OnLegoin", OnLegoin);
        f.method("OnButtonCultivate", &UI_HeroDetails_Stat::OnButtonCultivate);
        f.method("OnButtonDestiny", &UI_HeroDetails_Stat::OnButtonDestiny);
        f.method("OnButtonGetWay", &UI_HeroDetails_Stat::OnButtonGetWay);
        f.method("OnButtonAllStat", &UI_HeroDetails_Stat::OnButtonAllStat);
        f.method("OnButtonGenius", &UI_HeroDetails_Stat::OnButtonGenius);
        f.method("OnClickProfessionDetail", &UI_HeroDetails_Stat::OnClickProfessionDetail);
        f.method("OnButtonHeroComment", &UI_HeroDetails_Stat::OnButtonHeroComment);
        f.method("PutInCardBook", &UI_HeroDetails_Stat::PutInCardBook);
    }

private:
    void onCreate() override {
        BtnCultivate->setName(forceGuide::getName_HeroInfo_Cultivate());
        // The part is made once and bound again to the hero on each appearance. With the place
        // unfilled, `equipment_` stays null and `Appear` skips it.
        const std::string part = HeroPagePart::templateOf(HeroPagePlace::statEquipment);
        if (part.empty()) return;
        equipment_ =
            AssetBundleMgr::Load<Template>(part)->instantiate(&*EquipPne).get<UI_HeroDetails_BaseWithoutEvent>();
    }

    void Appear() override {
        // The base call binds the red dots through `OnListenPrompt` when the hero stands in the
        // line-up, so the dot on the cultivate button may already be drawn when the lines below
        // run.
        UI_HeroDetails_Base::Appear();
        EventUpdatePropertyPower();
        const bool own = heroState->haveOwned();
        // Two conditions must hold: the player owns the hero, and the education window has a page
        // for the tab. An owned hero still gets no destiny button while no page is registered for
        // `hero_destiny`.
        showIfItLeads(*BtnCultivate, own && HeroTabPage::has(HeroPageHost::educate, E_g_function::hero_promote));
        showIfItLeads(*BtnDestiny, own && HeroTabPage::has(HeroPageHost::educate, E_g_function::hero_destiny));
        BtnGetWay->setActive(false);
        showIfItLeads(*BtnProfession, windowBuilt("UI_LegionDescription"));
        showIfItLeads(*BtnComment, CardHooks::openHeroComment.filled());
        HeroAptitude->Initialize(heroState->heroPropertyDict());
        if (equipment_) equipment_->Initialize(heroState);
        listen(heroState->eventUpdatePropertyPower, &UI_HeroDetails_Stat::EventUpdatePropertyPower);
        PutInCardBookBtn->setActive(own && heroState->is_initial());
        ToggleLock->node().setActive(own);
        OnLegoin->setActive(own && heroState->InBattleArray());
        // A hero that isn't owned has its lock switch hidden above, so it needs neither a state
        // nor a listener.
        if (!own) return;
        // The state is set before the listener is added, so drawing the switch for a new hero
        // isn't taken for a toggle by the player.
        ToggleLock->TryChangeCheckState(heroState->isProtect(), false);
        listen(ToggleLock->EventCheckedStateChanged, [this](bool locked) { OnToggleLock(locked); });
    }

    void OnListenPrompt() override {
        UI_HeroDetails_Base::OnListenPrompt();
        if (!heroHint) return;
        const auto educate = heroHint->StatTabHint->EducateHint;
        // The subscription tells only of later changes, so the present state is drawn once by
        // hand.
        OnCultivateUpdate();
        educate->OnHintStateChange.subscribe(&prompts_, [this] { OnCultivateUpdate(); });
        // This second subscription redraws the aptitude when the hero is updated. It shares the
        // owner `prompts_`, so one `cancelOwned` ends both.
        heroState->eventUpdate.subscribe(&prompts_, [this](HeroState&) { UpdateHeroPro(); });
    }

    void OnRemoveListenPrompt() override {
        UI_HeroDetails_Base::OnRemoveListenPrompt();
        prompts_.cancelOwned();
        // The dot is switched off here because the next hero may have no hint, and then nothing
        // else would hide it.
        Prompt_Cultivate->setActive(false);
    }

    void EventUpdatePropertyPower() {
        HeroInfo->Initialize(heroState, {.listen = true});
        HeroAttr->Initialize(heroState, BattleAttrType::HeroStat, true);
    }

    // Without a hint the dot is hidden, so the method may be called for any hero.
    void OnCultivateUpdate() { Prompt_Cultivate->setActive(heroHint && heroHint->StatTabHint->EducateHint->IsHint); }

    void UpdateHeroPro() { HeroAptitude->Initialize(heroState->heroPropertyDict()); }

    void OnToggleLock(bool locked) {
        // This stops the echo of a corrected switch. Say a protected hero's unlocking is refused:
        // the switch goes back to true, which equals `isProtect()`, and no second request is sent.
        if (locked == heroState->isProtect()) return;
        // A refusal leaves the hero as it was, so the switch goes back as it is told.
        heroState->growth<HeroTraining>().setProtect(whileWaiting([self = keep(this)](const Verdict& verdict) {
            // `self` keeps the view alive until the reply. The hero may have been cleared or
            // switched meanwhile, hence the null check, and the state is read from the hero on
            // show at that time.
            if (!allowed(verdict) && self->heroState)
                self->ToggleLock->TryChangeCheckState(self->heroState->isProtect(), false);
        }));
    }

    void OnButtonCultivate() {
        UIWindowMgr::open("UI_HeroEducate", UI_HeroEducate::Data(heroState, E_g_function::hero_promote, false));
    }

    void OnButtonDestiny() {
        UIWindowMgr::open("UI_HeroEducate", UI_HeroEducate::Data(heroState, E_g_function::hero_destiny, true));
    }

    void OnButtonGetWay() {
        UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::hero_special, heroState->hero_id()));
    }

    void OnButtonAllStat() { UIWindowMgr::open("UI_HeroAllStat", UI_HeroAllStat::Data(heroState)); }

    void OnButtonGenius() { UIWindowMgr::open("UI_GeniusDetails", UI_HeroGeniusDetails::Data(heroState)); }

    void OnClickProfessionDetail() { UIWindowMgr::open("UI_LegionDescription"); }

    void OnButtonHeroComment() { CardHooks::openHeroComment(heroState->hero_id()); }

    void PutInCardBook() {
        const uint64_t guid = heroState->hero_guid();
        // The message and the closing run only on success; after a refusal the window stays open
        // on the same hero. The message comes first, then `close` is called without a window name.
        heroState->owner().feature<CardBook>().request_put_in(
            guid, whileWaiting(onSuccess([] {
                UIDlgMgr::showMessage("ui_generals_cardbook_PutIn_OK");
                UIWindowMgr::close();
            })));
    }

    Ref<UI_HeroInfo> HeroInfo;
    Ref<UI_BattleAttr> HeroAttr;
    Ref<Node> BtnCultivate, BtnGetWay, BtnDestiny, BtnProfession, BtnComment, Prompt_Cultivate, EquipPne,
        PutInCardBookBtn, OnLegoin;
    Ref<UI_HeroAptitude> HeroAptitude;
    Ref<UIToggle> ToggleLock;
    Ref<UI_HeroDetails_BaseWithoutEvent> equipment_;
    /// The red dots' subscriptions, from `OnListenPrompt` to `OnRemoveListenPrompt`.
    Owner prompts_;
};
LEGIONS_COMPONENT(UI_HeroDetails_Stat);

}  // namespace
}  // namespace legions
