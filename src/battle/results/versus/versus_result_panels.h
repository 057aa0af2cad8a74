#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/formation/launch/embattle_info.h"
#include "engine/object/component.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/competition.h"
#include "protocol/messages/realtime_pvp.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class Animator;
class Image;
class Sprite;
class UIItem;
class UI_PlayerIcon;
class UIText;

/// The end of a battle between two players on a panel of its own: both players face each other, each side's heroes
/// stand as cards in two rows, the fallen are marked column by column, then the title plays and the mode's figures
/// follow. The mode builds the panel under the result screen's place, fills it and hands it the way out.
class VersusResultPanel : public Component {
public:
    /// One hero card.
    struct BLHS {
        const BattleLegion* bl = nullptr;
        Ref<UIItem> item;
        Ref<Image> mask;
        Ref<Image> die;
    };

    void describe(Fields& f) override;

    /// The way out, which the panel's continue button takes.
    void setLeave(std::function<void()> leave) { leave_ = std::move(leave); }

    /// The card row of the card at `index` of a side: the attackers' rows are on the left.
    Node& GetGrid(size_t index, bool isOff) const;
    const std::vector<BLHS>& cards(bool isOff) const { return isOff ? off_ : def_; }

protected:
    explicit VersusResultPanel(size_t topRowSize) : topRowSize_(topRowSize) {}

    /// The title by the outcome, both players and both sides' cards.
    void fillCommon(const BattleField& field, bool isWin);
    /// The panel shows itself from its first frame; a template that starts inactive shows it on activation.
    void onEnable() override;
    /// What follows the title: the mode's own figures.
    virtual Routine afterTitle() = 0;

    static void showColoured(UIText& text, const std::string& value, const char* colour);

    Ref<Animator> m_TitleAnim_;
    std::shared_ptr<Sprite> m_DeadSprite_;
    Ref<UIItem> m_Item_;
    std::shared_ptr<Sprite> m_WinSprite_, m_LoseSprite_;
    Ref<Image> m_ResultImage_;
    Ref<UIText> m_ResultText_;
    Ref<UIText> m_LeftPlayerName_, m_RightPlayerName_;
    Ref<UI_PlayerIcon> m_LeftPlayerIconWrapper_, m_RightPlayerIconWrapper_;
    Ref<Node> m_Left_Top_Hero_, m_Left_Bottom_Hero_, m_Right_Top_Hero_, m_Right_Bottom_Hero_;

    const BattleField* bf_ = nullptr;

private:
    void SetPlayerIcon(const BattleField& field);
    void addCards(const BattleField& field, bool isOff);
    BLHS makeCard(const BattleLegion& legion, size_t index, bool isOff);
    Routine DOAnim();
    Routine markTheDead();
    void OnButtonContinue();

    size_t topRowSize_;
    bool isWin_ = false;
    bool isFilled_ = false;
    std::function<void()> leave_;
    std::vector<BLHS> off_, def_;
};

/// Where the players stand in the duels' ranks, which the duel's mode knows.
struct PvpStanding {
    uint8_t offLevel = 1;
    uint8_t defLevel = 1;
    /// The player's own, after the duel.
    uint8_t level = 1;
    uint32_t score = 0;
};

/// The result of a real-time duel: the players' rank titles, the score's change counted up, the rank level and the
/// new rank.
class BattleStopping_PVP final : public VersusResultPanel {
public:
    BattleStopping_PVP() : VersusResultPanel(3) {}
    void describe(Fields& f) override;

    /// Builds the panel from its template under `place`.
    static BattleStopping_PVP& create(Node& place);
    void result(const cs_pvp_finish& f, const PvpStanding& standing);
    /// After a duel that counts for nothing: only who won, with no rank title, score, rank level or rank.
    void result(const cs_pvp_finish& f);

    const cs_pvp_finish& pvpResult() const { return pvpResult_; }

private:
    Routine afterTitle() override;
    void hideTheRanks();
    void showTitles(const PvpStanding& standing);
    void showScore();

    Ref<Animator> m_PeerageAnim_;
    Ref<Image> m_LeftTitleImage_, m_RightTitleImage_;
    Ref<UIText> m_ScoreText_;
    Ref<Image> m_ScoreDeltaImage_;
    Ref<UIText> m_ScoreDeltaText_, m_RankText_, m_PeerageText_;
    Ref<Node> m_ScoreDesc_;
    cs_pvp_finish pvpResult_;
    bool isRanked_ = false;
};

/// The result of a competition's battle: its task and whether it was met, and the score won counted up.
class BattleStopping_Competition final : public VersusResultPanel {
public:
    BattleStopping_Competition() : VersusResultPanel(4) {}
    void describe(Fields& f) override;

    /// Builds the panel from its template under `place`.
    static BattleStopping_Competition& create(Node& place);
    /// The score before the battle and the task come from the competition's part of the launch record.
    void init(const cs_competition_battle_result& competitionResult, const cs_battle_result& result);
    void init(const cs_competition_battle_result& competitionResult, const cs_battle_result& result,
              const EmbattleInfo::Competition& competition);

private:
    Routine afterTitle() override;

    std::shared_ptr<Sprite> m_TaskWin_, m_TaskLose_;
    Ref<UIText> m_TaskDesc_;
    Ref<Image> m_TaskResult_;
    Ref<UIText> m_CurScore_, m_WinScore_;
    Ref<Node> m_ScoreGo_;
    cs_competition_battle_result competitionResult_;
    cs_battle_result result_;
};

}  // namespace legions
