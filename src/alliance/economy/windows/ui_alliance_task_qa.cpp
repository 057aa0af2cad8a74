// The question that the person of a search-person task asks. A right answer finishes the task and leads back to the
// board; a wrong one shows its mark for two seconds and another question is drawn.
#include "alliance/economy/alliance_tasks.h"
#include "alliance/economy/task_npc.h"
#include "alliance/state/alliance_home.h"
#include "alliance/state/alliance_member.h"
#include "base/log.h"
#include "base/math/random.h"
#include "engine/routines/routine.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/util_behaviour.h"
#include "tables/rows.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/text/ui_text.h"
#include "ui/widgets/lists/cells.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

// Draws a question at random and lays out a cell for each of its answers, each cell carrying two
// callbacks from the window: one to ask anew, one to close. A tap puts up the cell's mask, which
// doubles as the lock against further taps. A wrong answer waits, lifts the mask and calls the
// first callback, which rebuilds the cells. A right one sends the finish request and passes on the
// second, so the request's callback needs neither cell nor window to be alive.
constexpr double kWrongAnswerSeconds = 2;

/// Drawn among the rows themselves, so that every question can come up whatever its id.
const g_alliance_task_question* drawQuestion() {
    std::vector<const g_alliance_task_question*> rows;
    for (const g_alliance_task_question& row : g_alliance_task_question_k) rows.push_back(&row);
    if (rows.empty()) return nullptr;
    // The draw does not leave out the question asked before, so the same one can come up twice in
    // a row. The pointer is to the table's own row, which lets the window keep it.
    return rows[Random::shared().range(0, static_cast<int>(rows.size()))];
}

/// The right answer finishes the task: the person leaves the town, and the board opens again after the rewards.
void finishTheTask(std::function<void()> closeWindow) {
    const std::shared_ptr<AllianceState> alliance = allianceOf(PlayerState::current());
    if (!alliance) return closeWindow();
    alliance->part<AllianceTasks>().FinishTask(
        whileWaiting([closeWindow = std::move(closeWindow)](const Verdict& verdict, const cs_rewards& rewards) {
            const std::shared_ptr<AllianceState> still = allianceOf(PlayerState::current());
            // Only a finished task sends the person away; after a refusal he stays, though the
            // window closes all the same.
            if (verdict.done() && still && still->mine()) TaskNpc::dismiss(*still->mine());
            // Must run before the board opens: the callback closes the question window only while
            // it is on top, and a board opened first would cover it.
            closeWindow();
            if (!allowed(verdict)) return;
            const auto reopen = [] { UIWindowMgr::open("UI_AllianceTask"); };
            // With nothing to show, the board opens at once; otherwise opening it is handed to the
            // reward display as its follow-up.
            if (RwdUtil::IsEmpty(rewards)) return reopen();
            RwdUtil::LootRwds(rewards, reopen);
        }));
}

class UI_AllianceTask_QA_Item final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_YImg", right_);
        f.field("m_NImg", wrong_);
        f.field("m_Content", content_);
        f.field("m_Mask", mask_);
        f.method("OnClickAnswer", &UI_AllianceTask_QA_Item::OnClickAnswer);
    }

    void show(const std::string& answer, bool isTrueAnswer, std::function<void()> refreshQA,
              std::function<void()> close) {
        content_->setText(answer);
        isTrueAnswer_ = isTrueAnswer;
        RefreshQA_ = std::move(refreshQA);
        close_ = std::move(close);
        right_->setActive(false);
        wrong_->setActive(false);
        mask_->setActive(false);
    }

private:
    /// One choice at a time: while one is being handled, the others take no taps.
    bool anyChosen() const {
        // The parent's children include this cell itself, so a second tap on the same answer is
        // caught too. Children without an answer component are passed over.
        for (Node* sibling : node().parent()->children()) {
            const Ref<UI_AllianceTask_QA_Item> answer = sibling->find<UI_AllianceTask_QA_Item>();
            if (answer && answer->mask_ && answer->mask_->activeSelf()) return true;
        }
        return false;
    }

    void OnClickAnswer() {
        if (anyChosen()) return;
        // Tested before the mask goes up, so that this refusal does not leave the answers locked.
        if (!allianceOf(ps())) return UIDlgMgr::showMessage("ui_alliace_activity_outalliace");
        mask_->setActive(true);
        right_->setActive(isTrueAnswer_);
        wrong_->setActive(!isTrueAnswer_);
        // The mask stays up while the request runs, so a second tap cannot send another finish.
        if (isTrueAnswer_) return finishTheTask(close_);
        start(waitAndAskAgain());
    }

    Routine waitAndAskAgain() {
        co_await seconds(kWrongAnswerSeconds);
        mask_->setActive(false);
        // Last step of the routine, since asking anew clears the answer cells, this one among
        // them.
        if (RefreshQA_) RefreshQA_();
    }

    Ref<Node> right_, wrong_, mask_;
    Ref<UIText> content_;
    bool isTrueAnswer_ = false;
    std::function<void()> RefreshQA_, close_;
};
LEGIONS_COMPONENT(UI_AllianceTask_QA_Item);

class UI_AllianceTask_QA final : public UtilBehaviour {
public:
    void describe(Fields& f) override {
        f.field("m_QuestionTxt", question_);
        f.field("m_AnswerPanel", answers_);
        f.field("m_AnswerObject", answer_);
    }

private:
    void onStart() override { ask(); }

    void ask() {
        curQA_ = drawQuestion();
        // With an empty table the window stays open without a new question.
        if (!curQA_) return logWarning("There is no question to ask for the alliance task");
        id_ = curQA_->id;
        question_->setText(curQA_->question);
        // The old answers go before the new ones are added; left in place, they would stand beside
        // the next question's.
        clearCells(*answers_, answer_->node());
        int index = 0;
        for (const std::string* key : {&curQA_->answer0, &curQA_->answer1, &curQA_->answer2, &curQA_->answer3}) {
            // The number is taken before an empty answer is skipped, so names keep the table's
            // position: with answer1 empty the cells are answer_0, answer_2 and answer_3.
            const std::string name = "answer_" + std::to_string(index++);
            if (key->empty()) continue;
            UI_AllianceTask_QA_Item& cell = addCell(*answers_, *answer_);
            cell.node().setName(name);
            // Rightness is told by comparing the answer's text key with the row's right key, not
            // by position.
            cell.show(
                *key, *key == curQA_->right,
                [self = keep(this)] {
                    // The wait or the request may outlast the window, so both callbacks test it
                    // before use.
                    if (self) self->ask();
                },
                [self = keep(this)] {
                    if (self && UIWindowMgr::isSelfTop(self->node())) UIWindowMgr::close();
                });
        }
    }

    int32_t id_ = 0;
    // Points at a table row and owns nothing; null before the first draw and when there is no
    // question.
    const g_alliance_task_question* curQA_ = nullptr;
    Ref<UIText> question_;
    Ref<Node> answers_;
    Ref<UI_AllianceTask_QA_Item> answer_;
};
LEGIONS_COMPONENT(UI_AllianceTask_QA);

}  // namespace
}  // namespace legions
