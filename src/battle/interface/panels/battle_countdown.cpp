/*
 * Turns the battle's remaining time into whole seconds and sets off what hangs on them: the
 * clock's digits, the late music, a notice at thirty seconds and large numbers for the last ten.
 * updateTime refreshes timeLeft_ first, and the checks after it in updateFrame read that value.
 * init has to come before, as it supplies the battle.
 */
#include "battle/interface/panels/battle_countdown.h"

#include "battle/interface/panels/battle_embattle_timer.h"
#include "engine/assets/assets.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "simulation/field/battle_field.h"
#include "ui/text/ui_text.h"
#include "ui/text/ui_text_style.h"

namespace legions {

LEGIONS_COMPONENT(BattleCountdown);

void BattleCountdown::describe(Fields& f) {
    f.field("m_Timer", m_Timer_);
    f.field("countdown30", countdown30_);
    f.field("countdown10", countdown10_);
    f.field("seconds10Text", seconds10Text_);
    f.field("seconds10TextBG", seconds10TextBG_);
    f.required("TS_2", secondStyles_[0]);
    f.required("TS_4", secondStyles_[1]);
    f.required("TS_6", secondStyles_[2]);
    f.required("TS_8", secondStyles_[3]);
    f.required("TS_10", secondStyles_[4]);
}

void BattleCountdown::init(BattleField& field) {
    bf_ = &field;
    updateTime();
}

void BattleCountdown::updateTime() {
    const int seconds = bf_->timeLeft().toInt();
    // The digits are redrawn only when the second changes. The initial -1 differs from every time
    // from zero up, so the call from init draws them at once.
    if (std::exchange(timeLeft_, seconds) != seconds) m_Timer_->init(seconds);
}

void BattleCountdown::updateFrame() {
    updateTime();
    if (timeLeft_ <= bf_->info().duration / 3 && !std::exchange(isPlayBGM_Lastminute_, true)) {
        bf_->listeners().audMgr->PlayBGM_Lastminute();
    }
    // With <= and a flag, a long frame that jumps from 31 to 29 still shows the notice, and shows
    // it once.
    if (timeLeft_ <= 30 && !std::exchange(countDown30Showed_, true)) show30Countdown();
    if (timeLeft_ <= 10 && timeLeft_ != timeLeft_current_) show10Countdown();
    // Updated last, so that show10Countdown runs once for each new second and not in every frame.
    timeLeft_current_ = timeLeft_;
}

void BattleCountdown::show30Countdown() {
    countdown30_->setActive(true);
    // The notice stands for a second, fades for another and is then switched off.
    tweenAlpha(*countdown30_, 0, 1).delay(1).onComplete([this] { countdown30_->setActive(false); });
}

void BattleCountdown::show10Countdown() {
    countdown10_->setActive(timeLeft_ >= 1);
    if (timeLeft_ < 1) return;
    // Two seconds share a style: 10 and 9 give index 4, 2 and 1 give index 0. The return above
    // keeps zero out, whose index would wrap to a huge number and make at() throw.
    seconds10Text_->setStyle(secondStyles_.at(static_cast<std::size_t>(timeLeft_ - 1) / 2));
    for (const auto& text : {seconds10Text_, seconds10TextBG_}) {
        text->setText(timeLeft_);
        text->node().setLocalScale({1, -0.2f, 1});
        tweenScale(text->node(), Vec3(1), 0.1f);
    }
}

void BattleCountdown::setBattleCollectionPos() {
    UiRect::of(*m_Timer_).setAnchoredPosition({-510, -85});
}

}  // namespace legions
