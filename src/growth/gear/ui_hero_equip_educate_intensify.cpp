// The intensify tab of "UI_HeroEquipEducate": one level at a time, or as many as the server grants at one tap.
#include <algorithm>

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "growth/gear/ui_hero_equip_educate_base.h"
#include "growth/growth_targets.h"
#include "heroes/attrs/ui_educate_battle_attr.h"
#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/gear/hero_equip_state.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/model/hero_state.h"
#include "modes/trace/source_trace_data.h"
#include "player/state/player_state.h"
#include "player/widgets/ui_com_res.h"
#include "player/widgets/ui_power_show.h"
#include "protocol/records.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/text/ui_text.h"
#include "ui/util/fading.h"
#include "ui/util/ui_tools.h"
#include "ui/widgets/buttons/ui_clickable.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using CanLevelUp = HeroEquipState::E_CanLevelUp;

// No mastery row counts as level 0, so the first level reached compares as a rise.
uint8_t masteryLevel(const HeroState& hero) {
    const g_hero_mastery* row = hero.GetCurMasteryStat(E_g_hero_mastery_type::equip_levelup);
    return row ? row->level : 0;
}

/// Shows an effect under `parent` for a while, then fades it out and destroys it.
Routine showForAWhile(std::shared_ptr<Template> effect, Ref<Node> parent, float shown, float fading) {
    // The arguments are taken by value because the routine outlives the call. The reference is
    // tested again after the waits, since closing the window can destroy the effect in the
    // meantime.
    Ref<Node> made(&effect->instantiate(parent.get()));
    made->setActive(true);
    co_await nextFrame();
    co_await seconds(shown);
    if (!made) co_return;
    fadeOut(*made, fading, [made] {
        if (made) made->destroy();
    });
}

class UI_HeroEquipEducate_Intensify final : public UI_HeroEquipEducate_Base {
public:
    void describe(Fields& f) override {
        f.field("IntensifyLevelCur", IntensifyLevelCur);
        f.field("IntensifyNextLevel", IntensifyNextLevel);
        f.field("OnceNeedResLoader", OnceNeedRes);
        f.field("CostRow", CostRow);
        f.field("ButtonOnce", ButtonOnce);
        f.field("ButtonMulti", ButtonMulti);
        f.field("NextAttrPne", NextAttrPne);
        f.field("IntensifySuccessAnim", IntensifySuccessAnim);
        f.field("IntensifyDoubleAnim", IntensifyDoubleAnim);
        f.field("IntensifyAnimHideDelay", IntensifyAnimHideDelay);
        f.field("BattleAttr", BattleAttr);
        f.field("IntervalTime", IntervalTime);
        f.field("DelayHideTime", DelayHideTime);
        f.field("HideDuration", HideDuration);
        f.method("OnButtonIntensifyOnce", &UI_HeroEquipEducate_Intensify::OnButtonIntensifyOnce);
        f.method("OnButtonIntensifyAuto", &UI_HeroEquipEducate_Intensify::OnButtonIntensifyAuto);
    }

    void Initialize(HeroPtr heroState, E_g_hero_equip_type slot, Ref<Component> window) override {
        UI_HeroEquipEducate_Base::Initialize(std::move(heroState), slot, std::move(window));
        // Must follow the base's Initialize, which receives the window. Without one the tab's own
        // node carries the effects.
        CultivateMgr = Mgr ? Ref<Node>(&Mgr->node()) : Ref<Node>(&node());
        AnimPanel = CultivateMgr;
    }

private:
    void onCreate() override {
        IntensifyAnim = Assets::load<Template>("UI/UIAnim/IntensifyAnim");
        ButtonMulti->setName(forceGuide::getName_HeroEquipmentLevelup_LevelupBtn());
    }

    void FirstAppear() override {
        UI_HeroEquipEducate_Base::FirstAppear();
        PowerCacher::Cache();
    }

    void Appear() override {
        BattleAttr->HideAll();
        listen(PlayerState::current().eventResourceUpdate(E_g_res_type::money),
               [this](uint32_t) { UpdateButtonState(); });
        UI_HeroEquipEducate_Base::Appear();
    }

    void UpdateButtonState() {
        // Lack of money alone changes the look of the buttons. Other refusals leave them as they
        // are and are explained by allowed() on a tap.
        const bool affordable = state->canLevelup(1) != CanLevelUp::NotEnoughMoney;
        for (const Ref<Node>& button : {ButtonOnce, ButtonMulti}) button->get<UIComButton>().ChangeState(affordable);
    }

    void OnUpdate() override {
        IntensifyLevelCur->setText(std::to_string(state->level()));
        // Going from level 5 to 6 is priced by the row of level 5, while the property gained comes
        // from the row of level 6.
        if (const auto* cost = g_hero_equip_levelup_condition_k.find(state->id(), state->level()))
            OnceNeedRes->InitByRes(E_g_res_type::money, cost->need_money);
        const g_hero_equip_levelup* next = state->getLevelupStat(state->level() + 1);
        // At the last level there is no next row, so the buttons, the cost and the next-level pane
        // disappear together.
        for (const Ref<Node>& shown : {ButtonOnce, ButtonMulti, NextAttrPne, CostRow})
            shown->setActive(next != nullptr);
        UpdateButtonState();

        const auto property = E_g_battle_prop{state->heroEquipStat().intensify_prop0_type};
        UI_EducateBattleAttrCell& row = BattleAttr->at(0);
        row.Initialize(property, state->atkType(), 0);
        // What the levels add so far: the row of the present level.
        const g_hero_equip_levelup* now = state->levelupStat();
        const float current = now ? now->prop_value : 0;
        if (next) {
            IntensifyNextLevel->setText(std::to_string(state->level() + 1));
            row.UpdateValue(current, next->prop_value);
        } else {
            row.UpdateMaxValue(current);
        }
    }

    void OnButtonIntensifyOnce() {
        PowerCacher::Cache();
        IntensifyAndAnim(false);
    }

    void OnButtonIntensifyAuto() {
        PowerCacher::Cache();
        IntensifyAndAnim(true);
    }

    /// False when the check refuses, which it has shown.
    bool allowed() const {
        switch (const CanLevelUp result = state->canLevelup(1)) {
            case CanLevelUp::OK: return true;
            case CanLevelUp::NotEquiped: logError("cannot intensify: {}", enumName(result)); return false;
            case CanLevelUp::NotEnoughPlayerLevel:
                UIDlgMgr::showMessage("ui_failTips_common_notEnoughLevel");
                UIWindowMgr::open("UI_SourceTrace", SourceTraceData(E_g_trace_type::player_exp));
                return false;
            case CanLevelUp::NotEnoughMoney: UITools::NotEnoughTipsRes(E_g_res_type::money); return false;
            case CanLevelUp::InvalidLevel:
                UIDlgMgr::showMessage("ui_failTips_Hero_Equip_Intensify_LevelMax");
                return false;
        }
        // Reached only by a value outside the cases above; it counts as a refusal.
        return false;
    }

    void IntensifyAndAnim(bool oneTap) {
        // The flag is tested first, so a tap made while an answer is awaited is ignored without a
        // message.
        if (upgrading_ || !allowed()) return;
        upgrading_ = true;
        // Starts with the tap and does not wait for the verdict; the effects for levels gained
        // come later, from showGains.
        if (IntensifyAnim) runOnWindow(showForAWhile(IntensifyAnim, AnimPanel, IntensifyAnimHideDelay, 0.5f));
        Intensify(oneTap);
    }

    // Routines are started on the window when there is one, to match the effects, which hang under
    // the window's node.
    void runOnWindow(Routine routine) { (Mgr ? Mgr.get() : static_cast<Component*>(this))->start(std::move(routine)); }

    void Intensify(bool oneTap) {
        // Taken before the request, because the hero may have a higher level by the time of the
        // answer.
        const uint8_t masteryBefore = masteryLevel(*hero);
        // Both kinds of request end here. It captures by value since it runs after this method has
        // returned. The one-tap request passes null for the gains, so it gets no effect for each
        // level.
        const auto answered = [self = keep(this), masteryBefore](bool accepted,
                                                                 const cs_hero_equip_levelup_resp* gains) {
            if (!self) return;
            // Cleared on refusal as well, or the buttons would stay dead. afterAnswer also runs
            // then: with the mastery unchanged it goes straight to PowerCacher::Show.
            self->upgrading_ = false;
            self->afterAnswer(masteryBefore);
            if (accepted && gains) self->runOnWindow(self->showGains(*gains));
        };
        if (oneTap) {
            hero->growth<HeroWearing>().ghostLevelup(
                whileWaiting([answered](const Verdict& verdict) { answered(legions::allowed(verdict), nullptr); }),
                state->guid());
        } else {
            state->levelup(whileWaiting([answered](const Verdict& verdict, const cs_hero_equip_levelup_resp& gains) {
                answered(legions::allowed(verdict), &gains);
            }));
        }
    }

    void afterAnswer(uint8_t masteryBefore) {
        // From 1 to 2 the feedback window opens and the power display waits until it is closed;
        // with no rise the display comes at once.
        if (const uint8_t reached = masteryLevel(*hero); reached > masteryBefore) {
            UIWindowMgr::open("UI_StrongFeedback", UI_StrongFeedback::EquipMastery(E_g_hero_mastery_type::equip_levelup,
                                                                                   reached, masteryBefore, hero));
            PowerCacher::WaitAnyWindowCloseThenShow();
        } else {
            PowerCacher::Show();
        }
    }

    /// An effect for each level gained, the double ones brighter.
    Routine showGains(cs_hero_equip_levelup_resp gains) {
        // Counts from 1 because the entries of doub_l are matched against the ordinal of the gain.
        // With count 3 and doub_l holding 2, the effects are plain, double, plain, started at 0,
        // 0.3 and 0.6 s by default.
        for (uint8_t i = 1; i <= gains.count; ++i) {
            const bool isDouble = std::ranges::count(gains.doub_l, i) > 0;
            UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound,
                             isDouble ? "ui_Com_forge_1stclass" : "ui_Com_forge_2ndclass");
            // Each effect runs as its own routine and is not awaited. By default one lasts about 2
            // s, so with a new one every 0.3 s they overlap.
            runOnWindow(showForAWhile(isDouble ? IntensifyDoubleAnim : IntensifySuccessAnim, CultivateMgr,
                                      DelayHideTime, HideDuration));
            co_await seconds(IntervalTime);
        }
    }

    Ref<UIText> IntensifyLevelCur, IntensifyNextLevel;
    Ref<UI_ComRes> OnceNeedRes;
    Ref<Node> ButtonOnce, ButtonMulti, NextAttrPne, CostRow;
    std::shared_ptr<Template> IntensifySuccessAnim, IntensifyDoubleAnim, IntensifyAnim;
    float IntensifyAnimHideDelay = 1.0f;
    Ref<UI_EducateBattleAttrContainer> BattleAttr;
    float IntervalTime = 0.3f;
    float DelayHideTime = 1.5f;
    float HideDuration = 0.5f;
    /// The parents of the success effects and of the press effect: the window, so that they outlive a change of tab.
    Ref<Node> CultivateMgr, AnimPanel;
    // True from the accepted tap until the answer; it keeps a second request from starting in
    // between.
    bool upgrading_ = false;
};
LEGIONS_COMPONENT(UI_HeroEquipEducate_Intensify);

}  // namespace
}  // namespace legions
