// The settlement of the player's part on a battle field: a row for each battle with its result, rival, scores and
// multiple, the sum counted up, the camp's bonus for lost lines, and the medals to collect once the part is over.

#include "base/log.h"
#include "base/math/rounding.h"
#include "base/text/number_format.h"
#include "core/game_mgr.h"
#include "core/text/string_util.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/ui_tweens.h"
#include "player/rewards/loots.h"
#include "tables/rows/decisive_war.h"
#include "tables/table_util.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"
#include "wars/decisive/model/juezhan_mgr_state.h"
#include "wars/decisive/model/juezhan_player_state.h"
#include "wars/decisive/windows/decisive_war_open_data.h"
#include "wars/decisive/windows/decisive_war_replays.h"

namespace legions {
namespace {

using Result = cs_jueZhan_battle_type;

JuezhanPlayerState& jzPlayer() {
    return JuezhanPlayerState::current();
}

/// The campaign's battle countdown, while the player's time on the field runs.
const ServerTimer* runningTimer() {
    // Null once the player's own timer has run out or no campaign carries his id. The pointer
    // leads into the campaign's state, so callers read it at once and do not store it.
    if (jzPlayer().battleTimer().isTimeout()) return nullptr;
    const JueZhanStatePtr campaign = JueZhanMgrState::current().find(jzPlayer().jueZhanId());
    return campaign ? &campaign->timer() : nullptr;
}

/// Counts a number shown in a text from one value to another.
Tween countUp(UIText& text, float from, float to, float seconds) {
    // The value moves as a float and is rounded at each step, so the text shows whole numbers on
    // the way as well as at the end.
    return tweenValue(text, from, to, seconds,
                      [&text](float value) { text.setPlainText(std::to_string(roundToInt(value))); });
}

/// One battle of the part.
class UI_JueZhan_BattleReport_One final : public Component {
public:
    void describe(Fields& f) override {
        f.field("reportNo", reportNo_);
        f.field("rivalName", rivalName_);
        f.field("normalScore", normalScore_);
        f.field("winningStreakScore", winningStreakScore_);
        f.field("winningStreakDesc", winningStreakDesc_);
        f.field("winningStreakScoreObj", winningStreakScoreObj_);
        f.field("scoreTimes", scoreTimes_);
        f.field("scoreTimesDesc", scoreTimesDesc_);
        f.field("scoreTimesObj", scoreTimesObj_);
        f.field("btn_view", btnView_);
        f.field("obj_rivalRun", rivalRun_);
        f.field("obj_rivalRunText", rivalRunText_);
        f.field("winOrFalse", winOrFalse_);
        f.field("winImage", winImage_);
        f.field("loseImage", loseImage_);
        f.field("LoseHide", loseHide_);
        f.method("ViewTheVideo", &UI_JueZhan_BattleReport_One::ViewTheVideo);
    }

    // Keeps the address of `reward` and no copy, because `ViewTheVideo` reads it when the button
    // is pressed; the reward therefore has to outlive the row. The streak's and the multiple's
    // parts are left transparent until the window calls `show`.
    void Init(const JueZhanBattleReward& reward, float showTime) {
        reward_ = &reward;
        showResult(reward);
        rival_name_ = decisiveWarRivalName(reward.rivalType(), reward.rivalName(), reward.rivalCampId());
        rivalName_->setPlainText(rival_name_);
        normalScore_->setPlainText(std::to_string(reward.normalScore()));
        winningNum_ = static_cast<int>(reward.addScore());
        winningStreakScore_->setMarkup(StringUtil::ToSize("+", 18) + std::to_string(winningNum_));
        winningStreakScoreObj_->setActive(reward.addScore() != 0);
        // The three factors multiply: 2, 1 and 2 would read "x4". A product of 1 changes nothing,
        // so its part is switched off below.
        const uint32_t multiple = reward.GetProvokedMultiple(jzPlayer()) *
                                  JueZhanBattleReward::GetFullyMultiple(jzPlayer()) * reward.GetDoubleMultiple();
        scoreTimes_->setMarkup(StringUtil::ToSize("x", 18) + std::to_string(multiple));
        scoreTimesObj_->setActive(multiple != 1);
        // When both states hold, the text for `isFully` wins, though the multiple shown still
        // contains both factors.
        if (jzPlayer().isFully()) {
            scoreTimesDesc_->setText("ui_juezhan_isFully");
        } else if (jzPlayer().isProvoked()) {
            scoreTimesDesc_->setText("ui_juezhan_isProvoked");
        }
        // The view button and the rival's note exclude each other: a battle with a replay id
        // offers the button, one without explains itself. A lost battle is then put down to a
        // timeout and a won one to the rival's running; a draw leaves the note's text as it was.
        const bool replay = reward.replayId() != 0;
        btnView_->setActive(replay);
        rivalRun_->setActive(!replay);
        if (!replay && reward.battleResult() != Result::draw) {
            rivalRunText_->setText(reward.battleResult() == Result::fail ? "ui_juezhan_battle_timeout"
                                                                         : "ui_juezhan_rival_run");
        }
        InitTween(showTime);
    }

    /// Fades in the streak's and the multiple's parts.
    void show() {
        // `winningNum_` is -1 until `Init` has run, so a row that was never filled fades in no
        // streak.
        if (winningNum_ >= 1) tweenAlpha(winningGroup(), 1, showTime_);
        if (jzPlayer().isFully() || jzPlayer().isProvoked()) tweenAlpha(timesGroup(), 1, showTime_);
    }

private:
    void showResult(const JueZhanBattleReward& reward) {
        // The id doubles as the battle's place in the run, which is why 1 selects the wording for
        // a first win or a first defeat.
        const std::string number = StringUtil::ParseCN_Num(reward.id());
        switch (reward.battleResult()) {
            case Result::win:
                if (reward.id() == 1) {
                    reportNo_->format("ui_juezhan_battleResult_FirstWin", "#06FE39");
                } else {
                    reportNo_->format("ui_juezhan_battleResult_Wins", number, "#06FE39");
                }
                winningStreakDesc_->format("ui_juezhan_battleResult_Wins", number, "#FFFFFF");
                winOrFalse_->setSprite(winImage_);
                break;
            case Result::draw:
                reportNo_->format("ui_juezhan_battleRsult_draw", "#FF8C2E");
                winningStreakDesc_->format("ui_juezhan_battleRsult_draw", number, "#FFFFFF");
                // A draw shares the winner's picture; the wording and its colour tell the two
                // apart.
                winOrFalse_->setSprite(winImage_);
                break;
            case Result::fail:
                if (reward.id() == 1) {
                    reportNo_->format("ui_juezhan_battleRsult_FirstFaill", "#FF0000");
                } else {
                    // The defeat itself does not count: losing the battle with id 4 reports 3.
                    reportNo_->format("ui_juezhan_battleRsult_KillWins", reward.id() - 1, "#FF0000");
                }
                // Nothing in the row switches this part on again. That holds because `RefreshUI`
                // fills each row once; a row reused for another battle would have to turn it on
                // first.
                loseHide_->setActive(false);
                winOrFalse_->setSprite(loseImage_);
                break;
        }
    }

    void InitTween(float showTime) {
        showTime_ = showTime;
        winningGroup().setAlpha(0);
        timesGroup().setAlpha(0);
    }

    AlphaGroup& winningGroup() { return winningStreakScoreObj_->get<AlphaGroup>(); }
    AlphaGroup& timesGroup() { return scoreTimesObj_->get<AlphaGroup>(); }

    void ViewTheVideo() {
        if (reward_)
            watchDecisiveWarReplay(reward_->replayId(), reward_->rivalType(), rival_name_, reward_->rival_id());
    }

    Ref<UIText> reportNo_, rivalName_, normalScore_, winningStreakScore_, winningStreakDesc_, scoreTimes_,
        scoreTimesDesc_, rivalRunText_;
    Ref<Node> winningStreakScoreObj_, scoreTimesObj_, btnView_, rivalRun_, loseHide_;
    Ref<Image> winOrFalse_;
    std::shared_ptr<Sprite> winImage_, loseImage_;
    const JueZhanBattleReward* reward_ = nullptr;
    std::string rival_name_;
    int winningNum_ = -1;
    float showTime_ = 0.4f;
};
LEGIONS_COMPONENT(UI_JueZhan_BattleReport_One);

// The window adds a row for each reward, sums the scores and then lets `InitSequence` reveal them
// step by step. The totals are members that grow from one `RefreshUI` to the next, beside the
// values last shown, so a further refresh would add just the new battles and count on from the old
// numbers.
class UI_JueZhan_BattleReport final : public Component {
public:
    void describe(Fields& f) override {
        f.field("m_Report", rowTemplate_);
        f.field("grid_Reports", grid_);
        f.field("scoreNormal", scoreNormal_);
        f.field("scoreLineTimes", scoreLineTimes_);
        f.field("scoreSum", scoreSum_);
        f.field("endTimer", endTimer_);
        f.field("timerObj", timerObj_);
        f.field("m_btn_Get", getButton_);
        f.field("m_btn_Get_Label", getLabel_);
        f.field("can_finish", finish_);
        f.field("can_finalNum", finalNum_);
        f.field("time_show", timeShow_);
        f.field("time_show_dis", timeShowDis_);
        f.field("time_changeNum", timeChangeNum_);
        f.method("OnOpen", &UI_JueZhan_BattleReport::OnOpen);
        f.method("OnButtonGet", &UI_JueZhan_BattleReport::OnButtonGet);
    }

private:
    void OnOpen(const DecisiveWarBattleReportOpenParam& param) {
        rwdSta_ = param.resultSta;
        // Locked from the start; `InitSequence` unlocks it after the counting, and then only if
        // the player's time is up.
        getButton_->setInteractable(false);
        RefreshUI();
    }

    void update() override {
        // This has to come first, since `runningTimer` reads the player's state. When there is no
        // timer, the text keeps its last value.
        if (!GameMgr::findPlayerState()) return;
        if (const ServerTimer* timer = runningTimer()) endTimer_->setPlainText(timer->remainStr());
    }

    void RefreshUI() {
        lineTimes_ = lineTimes();
        // Stands in for the list when the window was opened without a result, which gives no rows
        // and a sum of 0.
        const std::vector<JueZhanBattleReward> none;
        const std::vector<JueZhanBattleReward>& rewards = rwdSta_ ? rwdSta_->rwds() : none;
        newRows_.clear();
        for (size_t index = 0; index < rewards.size(); ++index) {
            // Rows are keyed by their index in the list. Skipping the known ones prevents a second
            // row, and also keeps their score from being added to `sumNormValue_` twice.
            if (rows_.contains(index)) continue;
            UI_JueZhan_BattleReport_One& row = addCell(*grid_, *rowTemplate_);
            row.Init(rewards[index], timeShow_);
            rows_.emplace(index, &row);
            newRows_.emplace_back(&row);
            // A lost battle gets its row but adds nothing to the sum.
            if (rewards[index].battleResult() != Result::fail)
                sumNormValue_ += static_cast<float>(rewards[index].GetTotalScore(jzPlayer()));
        }
        // The camp's factor is applied to the whole sum and rounded once: scores of 34 and 34 at
        // 1.1 give 74.8, so 75, whereas rounding each battle would give 37 + 37 = 74.
        sumScoreValue_ = roundToInt(sumNormValue_ * lineTimes_);
        const bool over = jzPlayer().battleTimer().isTimeout();
        timerObj_->setActive(!over);
        getLabel_->setText(sumScoreValue_ != 0 ? "ui_juezhan_getRwd" : "ui_juezhan_report_ok");
        if (over) getButton_->setInteractable(false);
        // Done before the sequence starts, so that the first opening counts from 0 with the end
        // parts invisible. A later refresh leaves the numbers standing.
        if (isFirst_) {
            finish_->setAlpha(0);
            finalNum_->setAlpha(0);
            scoreNormal_->setPlainText("0");
            scoreSum_->setPlainText("0");
            scoreLineTimes_->setPlainText("x" + formatFloat(lineTimes_));
        }
        start(InitSequence());
    }

    /// The bonus of the player's camp for the lines it has lost on his field.
    float lineTimes() const {
        const JueZhanStatePtr campaign = JueZhanMgrState::current().find(jzPlayer().jueZhanId());
        const JueZhanBattleFieldPtr field = campaign ? campaign->findBattlefield(jzPlayer().battlefieldId()) : nullptr;
        const JueZhanBattleFieldCampState* camp = field ? field->camp(jzPlayer().campId()) : nullptr;
        // A missing campaign, field or camp gives 1, which leaves the sum unchanged.
        return camp ? camp->lineTimes() : 1.0f;
    }

    // Runs in a fixed order: the rows one after another, the plain sum, the fade of the end parts
    // on the first run, then the final sum. With the default delay of 0.1, the third row begins to
    // fade about 0.5 seconds after the start (0.2 + 3 × 0.1).
    Routine InitSequence() {
        co_await seconds(0.2);
        for (const Ref<UI_JueZhan_BattleReport_One>& row : newRows_) {
            co_await seconds(timeShowDis_);
            if (row) row->show();
        }
        co_await countUp(*scoreNormal_, lastSumNormalNum_, sumNormValue_, timeChangeNum_);
        if (isFirst_) {
            tweenAlpha(*finish_, 1, 0.1f);
            tweenAlpha(*finalNum_, 1, 0.1f);
            // The two fades are not awaited themselves; this wait is as long as they are, so the
            // final sum starts counting when its text is fully visible.
            co_await seconds(0.1);
        }
        co_await countUp(*scoreSum_, static_cast<float>(lastFinalSumNum_), static_cast<float>(sumScoreValue_),
                         timeChangeNum_);
        // The timer is asked again here and not taken from `RefreshUI`, so a part that runs out
        // during the counting still unlocks the button.
        if (jzPlayer().battleTimer().isTimeout()) getButton_->setInteractable(true);
        isFirst_ = false;
        // Stored last, as the counts above start from the old values.
        lastSumNormalNum_ = sumNormValue_;
        lastFinalSumNum_ = sumScoreValue_;
    }

    void OnButtonGet() {
        // The sum is copied when the button is pressed. The loot shown is built from that copy and
        // not from the answer to the request, and the window closes once the loot has been shown.
        // With a sum of 0 it closes at once.
        jzPlayer().RequestGetBattleRewards(whileWaiting(onSuccess([self = keep(this), medals = sumScoreValue_] {
            if (medals == 0) return UIWindowMgr::close();
            cs_rewards rewards;
            rewards.resources.push_back(
                {.type = static_cast<uint8_t>(E_g_res_type::jueZhan_coin), .value = static_cast<uint32_t>(medals)});
            RwdUtil::LootRwds(rewards, [] { UIWindowMgr::close(); });
        })));
    }

    Ref<UI_JueZhan_BattleReport_One> rowTemplate_;
    Ref<Node> grid_, timerObj_;
    Ref<UIText> scoreNormal_, scoreLineTimes_, scoreSum_, endTimer_, getLabel_;
    Ref<Control> getButton_;
    Ref<AlphaGroup> finish_, finalNum_;
    std::shared_ptr<const juezhanBattleRewards> rwdSta_;
    std::map<size_t, Ref<UI_JueZhan_BattleReport_One>> rows_;
    std::vector<Ref<UI_JueZhan_BattleReport_One>> newRows_;
    float timeShow_ = 0.4f;
    float timeShowDis_ = 0.1f;
    float timeChangeNum_ = 0.08f;
    float sumNormValue_ = 0;
    float lineTimes_ = 1;
    int sumScoreValue_ = 0;
    float lastSumNormalNum_ = 0;
    int lastFinalSumNum_ = 0;
    bool isFirst_ = true;
};
LEGIONS_COMPONENT(UI_JueZhan_BattleReport);

}  // namespace
}  // namespace legions
