// From the answer to the buttons: the title, its music, and the panel.
#include "battle/interface/tools/battle_kind.h"
#include "battle/presentation/sound/battle_audio_mgr.h"
#include "battle/results/battle_report.h"
#include "battle/results/battle_stopping.h"
#include "battle/results/statistics/battle_stopping_state.h"
#include "core/config/setting_util.h"
#include "engine/audio/sound_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/ui_tweens.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"

namespace legions {

void BattleStopping::showResult() {
    using enum InResultAnimType;
    const bool attackersWon = result_->type == cs_battle_result_type::off_win;
    const bool isScored = BattleReport::of(battleTypeOf(*bf_)).isScored;
    Component::start(doInResultAnim(isScored ? BattleEnd : attackersWon ? Win : Lose));
}

Routine BattleStopping::doInResultAnim(InResultAnimType type) {
    using enum InResultAnimType;
    const Ref<AlphaGroup> title = type == Win ? m_ShengLiObj_ : type == Lose ? m_ShiBaiObj_ : m_JieShuObj_;
    title->setActive(true);
    Component::start(playMusic(type == Lose));
    co_await until([this] { return isAnimatorEnd_; });
    tweenAlpha(*title, 0, 0.1f);
    co_await seconds(0.125);
    title->setActive(false);
    if (type == Lose) {
        m_LoseGo_->show(*bf_, rewards_);
    } else {
        co_await m_WinGo_->show(*bf_, *result_, rewards_);
    }
    co_await showButtons(type != Lose);
}

Routine BattleStopping::playMusic(bool isDefeat) {
    if (battleTypeOf(*bf_) != E_g_battle_type::battleED && SettingUtil::GetBool(SettingUtil::System_Music)) co_return;
    if (auto* audio = bf_->listeners().find<BattleAudioMgr>()) audio->BgmDoFad(0, 0.1f);
    (isDefeat ? BGM_battle_lose1_ : BGM_battle_victory1_)->play();
    co_await seconds(isDefeat ? 2.66 : 2.71);
    (isDefeat ? BGM_battle_lose2_ : BGM_battle_victory2_)->play();
}

Routine BattleStopping::showButtons(bool withStatistics) {
    co_await seconds(0.2);
    m_StateBtn_->setActive(withStatistics);
    m_CotinueBtn_->setActive(true);
    if (rewards_.player_exp == 0 || !RwdUtil::IsLevelChanged(rewards_.player_exp)) co_return;
    cs_rewards experience;
    experience.player_exp = rewards_.player_exp;
    RwdUtil::LootRwds(experience);
}

void BattleStopping::showStatistics() {
    m_State_->setActive(true);
}

}  // namespace legions
