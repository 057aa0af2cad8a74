#pragma once

#include "engine/object/component.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class Image;
class UI_BoxCell;
class UIText;
struct g_battle;
struct g_battle_score_box;

/// A reward box on the score line, with the score that earns it.
class BattleCollection_Calibration final : public Component {
public:
    void describe(Fields& f) override;

    void Init(std::int64_t need_score, std::function<void()> clickCB);
    void setReached(bool isReached);

private:
    Ref<UI_BoxCell> m_BoxCell_;
    Ref<UIText> m_ScoreText_;
};

/// The score line: a running score, and a bar that passes the reward boxes it earns. It decides nothing.
class BattlePanel_Top_Collection1 final : public Component {
public:
    void describe(Fields& f) override;

    /// The battle's score scales by its row; `boxes` are those of its `score_box_id`.
    void init(BattleField& field, const g_battle& battle, const g_battle_score_box& boxes);
    void updateFrame(float seconds);

    /// What the score is called, and the score as it stands after that; the result screen repeats both.
    const std::string& str() const { return str_; }
    const std::string& value() const { return value_; }

private:
    void compileRewards(const g_battle_score_box& row);
    void BoxClickCB(std::uint32_t rewardsId);
    float updateScore();
    void showValue(std::string value, bool isNamed);
    void showProgress(float score, float seconds);

    Ref<BattleCollection_Calibration> m_Calibration_;
    Ref<Node> m_Grid_;
    Ref<UIText> m_Text_;
    Ref<Image> m_Bar_;

    const BattleField* bf_ = nullptr;
    float scoreUnit_ = 0;
    float hpMax_ = 0;
    std::string str_;
    std::string value_;
    std::vector<std::int64_t> needs_;
    std::vector<Ref<BattleCollection_Calibration>> marks_;
};

}  // namespace legions
