// From the answer to the buttons: the title, its music, and the panel.
#include "battle/interface/tools/battle_kind.h"
#include "battle/presentation/sound/battle_audio_mgr.h"
#include "battle/results/battle_report.h"
#include "battle/results/battle_stopping.h"
#include "battle/results/statistics/battle_stopping_state.h"
#include "core/config/setting_util.h"
#include "engine/audio/sound_source.h"
#include "engine/text/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/ui_tweens.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "ui/text/ui_text.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

// A mode with a `show` of its own takes over completely and receives the callback for leaving.
// Otherwise one routine runs the title and the panel: a scored battle, or a draw that the mode
// shows as such, gets the neutral title, and the rest goes by who won.
void BattleStopping::showResult() {
    using enum InResultAnimType;
    const BattleReport& report = BattleReport::of(battleTypeOf(*bf_));
    if (report.show) return report.show(mask_->node(), *bf_, *result_, rewards_, leaveLater());
    const bool isDraw = report.showsDraws && result_->type == cs_battle_result_type::draw;
    // The qualifier is needed because this class's own `start` hides the inherited one.
    Component::start(doInResultAnim(report.isScored || isDraw ? BattleEnd : checkWinOrLose() ? Win : Lose));
}

Routine BattleStopping::doInResultAnim(InResultAnimType type) {
    using enum InResultAnimType;
    const Ref<AlphaGroup> title = type == Win ? m_ShengLiObj_ : type == Lose ? m_ShiBaiObj_ : m_JieShuObj_;
    title->setActive(true);
    Component::start(type == Lose ? PlaySoundLose() : PlaySoundVictory());
    // The title's animation must call End, or the routine stays here and no panel appears.
    co_await until([this] { return isAnimatorEnd_; });
    tweenAlpha(*title, 0, 0.1f);
    // Slightly longer than the 0.1 s fade, so the title has vanished before it is switched off.
    co_await seconds(0.125);
    title->setActive(false);
    // A draw ends with the tip instead of a panel with buttons, and leaves isAnimatorShowEnd_
    // untouched, so leaving is not held back.
    if (BattleReport::of(battleTypeOf(*bf_)).showsDraws && result_->type == cs_battle_result_type::draw) {
        Draw();
        co_return;
    }
    // Leaving is held back while the win panel plays. The lose panel's show returns at once, so
    // its buttons may come while rewards are still appearing.
    isAnimatorShowEnd_ = false;
    if (type == Lose) {
        m_LoseGo_->show(*bf_, rewards_);
    } else {
        co_await m_WinGo_->show(*bf_, *result_, rewards_);
    }
    isAnimatorShowEnd_ = true;
    co_await showButtons(type != Lose);
}

Routine BattleStopping::playMusic(bool isDefeat) {
    // A true System_Music setting ends the routine without music, except in a battleED battle,
    // which ignores the setting.
    if (battleTypeOf(*bf_) != E_g_battle_type::battleED && SettingUtil::GetBool(SettingUtil::System_Music)) co_return;
    if (auto* audio = bf_->listeners().find<BattleAudioMgr>()) audio->BgmDoFad(0, 0.1f);
    (isDefeat ? BGM_battle_lose1_ : BGM_battle_victory1_)->play();
    // The second piece starts on this timer, not on the first one's end, so the two times belong
    // to the sounds assigned.
    co_await seconds(isDefeat ? 2.66 : 2.71);
    (isDefeat ? BGM_battle_lose2_ : BGM_battle_victory2_)->play();
}

Routine BattleStopping::showButtons(bool withStatistics) {
    co_await seconds(0.2);
    m_StateBtn_->setActive(withStatistics);
    m_CotinueBtn_->setActive(true);
    if (rewards_.player_exp == 0 || !RwdUtil::IsLevelChanged(rewards_.player_exp)) co_return;
    // Only the experience is passed on, and only when it changes the level; the other rewards stay
    // out of this call.
    cs_rewards experience;
    experience.player_exp = rewards_.player_exp;
    RwdUtil::LootRwds(experience);
}

void BattleStopping::Draw() {
    m_DrawGo_->setActive(true);
    DOTipsColor();
}

// Uses the win panel's plain form, which needs no waiting, with the tip in place of the buttons.
void BattleStopping::None() {
    m_WinGo_->None(*bf_, *result_);
    DOTipsColor();
}

/// The tip that the panel can be tapped away.
void BattleStopping::DOTipsColor() {
    m_Desc_Tips_->node().parent()->setActive(true);
    Graphic& text = m_Desc_Tips_->textComp();
    // Removes a fade left from an earlier call, so that two never work on the same text; the new
    // one swings back and forth without end.
    killTweens(text);
    tweenAlpha(text, 0, curve_time_).ease(curve_).loops(-1, LoopType::Yoyo);
}

void BattleStopping::openBattleFailed() {
    UIWindowMgr::open("UI_BattleFailed");
}

void BattleStopping::showStatistics() {
    m_State_->setActive(true);
}

}  // namespace legions
