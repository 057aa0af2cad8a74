#pragma once

#include "battle/results/battle_exit.h"
#include "battle/results/panels/result_panels.h"
#include "core/refusals/refusal.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "protocol/messages/rewards.h"
#include "simulation/view/battle_listeners.h"
#include "tables/enums.h"

namespace legions {

class AlphaGroup;
struct BattleReport;
class Loots;
class BattleStopping_State;
class Image;
class SoundSource;
class UIText;

/// The end of every battle: it stills the field, reports the result, shows it, and leads out of the scene.
class BattleStopping final : public Component, public IBattleStopping {
public:
    enum class InResultAnimType { Win, Lose, BattleEnd };

    void describe(Fields& f) override;
    void init(BattleField& field) override;
    void start(const cs_battle_result& result) override;
    bool isFinished() const override { return isFinished_; }
    bool isStart() const { return result_ != nullptr; }

    /// The back key continues once the button is there, and does nothing before.
    void onBackKey();

    /// Shows a result that the server pushes, as that of a real-time battle, in a panel that its mode builds under
    /// `place`; the mode calls `leave` once the player is done. Nothing while no battle's result is on the screen.
    using OwnPanel = std::function<void(Node& place, std::function<void()> leave)>;
    static void result(const OwnPanel& show);

    /// Set by the title's animation when it ends; the panels wait for it.
    void End() { isAnimatorEnd_ = true; }

private:
    // battle_stopping.cpp
    void onCreate() override;
    void stillTheField();
    void netRequest();
    /// A real-time battle's result is the server's, which waits for the rival's end as well: until it comes, the
    /// stilled field says so.
    Routine tellTheRivalsEndAwaited();
    void netResponse(const Verdict& verdict, const cs_rewards& rewards);
    /// The attackers have won, whichever side the player is on; a draw counts as lost.
    bool checkWinOrLose() const;
    bool isWin() const;
    /// The guide's task was to win a battle when this one began.
    bool isGuideBattle() const { return isGuideBattle_; }
    /// The guide has moved on to a task outside battle.
    bool isNextGuideNotBattle() const;
    BattleExit exitTo(std::string window) const;
    void leaveFor(E_g_function function, const char* window);
    void OnButtonContinue() { ExitBattle(""); }
    void strengthen() { leaveFor(E_g_function::stronger, "UI_Strong"); }
    void recruit() { leaveFor(E_g_function::talent, "UI_Talent"); }
    void embattle() { leaveFor(E_g_function::battle_array, "UI_Lineup"); }
    void video();
    void ExitBattle(std::string window);
    /// What the way out shows before the scene changes; false for nothing.
    bool fillExitLoots(const BattleReport& report, Loots& loots) const;

    std::function<void()> leaveLater();

    // result_show.cpp
    void showResult();
    Routine doInResultAnim(InResultAnimType type);
    Routine PlaySoundVictory() { return playMusic(false); }
    Routine PlaySoundLose() { return playMusic(true); }
    Routine playMusic(bool isDefeat);
    Routine showButtons(bool withStatistics);
    void Draw();
    void None();
    void DOTipsColor();
    void showStatistics();
    void openBattleFailed();

    Ref<Image> mask_;
    Ref<AlphaGroup> m_ShengLiObj_, m_ShiBaiObj_, m_JieShuObj_;
    Ref<BattleWinPanel> m_WinGo_;
    Ref<BattleLosePanel> m_LoseGo_;
    Ref<BattleReplayPanel> m_RichObj_;
    Ref<Node> m_DrawGo_;
    Ref<UIText> m_Desc_Tips_;
    Ref<Node> waitingForRival_;
    Curve curve_;
    float curve_time_ = 1;
    Ref<BattleStopping_State> m_State_;
    Ref<Node> m_StateBtn_, m_CotinueBtn_;
    Ref<SoundSource> BGM_battle_victory1_, BGM_battle_victory2_, BGM_battle_lose1_, BGM_battle_lose2_;

    BattleField* bf_ = nullptr;
    const cs_battle_result* result_ = nullptr;
    cs_rewards rewards_;
    bool isGuideBattle_ = false;
    bool isFinished_ = false;
    /// The server's result has come, in its mode's own panel.
    bool ownPanelShown_ = false;
    bool isAnimatorEnd_ = false;
    /// Leaving is allowed: the panels have finished appearing.
    bool isAnimatorShowEnd_ = true;
};

}  // namespace legions
