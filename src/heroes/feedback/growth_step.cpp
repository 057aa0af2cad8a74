/*
 * Runs one request that makes a hero grow and then shows what it brought. The hero's state,
 * mastery level and power are noted before sending, since the same hero object is read again after
 * a successful answer. Then come an optional prepared window, the growth window, the mastery
 * window and the change in power. The two functions in GrowthSteps build steps that differ in what
 * counts as a change.
 */
#include "heroes/feedback/growth_step.h"

#include "heroes/model/hero_state.h"
#include "player/widgets/ui_power_show.h"
#include "tables/rows.h"
#include "ui/dialogs/while_waiting.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

namespace {

// No type or no current row counts as 0, so reaching mastery level 1 for the first time is a rise.
uint8_t masteryLevel(const HeroState& hero, std::optional<E_g_hero_mastery_type> type) {
    const g_hero_mastery* row = type ? hero.GetCurMasteryStat(*type) : nullptr;
    return row ? row->level : 0;
}

}  // namespace

// The closures hold a copy of the step, so the caller's object need not last until the player has
// confirmed or the answer has come.
void GrowthStep::run() const {
    WarningUtil::DestroyWarning(
        [step = *this] {
            // A copy, because step.hero is the live object and would show the new values on both
            // sides of the comparison.
            const HeroPtr before = step.hero->Copy(true);
            const uint8_t masteryBefore = masteryLevel(*step.hero, step.mastery);
            // Runs before the request and may return a function that is called after success, so
            // it can note the earlier state.
            const auto prepared = step.prepare ? step.prepare() : nullptr;
            PowerCacher::Cache();
            step.request(whileWaiting([step, before, masteryBefore, prepared](const Verdict& verdict) {
                if (!allowed(verdict)) {
                    if (step.failed) step.failed();
                    return;
                }
                // Runs at once on success, even when holdFeedback puts off the windows.
                if (step.succeeded) step.succeeded();
                // Everything is captured by value, so holdFeedback may keep this function and call
                // it later.
                auto show = [step, before, masteryBefore, prepared] {
                    if (prepared) {
                        // An empty record opens no window, and the ordinary feedback follows
                        // either way.
                        if (const std::optional<OpenRecord> record = prepared(*step.hero))
                            UIWindowMgr::open("UI_StrongFeedback", *record);
                    }
                    step.showFeedback(*before, masteryBefore);
                };
                if (step.holdFeedback) return step.holdFeedback(std::move(show));
                show();
            }));
        },
        warnings);
}

void GrowthStep::showFeedback(const HeroState& before, uint8_t masteryBefore) const {
    // Without a changed test the window opens after each success; with one, only if it finds a
    // difference.
    if (feedback && (!changed || changed(before, *hero)))
        UIWindowMgr::open("UI_StrongFeedback", feedback(before, *hero));
    // Going from mastery 2 to 3 opens the window with 3 and 2. Without a mastery type the level is
    // 0, which exceeds nothing, so *mastery is read only when it has a value.
    if (const uint8_t reached = masteryLevel(*hero, mastery); reached > masteryBefore) {
        UIWindowMgr::open("UI_StrongFeedback", UI_StrongFeedback::EquipMastery(*mastery, reached, masteryBefore, hero));
    }
    PowerCacher::WaitAnyWindowCloseThenShow();
}

namespace GrowthSteps {

// If the level stays the same, no growth window opens, but showFeedback still goes on to the
// mastery and power steps.
GrowthStep training(HeroPtr hero, std::function<void(Answer)> request) {
    return {
        .hero = std::move(hero),
        .request = std::move(request),
        .feedback = [](const HeroState& before,
                       const HeroState& after) { return OpenRecord(UI_StrongFeedback::HeroUpgrade(before, after)); },
        .changed = [](const HeroState& before, const HeroState& after) { return before.level() != after.level(); }};
}

// Works like training, with the stage in place of the level as the sign of success.
GrowthStep breakthrough(HeroPtr hero, std::function<void(Answer)> request) {
    return {.hero = std::move(hero),
            .request = std::move(request),
            .feedback = [](const HeroState& before,
                           const HeroState& after) { return OpenRecord(UI_StrongFeedback::HeroBreak(before, after)); },
            .changed = [](const HeroState& before, const HeroState& after) { return before.stage() != after.stage(); }};
}

}  // namespace GrowthSteps
}  // namespace legions
