// The result of a competition's battle: its task and whether it was met, and the score won counted up.
#include "battle/formation/launch/embattle_info.h"
#include "battle/results/versus/versus_result_panels.h"
#include "battle/runtime/battle_mgr.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"
#include "simulation/field/battle_field.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

// How long the won score takes to count up.
constexpr float kCountSeconds = 0.5f;
// How long the task stands alone before the score appears.
constexpr float kTaskSeconds = 0.25f;

/// The competition's part of the launch record; an empty one outside a competition's battle.
EmbattleInfo::Competition launchOf() {
    // Either step may come up empty: there may be no manager, or its info may be of another type,
    // for which the pointer cast gives null. Both lead to the empty record.
    const Ref<BattleMgr> mgr = BattleMgr::inst();
    const auto* info = mgr ? dynamic_cast<const EmbattleInfo*>(&mgr->info()) : nullptr;
    return info && info->competition ? *info->competition : EmbattleInfo::Competition{};
}

}  // namespace

LEGIONS_COMPONENT(BattleStopping_Competition);

void BattleStopping_Competition::describe(Fields& f) {
    VersusResultPanel::describe(f);
    f.field("m_TaskWin", m_TaskWin_);
    f.field("m_TaskLose", m_TaskLose_);
    f.field("m_TaskDesc", m_TaskDesc_);
    f.field("m_TaskResult", m_TaskResult_);
    f.field("m_CurScore", m_CurScore_);
    f.field("m_WinScore", m_WinScore_);
    f.field("m_ScoreGo", m_ScoreGo_);
}

BattleStopping_Competition& BattleStopping_Competition::create(Node& place) {
    return Template::loadAsset("BattleStopping_Competition")->instantiate(&place).get<BattleStopping_Competition>();
}

// Takes the competition's data from the running battle; the overload below does the work and can
// be given that data directly.
void BattleStopping_Competition::init(const cs_competition_battle_result& competitionResult,
                                      const cs_battle_result& result) {
    init(competitionResult, result, launchOf());
}

void BattleStopping_Competition::init(const cs_competition_battle_result& competitionResult,
                                      const cs_battle_result& result, const EmbattleInfo::Competition& competition) {
    // Kept because afterTitle reads the won score from it later.
    competitionResult_ = competitionResult;
    result_ = result;
    m_TaskDesc_->setText(competition.taskDesc);
    m_TaskResult_->setSprite(competitionResult.task_is_finished ? m_TaskWin_ : m_TaskLose_);
    // Both parts are widened before they are added, so the sum cannot overflow a narrower type:
    // 120 held and 30 won show 150.
    m_CurScore_->setText(int64_t{competition.curScore} + int64_t{competitionResult.win_score});
    m_WinScore_->setText(competitionResult.win_score);
    // The task and the score start hidden, and afterTitle reveals them step by step.
    m_TaskDesc_->setActive(false);
    m_TaskResult_->setActive(false);
    m_ScoreGo_->setActive(false);
    // Only off_win counts as a win here, so a draw is passed on as not won.
    fillCommon(*BattleField::inst(), result.type == cs_battle_result_type::off_win);
}

// Shows the task first, then after a pause the score, which counts up from 0.
Routine BattleStopping_Competition::afterTitle() {
    m_TaskDesc_->setActive(true);
    m_TaskResult_->setActive(true);
    co_await seconds(kTaskSeconds);
    m_ScoreGo_->setActive(true);
    // Replaces the final number that init wrote. No wait lies between this and the line above, so
    // the count is seen to start from 0.
    m_WinScore_->setText("0");
    const auto won = static_cast<float>(competitionResult_.win_score);
    // The cast drops the fraction on the way up, so 7.9 still reads 7.
    co_await tweenValue(*this, 0.0f, won, kCountSeconds,
                        [this](float value) { m_WinScore_->setText(static_cast<int64_t>(value)); });
}

}  // namespace legions
