/*
 * Fills and plays the panel of a battle that was won or merely ended. In show, the report of the
 * battle's type decides the title, stars, lines and mode panel, which are all set before the first
 * wait; the opening animation, the rewards and the hero's card then follow in that order. None
 * fills a fixed, plainer version from the same helpers and waits for nothing.
 */
#include "base/log.h"
#include "battle/interface/panels/battle_panel_top.h"
#include "battle/interface/tools/battle_kind.h"
#include "battle/results/battle_report.h"
#include "battle/results/panels/info_cell.h"
#include "battle/results/panels/result_panels.h"
#include "battle/results/panels/reward_list.h"
#include "core/text/string_util.h"
#include "engine/animation/animator.h"
#include "protocol/messages/rewards.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

using StringUtil::ToLocal;
using Line = BattleStopping_InfoCell::type;

// Writes the time spent as minutes and seconds: 125 seconds give "02:05".
std::string GetExpendTimer(const BattleField& field) {
    const int elapsed = field.expendTimer().toInt();
    return fmt::format("{:02}:{:02}", elapsed / 60 % 60, elapsed % 60);
}

/// The reached ones first.
std::array<std::string, 3> starConditions(const BattleField& field) {
    const bool isStory = battleTypeOf(field) == E_g_battle_type::story_battle;
    // The second condition is worded by the battle's type, and the third is worded from half the
    // battle's duration: 180 gives 90.
    std::array conditions = {
        ToLocal("ui_battle_Result_Win"), ToLocal(isStory ? "ui_battle_Result_NoHeroDie" : "ui_battle_Result_NormalWin"),
        ToLocal("ui_battle_Result_PerfectWin", StringUtil::TimeDurHourStr(field.info().duration / 2))};
    // showStars lights conditions from the front, so the reached ones must lead. With star ids 1
    // and 3 the third condition moves ahead of the second, and a count of 2 then lights the right
    // pair.
    if (field.starIds().size() == 2 && field.starIds()[1] == 3) std::swap(conditions[1], conditions[2]);
    return conditions;
}

}  // namespace

LEGIONS_COMPONENT(BattleWinPanel);

void BattleWinPanel::describe(Fields& f) {
    f.field("animator", animator_);
    f.field("title", title_);
    f.field("m_BiographyGo_Cell_Top", m_BiographyGo_Cell_Top_);
    f.field("m_BiographyGo_Cell_Grid", m_BiographyGo_Cell_Grid_);
    f.field("m_InfoCell", m_InfoCell_);
    f.field("m_BiographyGo_Condition", m_BiographyGo_Condition_);
    f.field("m_BiographyGo_star", m_BiographyGo_star_);
    f.field("m_BiographyGo_Condition_reach", m_BiographyGo_Condition_reach_);
    f.field("m_BiographyGo_Condition_unreached", m_BiographyGo_Condition_unreached_);
    f.field("m_ScrollRect", m_ScrollRect_);
    f.field("roomAbove", roomAbove_);
    f.field("m_RightGo", m_RightGo_);
    f.field("m_ModePanel", m_ModePanel_);
}

Routine BattleWinPanel::show(const BattleField& field, const cs_battle_result& result, const cs_rewards& rewards) {
    const BattleReport& report = BattleReport::of(battleTypeOf(field));
    if (isDebugBuild() && !BattleReport::has(battleTypeOf(field))) logWarning("没有设定胜利 标题规则");
    setActive(true);
    title_->setText(report.hasPlainTitle ? "ui_battle_Result_over" : "ui_battle_Result_victory");
    m_RightGo_->InitMVP(field);
    m_BiographyGo_Cell_Top_->setActive(report.showsStars);
    if (report.showsStars) showStars(field, result.star);
    ResultLines lines = this->lines();
    addTimeLine(lines, field);
    // A mode's own lines replace the line of the battle's type. A battle that shows stars but has
    // no such lines gets neither, and keeps just the time and perhaps the experience.
    if (report.lines) {
        report.lines(lines, field, result);
    } else if (!report.showsStars) {
        addTypeLine(lines, field);
    }
    // The reward list leaves experience out, so this line is where the panel tells it.
    if (report.showsExperience && rewards.player_exp != 0) {
        lines.InstantiateInfoCell(Line::exps,
                                  {ToLocal("ui_battle_battleStopping_playerEXP"), std::to_string(rewards.player_exp)});
    }
    m_ModePanel_->setActive(static_cast<bool>(report.panel));
    if (report.panel) report.panel(*m_ModePanel_, field);
    // Settled before the first wait, so the lines already stand in their final place when the
    // rewards begin to appear.
    roomForRewards(BattleStopping_ScrollRect::Lists(rewards));

    // The rewards start slightly before the opening animation is over: for a length of 2 s, after
    // 1.96 s.
    co_await seconds(0.98f * animator_->length());
    // `rewards` is read again here, after a wait, which is why the caller must keep it alive.
    co_await m_ScrollRect_->Initialize(rewards);
    animator_->play("showMVP");
    // The length is asked for anew, since a different animation is playing now.
    co_await seconds(animator_->length());
}

void BattleWinPanel::None(const BattleField& field, const cs_battle_result& result) {
    setActive(true);
    title_->setText("ui_battle_Result_over");
    m_RightGo_->InitMVP(field);
    m_BiographyGo_Cell_Top_->setActive(true);
    showStars(field, result.star);
    m_ModePanel_->setActive(false);
    roomForRewards(false);
    ResultLines lines = this->lines();
    addTimeLine(lines, field);
    addKillLine(lines, field, !field.info().isPlayerOff);
    // No reward list comes in between, so the hero's card is played straight away.
    animator_->play("showMVP");
}

void BattleWinPanel::roomForRewards(bool listsRewards) {
    // When there are entries the list is left alone here, because its own Initialize makes it
    // visible.
    if (!listsRewards) m_ScrollRect_->setActive(false);
    roomAbove_->setActive(!listsRewards);
}

ResultLines BattleWinPanel::lines() {
    return {*m_BiographyGo_Cell_Grid_, *m_InfoCell_};
}

void BattleWinPanel::addTimeLine(ResultLines& lines, const BattleField& field) {
    lines.InstantiateInfoCell(Line::text, {ToLocal("ui_battle_battleStopping_expendTimer"), GetExpendTimer(field)});
}

void BattleWinPanel::addKillLine(ResultLines& lines, const BattleField& field, bool ofOffensive) {
    lines.InstantiateInfoCell(Line::text, {ToLocal("ui_battle_battleStopping_killSoldierHero"),
                                           std::to_string(field.getPlayerBSAllKillNum(ofOffensive))});
}

// Reached when the mode adds no lines and shows no stars. A case that supplies its own line
// returns; one that breaks out gets the kill line at the end.
void BattleWinPanel::addTypeLine(ResultLines& lines, const BattleField& field) {
    switch (battleTypeOf(field)) {
        case E_g_battle_type::worldBoss:
            lines.InstantiateInfoCell(Line::text, {ToLocal("ui_battle_panel_top_trial1_killHero"),
                                                   std::to_string(field.getPlayerBSAllKillNum(true))});
            return;
        case E_g_battle_type::trial_hero:
        case E_g_battle_type::trial_money:
        case E_g_battle_type::trial_exp: {
            // The score line's own words and figure, as the battle left them.
            const auto* top = dynamic_cast<const BattlePanel_Top*>(field.listeners().panel_top.get());
            const IBattleScorePanel* score = top ? top->score() : nullptr;
            const auto [label, value] = score ? score->collected() : std::pair<std::string, std::string>{};
            // The label is empty when the top panel is absent or of another class, or has no score
            // line; the kill line then takes its place.
            if (label.empty()) break;
            lines.InstantiateInfoCell(Line::jinDu, {label, value});
            return;
        }
        default: break;
    }
    addKillLine(lines, field, true);
}

// Lights the first `stars` conditions and dims the rest: 2 lights the first two. The panel must
// have three texts and three stars assigned, or `at` throws.
void BattleWinPanel::showStars(const BattleField& field, int stars) {
    const auto conditions = starConditions(field);
    for (size_t i = 0; i < conditions.size(); ++i) {
        // cmp_less compares the unsigned index with the signed count by value, so a negative count
        // lights nothing.
        const bool isReached = std::cmp_less(i, stars);
        m_BiographyGo_Condition_.at(i)->setText(conditions[i]);
        m_BiographyGo_Condition_.at(i)->setColor(isReached ? m_BiographyGo_Condition_reach_
                                                           : m_BiographyGo_Condition_unreached_);
        m_BiographyGo_star_.at(i)->setActive(isReached);
    }
}

}  // namespace legions
