#pragma once

#include "engine/object/component.h"
#include "protocol/records_fwd.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class Animator;
class BattleStopping_ScrollRect;
class Image;
class ResultLines;
class Sprite;
class UI_PlayerIcon;
class UI_PowerShow;
class UIText;

/// The hero of the player's side who dealt and healed most.
class BattleMvpCard final : public Component {
public:
    void describe(Fields& f) override;
    void InitMVP(const BattleField& field);

private:
    void showNobody();
    void showPortrait(const std::string& icon);

    Ref<UI_PowerShow> m_UI_Power_;
    Ref<UIText> m_HeroLevelText_, m_HeroNameText_, m_HeroLevel_;
    Ref<Image> m_HeroIcon_;
};

class BattleWinPanel final : public Component {
public:
    void describe(Fields& f) override;
    /// Ends once the stars, the rewards and the hero have all appeared. The arguments must outlive it.
    Routine show(const BattleField& field, const cs_battle_result& result, const cs_rewards& rewards);
    /// A plain panel: the stars, the time, and what the other side has lost. It keeps nobody waiting.
    void None(const BattleField& field, const cs_battle_result& result);

private:
    ResultLines lines();
    /// The reward list at the foot, or its room shared above and below the lines when the battle lists none.
    void roomForRewards(bool listsRewards);
    static void addTimeLine(ResultLines& lines, const BattleField& field);
    static void addKillLine(ResultLines& lines, const BattleField& field, bool ofOffensive);
    /// The line of the battle's type when its mode adds none: the kills, or what the score line collected.
    static void addTypeLine(ResultLines& lines, const BattleField& field);
    void showStars(const BattleField& field, int stars);

    Ref<Animator> animator_;
    Ref<UIText> title_;
    Ref<Node> m_BiographyGo_Cell_Top_, m_BiographyGo_Cell_Grid_, m_InfoCell_, m_ModePanel_;
    Ref<Node> roomAbove_;
    std::vector<Ref<UIText>> m_BiographyGo_Condition_;
    std::vector<Ref<Node>> m_BiographyGo_star_;
    Color m_BiographyGo_Condition_reach_, m_BiographyGo_Condition_unreached_;
    Ref<BattleStopping_ScrollRect> m_ScrollRect_;
    Ref<BattleMvpCard> m_RightGo_;
};

class BattleLosePanel final : public Component {
public:
    void describe(Fields& f) override;
    void show(const BattleField& field, const cs_rewards& rewards);

private:
    Ref<Node> m_Lose_Top_Grid_, m_LoseInfoCell_;
    Ref<BattleStopping_ScrollRect> m_LoseScrollRect_;
};

/// One player of the replay's panel.
class BattleReplaySide final : public Component {
public:
    void describe(Fields& f) override;
    void show(const BattleField& field, bool isOffensive, bool isWinner, const char* badgeKey);

private:
    Ref<UI_PlayerIcon> icon_;
    Ref<UIText> playerName_, hp_, badge_;
    Color winColor_, loseColor_;
};

/// The end of a battle that was only watched: both players, and the health that they have left.
class BattleReplayPanel final : public Component {
public:
    void describe(Fields& f) override;
    void show(const BattleField& field, const cs_battle_result& result);

private:
    Ref<BattleReplaySide> left_, right_;
};

}  // namespace legions
