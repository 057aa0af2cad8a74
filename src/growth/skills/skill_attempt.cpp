/*
 * Turns a filled-in attempt into a chain of callbacks. run() builds a growth step from it, puts
 * the questions in front of that step and, where there is an offer, puts the payment in front of
 * the questions. The step sends its request through a wrapper that takes out the lost rolls, so
 * the step hears of refusals and successes alone. The callbacks built here capture copies, so the
 * attempt may be a local variable that is gone before the player answers.
 */
#include "growth/skills/skill_attempt.h"

#include "growth/skills/ui_hero_passively_skill_animation.h"
#include "heroes/feedback/growth_step.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/util/ui_tools.h"

namespace legions {
namespace {

using Questions = std::vector<SkillAttempt::Question>;

/// Each in turn; a no ends the chain.
void ask(std::shared_ptr<const Questions> questions, size_t index, std::function<void()> then) {
    // With two questions the index runs 0, 1, 2, and at 2 nothing is left to ask, so the request
    // goes out; an empty list gets there at once.
    if (index >= questions->size()) return then();
    const SkillAttempt::Question& question = (*questions)[index];
    // Copies the shared pointer and not the list, which keeps the questions alive while a dialog
    // waits.
    auto next = [questions, index, then] { ask(questions, index + 1, then); };
    if (question.ignore == DlgTypeWithIgnore::None) {
        UIDlgMgr::messageBoxYN(
            [next](bool yes) {
                if (yes) next();
            },
            question.key, true, question.args);
    } else {
        UIDlgMgr::messageBoxWithIgnore(next, question.ignore, question.key, true, true, question.args);
    }
}

void play(const SkillAttempt& attempt, bool pass, std::function<void()> popups) {
    if (!attempt.animation) {
        // A failure passes an empty function, hence the test before the call.
        if (popups) popups();
        return;
    }
    // Closing needs a success as well, so after a failure the window stays for another try
    // whatever closeOnSuccess says.
    attempt.animation->OnOpen({.main = attempt.hero,
                               .other = attempt.other,
                               .fail = attempt.paidInDiamonds,
                               .pass = pass,
                               .close = pass && attempt.closeOnSuccess,
                               .playEndCb = std::move(popups)});
}

/// The request as a growth step sends it. A roll that is lost is no refusal: it plays the failure, and the step hears
/// nothing more, so that it shows no popup; the waiting screen goes down with the dropped answer.
std::function<void(Answer)> rolling(const SkillAttempt& attempt) {
    return [attempt](Answer answered) {
        attempt.request([attempt, answered = std::move(answered)](const Verdict& verdict, const cs_bool& roll) {
            // The refusal is tested first, so the roll counts only for a request that was
            // accepted.
            if (verdict.refused() || roll.b) return answered(verdict);
            play(attempt, false, {});
            if (attempt.failed) attempt.failed();
        });
    };
}

GrowthStep stepOf(const SkillAttempt& attempt) {
    const uint8_t slot = attempt.slot;
    const bool isOrReplace = attempt.isOrReplace;
    return {.hero = attempt.hero,
            .request = rolling(attempt),
            .feedback =
                [slot, isOrReplace](const HeroState& before, const HeroState& after) {
                    return OpenRecord(UI_StrongFeedback::HeroSkillLvUp(slot, before, after, isOrReplace));
                },
            .succeeded = attempt.succeeded,
            .holdFeedback = [attempt](std::function<void()> popups) { play(attempt, true, std::move(popups)); },
            .failed =
                [attempt] {
                    play(attempt, false, {});
                    if (attempt.failed) attempt.failed();
                }};
}

}  // namespace

void SkillAttempt::run() const {
    const GrowthStep step = stepOf(*this);
    auto questioned = [step, questions = std::make_shared<const Questions>(questions)] {
        ask(questions, 0, [step] { step.run(); });
    };
    if (!offer) return questioned();
    UITools::TryCostByDiamondReal(questioned, offer->question, E_g_res_type::diamond, offer->price);
}

}  // namespace legions
