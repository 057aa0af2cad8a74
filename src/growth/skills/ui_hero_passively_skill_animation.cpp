/*
 * Plays the outcome of a passive skill attempt over a window and then tidies up. OnOpen keeps the
 * request, shows one of three forms and starts a routine that polls the animator frame by frame.
 * When the clip is done, ended hides the overlay and, if the play asked for it, closes the window
 * and runs the follow-ups. The hook at the bottom plays the tower's outcomes through the same
 * overlay.
 */
#include "growth/skills/ui_hero_passively_skill_animation.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"
#include "growth/tower/tower_windows_data.h"
#include "heroes/cards/ui_hero_small_card.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(UI_HeroPassivelySkillAnimation);

void UI_HeroPassivelySkillAnimation::describe(Fields& f) {
    f.field("Success", success_);
    f.field("Skillexp", skillExp_);
    f.field("Attend", attend_);
    f.field("Main", main_);
    f.field("EctCard", ectCard_);
    f.field("Arrow", arrow_);
    f.field("animator", animator_);
}

void UI_HeroPassivelySkillAnimation::OnOpen(Play play) {
    play_ = std::move(play);
    node().setActive(true);
    for (const Ref<Node>& form : {success_, skillExp_, attend_}) form->setActive(false);
    // A pass wins over a fail: with both true, success_ is shown. With neither, the plain failure
    // is.
    const Ref<Node>& shown = play_.pass ? success_ : play_.fail ? skillExp_ : attend_;
    shown->setActive(true);
    main_->node().setActive(play_.main != nullptr);
    if (play_.main) main_->Initialize(play_.main);
    ectCard_->node().setActive(play_.other != nullptr);
    if (play_.other) ectCard_->Initialize(play_.other);
    arrow_->setActive(play_.main && play_.other);
    // The clip goes by the name of the form's node, so the two names must stay equal.
    animator_->play(shown->name());
    // Without this, a second OnOpen during a play would leave two waits, and ended would run
    // twice.
    running_.stop();
    running_ = start(waitForTheEnd());
}

bool UI_HeroPassivelySkillAnimation::isPlaying() const {
    return node().activeSelf();
}

Routine UI_HeroPassivelySkillAnimation::waitForTheEnd() {
    while (!animator_->isDone()) co_await nextFrame();
    ended();
}

void UI_HeroPassivelySkillAnimation::ended() {
    // The request leaves play_ before any callback runs, so a callback that calls OnOpen again
    // does not get its new play wiped.
    const Play play = std::move(play_);
    play_ = {};
    node().setActive(false);
    if (!play.close) return;
    // Closing comes before the feedback window opens, which would otherwise be on top and be the
    // one closed.
    UIWindowMgr::close();
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound, "ui_Com_PowerUp_2ndclass");
    if (play.playEndCb) play.playEndCb();
    if (play.exchangeDataUp) UIWindowMgr::open("UI_StrongFeedback", *play.exchangeDataUp);
}

namespace {

/// The tower's transfer window plays its outcome through an overlay made on its first attempt.
const auto towerOutcome = tower_windows::playOutcome.fill([](Node& window, bool pass, bool close, bool guaranteeForm,
                                                             HeroPtr receiver, HeroPtr giver) {
    // The search has to take in inactive nodes, because ended leaves the overlay switched off.
    Ref<UI_HeroPassivelySkillAnimation> overlay = window.findDown<UI_HeroPassivelySkillAnimation>(Among::All);
    if (!overlay) {
        overlay = &Assets::load<Template>("UI_HeroPassivelySkillAnimation")
                       ->instantiate(&window)
                       .get<UI_HeroPassivelySkillAnimation>();
    }
    overlay->OnOpen(
        {.main = std::move(receiver), .other = std::move(giver), .fail = guaranteeForm, .pass = pass, .close = close});
});

}  // namespace
}  // namespace legions
