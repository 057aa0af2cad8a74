/*
 * Runs the window of one hero and offers it to the rest of the game. Opening stores the request
 * and binds the hero through the tab host; the first appearance builds the tabs from that request,
 * and each later appearance redraws pages, card and arrows. Coming back to the foreground may play
 * the eye animation, driven by a flag on the hero's sky eye task. Two hooks filled at static
 * initialisation let hero cards and items open the window without depending on it.
 */
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "engine/routines/routine.h"
#include "growth/details/hero_details_data.h"
#include "growth/details/hero_tab_host.h"
#include "heroes/card_hooks.h"
#include "heroes/cards/card_art.h"
#include "heroes/cards/ui_hero_card.h"
#include "heroes/cards/ui_hero_card_rotate.h"
#include "heroes/hints/hero_hints.h"
#include "heroes/model/hero_state.h"
#include "heroes/model/hero_util.h"
#include "heroes/views/genius_details_data.h"
#include "player/functions/func_util.h"
#include "player/items/item_hooks.h"
#include "ui/widgets/tabs/ui_func_toggle_container.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using Tab = E_g_function;

/// The tabs in the order they stand; only those whose page is built show.
const std::vector<Tab> tabFunctions{Tab::hero_details_tab_stat, Tab::hero_details_tab_skill,
                                    Tab::hero_details_tab_soldiers, Tab::hero_details_tab_relation,
                                    Tab::hero_details_tab_story};

/// One hero: its card, the line-up's arrows and the tab pages, which are made when first shown.
class UI_HeroDetailsWindow final : public HeroTabHost {
public:
    void describe(Fields& f) override {
        describeHost(f);
        f.field("OpenEyeAni", openEyeAni_);
        f.method("OnOpen", &UI_HeroDetailsWindow::OnOpen);
        f.method("OnForeground", &UI_HeroDetailsWindow::OnForeground);
        f.method("OnBeforeClose", &UI_HeroDetailsWindow::OnBeforeClose);
        f.method("OnButtonGeniusDetails", &UI_HeroDetailsWindow::OnButtonGeniusDetails);
    }

private:
    void OnOpen(const UI_HeroDetails::Data& data) {
        // The request is stored before the hero is bound, because `FirstAppear` takes the starting
        // tab from `data_`.
        data_ = data;
        std::vector<E_g_res_type> currencies{E_g_res_type::money, E_g_res_type::diamond, E_g_res_type::diamond_real};
        // The bar shows money and both kinds of diamond, and soldier coins as a fourth only while
        // the soldiers' function is neither disabled nor locked.
        if (!FuncUtil::IsFuncDisabledOrLocked(Tab::hero_details_tab_soldiers)) {
            currencies.push_back(E_g_res_type::soldier_coin);
        }
        openOn(data.HeroState, currencies);
        hideEye();
    }

    void OnForeground() {
        if (!heroState->haveOwned()) return;
        hideEye();
        const auto task = heroState->getSkyEyeTask();
        // `OpenEyeSuccess` stays set until `AniPlay` has run to its end, so the eye plays only on
        // a return that follows a successful opening.
        if (task && task->OpenEyeSuccess) start(AniPlay());
        toggleContainer_->RefreshAllToggleLockState();
    }

    void OnBeforeClose() { heroCard_->OnBeforeWindowClose(); }

    void OnButtonGeniusDetails() { UIWindowMgr::open("UI_GeniusDetails", UI_HeroGeniusDetails::Data(heroState)); }

    void FirstAppear() override {
        HeroTabHost::FirstAppear();
        makeTabs("UI/Prefabs/HeroDetailTabs/", HeroPageHost::details, tabFunctions, data_.TabType);
        // The check is set after `makeTabs`, once the container has its tabs. It captures the
        // window and not a hero, so after a step to another hero it judges that one's level.
        toggleContainer_->TC_UnlockCheckFunc(Tab::hero_details_tab_soldiers,
                                             [this](Tab) { return CheckSoldierUnlock(); });
    }

    void Appear() override {
        toggleContainer_->RefreshAllToggleLockState();
        refreshPages();
        toggleContainer_->RefreshAllToggleLockState();
        showCard(true);
        showArrows();
        HeroUtil::HeroSound(heroState.get(), false);
        HeroTabHost::Appear();
    }

    void OnListenPrompt() override {
        HeroTabHost::OnListenPrompt();
        // The base has already set `listenPrompt`, even when no hint was found. The removal below
        // therefore runs in that case too, and must not rely on `heroHint`.
        if (!heroHint) return;
        toggleContainer_->TC_ListenHint(Tab::hero_details_tab_soldiers,
                                        heroHint->SoldierEquipTabHint->soldierEquipHint);
        toggleContainer_->TC_ListenHint(Tab::hero_details_tab_skill, heroHint->heroSkillHint);
    }

    void OnRemoveListenPrompt() override {
        HeroTabHost::OnRemoveListenPrompt();
        toggleContainer_->TC_RemoveHint(Tab::hero_details_tab_soldiers);
        toggleContainer_->TC_RemoveHint(Tab::hero_details_tab_skill);
    }

    // An empty string means unlocked; any other text is the reason for the lock. The bound is
    // inclusive: were the needed level 30, a hero of level 30 would pass and one of level 29 would
    // get the message with 30 in it.
    std::string CheckSoldierUnlock() const {
        const int need = HeroState::NeedLevel();
        if (heroState->level() >= need) return {};
        return StringUtil::ToLocal("ui_hero_troops_openLevel", need);
    }

    void hideEye() {
        if (!openEyeAni_) return;
        openEyeAni_->setEnabled(false);
        openEyeAni_->node().setActive(false);
    }

    /// The eye opens over the window once, after the sky eye window has opened it.
    Routine AniPlay() {
        Node& eye = openEyeAni_->node();
        // Last among its siblings, the eye is drawn over the rest of the window.
        eye.moveToLast();
        eye.setLocalPosition(Vec3(0));
        openEyeAni_->setEnabled(true);
        eye.setActive(true);
        // The wait covers the whole clip and 0.3 seconds more: a clip of 1.2 seconds hides after
        // 1.5.
        co_await seconds(openEyeAni_->length() + 0.3);
        hideEye();
        // The task is asked for again after the wait, since it may be gone by then. Clearing the
        // flag keeps the next return to the foreground from playing the eye again.
        if (const auto task = heroState->getSkyEyeTask()) task->OpenEyeSuccess = false;
    }

    UI_HeroDetails::Data data_;
    Ref<Animator> openEyeAni_;
};
const ComponentName windowName("UI_HeroDetails", &componentTypeOf<UI_HeroDetailsWindow>);

/// The shade behind a card that has been enlarged turns it back.
class UI_HeroDetails_ClickShadow final : public Component, public TapHandler {
public:
    void onTap(const PointerEvent&) override {
        // `BigCardOrSmall` toggles, so without the check a tap on the shade would enlarge a small
        // card.
        if (!uiHeroCardRotate->Small()) uiHeroCardRotate->BigCardOrSmall();
    }

    void describe(Fields& f) override { f.field("uiHeroCardRotate", uiHeroCardRotate); }

private:
    Ref<UI_HeroCard_Rotate> uiHeroCardRotate;
};
LEGIONS_COMPONENT(UI_HeroDetails_ClickShadow);

void openDetails(HeroPtr hero) {
    UIWindowMgr::open("UI_HeroDetails", UI_HeroDetails::Data(std::move(hero), false, Tab::hero_details_tab_stat));
}

const auto fromCards = CardHooks::openHeroDetails.fill(openDetails);
// Items know only a hero id, so `CardArt::displayHero` supplies the hero that the window needs.
const auto fromItems =
    ItemHooks::openHeroDetails.fill([](uint16_t heroId) { openDetails(CardArt::displayHero(heroId)); });

}  // namespace
}  // namespace legions
