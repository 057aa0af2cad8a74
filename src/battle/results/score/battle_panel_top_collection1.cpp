/*
 * Turns the state of the battle into a score, a text and a bar with reward boxes along it. Setup
 * builds one mark per reward, records the health to be lost and names the score. After that each
 * frame recomputes the score from the field and moves the marks and the bar to match. The list of
 * marks and the list of needed scores share their indices, and the progress calculation relies on
 * that.
 */
#include "battle/results/score/battle_panel_top_collection1.h"

#include "base/math/rounding.h"
#include "battle/interface/panels/battle_countdown.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/interface/tools/battle_ui_tools.h"
#include "battle/results/score/battle_score.h"
#include "core/text/string_util.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "player/rewards/rwd_util.h"
#include "player/rewards/windows/reward_popups.h"
#include "player/widgets/ui_box_cell.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "tables/rows.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

using StringUtil::ToLocal;
using Collect = E_g_battle_data_collect_type;

Collect collectionOf(const BattleField& field) {
    return static_cast<Collect>(field.info().data_collection_type);
}

std::string rivalHeroName(const BattleField& field) {
    const BattlePlayer& rival = field.getLocalPlayer(false);
    // A rival without legions has no first hero to name, so the label is then only the text that
    // scoreName appends.
    if (rival.legions().empty()) return "";
    const BattleLegion& hero = *rival.legions().front();
    // A reinforcement is looked up with army id 0 in place of the rival's own legions_id.
    return BattleUITools::GetHeroFullName(hero.info(), hero.isReinforcement() ? 0 : rival.info().legions_id);
}

// Gives an empty name for a kind of score or battle that has none. updateScore chooses its wording
// by the same two values, so a new case has to be added in both.
std::string scoreName(const BattleField& field) {
    if (collectionOf(field) == Collect::kill_legion_score) return ToLocal("ui_battle_panel_top_trial_scoreNum");
    if (collectionOf(field) != Collect::kill_hero_hp_percent) return "";
    switch (battleTypeOf(field)) {
        case E_g_battle_type::trial_money: return ToLocal("ui_battle_panel_top_trial_money_killNum");
        case E_g_battle_type::trial_exp: return ToLocal("ui_battle_panel_top_trial_trial_exp");
        case E_g_battle_type::trial_hero: return rivalHeroName(field) + ToLocal("ui_battleCollectionMgr_activite_hp");
        default: return "";
    }
}

// Takes a share and not a percentage: 0.25 becomes "25%".
std::string percent(float share) {
    return std::to_string(toInteger(share * 100)) + "%";
}

}  // namespace

LEGIONS_COMPONENT(BattleCollection_Calibration);
LEGIONS_COMPONENT(BattlePanel_Top_Collection1);

void BattleCollection_Calibration::describe(Fields& f) {
    f.field("m_BoxCell", m_BoxCell_);
    f.field("m_ScoreText", m_ScoreText_);
}

void BattleCollection_Calibration::Init(std::int64_t need_score, std::function<void()> clickCB) {
    m_ScoreText_->setText(need_score);
    m_BoxCell_->init(UI_BoxCell::state::unopened, std::move(clickCB));
    m_BoxCell_->setNeedstarsActive(false);
}

void BattleCollection_Calibration::setReached(bool isReached) {
    const auto state = isReached ? UI_BoxCell::state::openable : UI_BoxCell::state::unopened;
    // This is called for each mark on every frame, so the state is set only when it changes.
    if (m_BoxCell_->getState() != state) m_BoxCell_->setState(state);
}

void BattlePanel_Top_Collection1::describe(Fields& f) {
    f.field("m_Calibration", m_Calibration_);
    f.field("m_Grid", m_Grid_);
    f.field("m_Text", m_Text_);
    f.field("m_Bar", m_Bar_);
}

void BattlePanel_Top_Collection1::init(BattleField& field, const g_battle& battle, const g_battle_score_box& boxes) {
    bf_ = &field;
    scoreUnit_ = static_cast<float>(battle.data_collect_value0);
    m_Bar_->setFillAmount(0);
    // Must come before the first showProgress, which reads the marks and needs that are filled
    // here.
    compileRewards(boxes);
    hpMax_ = defendersFullHealth(field);
    field.listeners().find<BattleCountdown>()->setBattleCollectionPos();
    str_ = scoreName(field);
    // Comes last because it reads scoreUnit_, hpMax_ and str_. It fills value_ and the text at
    // once, while the bar stays at 0 until the first updateFrame.
    updateScore();
}

void BattlePanel_Top_Collection1::compileRewards(const g_battle_score_box& row) {
    const std::pair<std::uint32_t, std::uint32_t> boxes[] = {{row.rewards1_id, row.rwd_item1_need_score},
                                                             {row.rewards2_id, row.rwd_item2_need_score},
                                                             {row.rewards3_id, row.rwd_item3_need_score},
                                                             {row.rewards4_id, row.rwd_item4_need_score},
                                                             {row.rewards5_id, row.rwd_item5_need_score}};
    for (const auto& [rewardsId, need] : boxes) {
        // A slot without a reward is skipped and leaves no gap: if only slots 1 and 3 are filled,
        // their marks get indices 0 and 1.
        if (rewardsId == 0) continue;
        BattleCollection_Calibration& mark = addCell(*m_Grid_, *m_Calibration_);
        // The id is copied into the callback, since the loop variable is gone by the time the box
        // is clicked.
        mark.Init(need, whileAlive(this, [this, id = rewardsId] { BoxClickCB(id); }));
        marks_.emplace_back(&mark);
        needs_.push_back(need);
    }
    // Needs a second pass, because placeOfBox divides by the final number of boxes. Four boxes
    // that all need a score stand at 0.25, 0.5, 0.75 and 1.
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        const Vec2 place{placeOfBox(i, needs_), 0.5f};
        UiRect& rect = UiRect::of(*marks_[i]);
        // Both anchors at one point with no offset keep the mark at that share of the width,
        // however wide the line is.
        rect.setAnchors(place, place);
        rect.setAnchoredPosition({0, 0});
    }
}

void BattlePanel_Top_Collection1::BoxClickCB(std::uint32_t rewardsId) {
    RewardBoxParam param(RwdUtil::RwdId2CSRwds(rewardsId), RewardBoxState::Open);
    param.btnName = "ui_com_btn_yes";
    param.Title = "ui_reward_box_title";
    UIWindowMgr::open("UI_Reward_Box", param);
}

void BattlePanel_Top_Collection1::updateFrame(float seconds) {
    showProgress(updateScore(), seconds);
}

// Returns the score that drives the bar, and writes the text as a side effect. The two can differ,
// as they do for trial_hero. A collection type that is not handled returns 0 and leaves the text
// as it was.
float BattlePanel_Top_Collection1::updateScore() {
    if (collectionOf(*bf_) == Collect::kill_legion_score) {
        // Each kill is worth one unit: 7 kills at a unit of 10 make 70.
        const float score = scoreUnit_ * static_cast<float>(bf_->getPlayerBSAllKillNum(true));
        showValue(FormatArg(score).toString(), false);
        return score;
    }
    if (collectionOf(*bf_) != Collect::kill_hero_hp_percent) return 0;
    const float share = damageShare(*bf_, hpMax_);
    // The unit is the score for each percent of health lost: a share of 0.25 at a unit of 2 makes
    // 50.
    const float score = share * scoreUnit_ * 100;
    switch (battleTypeOf(*bf_)) {
        case E_g_battle_type::trial_money:
        case E_g_battle_type::trial_exp: showValue(percent(share), true); break;
        // Shows the health that is left, so a lost share of 0.25 reads "75%" after the hero's
        // name, while the returned score still grows with the damage.
        case E_g_battle_type::trial_hero: showValue(percent(1 - share), true); break;
        default: showValue(std::to_string(toInteger(score)), false);
    }
    return score;
}

// The name is joined on only for the text. value_ stays bare because str() and value() are handed
// out separately.
void BattlePanel_Top_Collection1::showValue(std::string value, bool isNamed) {
    value_ = std::move(value);
    m_Text_->setText(isNamed ? str_ + value_ : value_);
}

void BattlePanel_Top_Collection1::showProgress(float score, float seconds) {
    const ScoreProgress progress = progressOf(score, needs_);
    // The first progress.boxes marks are reached: with 2 of 5, those at indices 0 and 1.
    for (std::size_t i = 0; i < marks_.size(); ++i) marks_[i]->setReached(i < progress.boxes);
    // A tween from an earlier frame would go on writing the fill and fight the new one.
    killTweens(*m_Bar_);
    // With every box reached, or with no boxes at all, the fill is set directly and no tween is
    // started.
    if (progress.boxes == marks_.size()) return m_Bar_->setFillAmount(progress.fill);
    tweenFill(*m_Bar_, progress.fill, seconds);
}

}  // namespace legions
