/*
 * Queues the actions of a dialogue and runs them in order with nothing shown. startDialog runs up
 * to the first action that takes time and returns with the dialogue still executing; the next
 * onFrameRendered runs all that is left without stopping again. The end of the queue resets the
 * state and calls the end callback, so next_ and isExec_ carry a half-run dialogue from one call
 * to the other.
 */
#include "simulation/view/silent_dialogue.h"

#include <charconv>
#include <utility>

#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"

namespace legions {

namespace {

constexpr const char* playOneCache = "playOneCache";
constexpr const char* tryCastActiveSkill = "bl_try_cast_active_skill";

}  // namespace

bool SilentDialogue::usesAction(const std::string& action) const {
    return action == playOneCache || action == tryCastActiveSkill || DlgAction::takesTime(action);
}

int SilentDialogue::parametersRead(const std::string& action) const {
    // The one parameter is the guid that tryCast reads from the front of param.
    return action == tryCastActiveSkill ? 1 : 0;
}

void SilentDialogue::init(BattleField& field) {
    bf_ = &field;
    // Room for the actions of a long dialogue, made before the battle runs.
    constexpr std::size_t fewActions = 32;
    actions_.reserve(fewActions);
}

void SilentDialogue::addDialogAction(const std::string&, DlgAction action) {
    actions_.push_back(std::move(action));
}

void SilentDialogue::startDialog(const std::string&) {
    if (isExec_) return;
    isExec_ = true;
    run(true);
}

void SilentDialogue::onFrameRendered() {
    if (isExec_) run(false);
}

void SilentDialogue::run(bool stopAtWait) {
    while (next_ < actions_.size()) {
        if (stopAtWait && actions_[next_].takesTime()) return;
        dlg_exec_action(std::move(actions_[next_++]));
    }
    actions_.clear();
    next_ = 0;
    isExec_ = false;
    // Taken out before the call, so it runs once for each time it is set, and it may set another
    // or start a new dialogue, the state being reset already.
    if (const auto onEnd = std::exchange(onEnd_, nullptr)) onEnd();
}

void SilentDialogue::dlg_exec_action(DlgAction action) {
    if (action.action == playOneCache) bf_->playOneCache();
    if (action.action == tryCastActiveSkill) tryCast(action);
}

void SilentDialogue::tryCast(const DlgAction& action) {
    if (action.param.empty() || !action.param.front()) return;
    const std::string& text = *action.param.front();
    // Stays 0 when the text does not begin with a number.
    int guid = 0;
    std::from_chars(text.data(), text.data() + text.size(), guid);
    if (BattleLegion* legion = bf_->findLegion(guid)) legion->player().uiTryCastLegionActiveSkill(*legion);
}

}  // namespace legions
