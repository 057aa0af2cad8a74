// Casting: the logic layer changes the battle at once, then the show layer stages what has happened.

#include <fmt/format.h>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_network.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/legion/target_rules.h"

namespace legions {

using FP::Number;

namespace {

constexpr const char* sealedIcon = "fy";

// The values of a skill's `isSort`.
constexpr int unsorted = 0;
// Any other non-zero value still sorts, from the caster's position, after sortReference has
// reported it.
constexpr int sortedFromCaster = 1;
constexpr int sortedFromTarget = 2;

void logCast(const BattleLegion& caster, const BattleLegion::List& targets) {
    BattleDebug::log(fmt::format("castActiveSkill_logicLayer begin; heroId is {0}; isOffensive: {1}",
                                 caster.info().template_id, caster.player().isOffensive()));
    for (const BattleLegion* target : targets) {
        BattleDebug::log(fmt::format("target id is {0}; isDead: {1}; isDestroy: {2}", target->info().template_id,
                                     target->isDead(), target->isDestroyed()));
        if (target->isOutOfBattle()) BattleDebug::error("Target is invalid!!!");
    }
    BattleDebug::log("castActiveSkill_logicLayer end");
}

}  // namespace

BattleLegion::List BattleLegion::getActiveSkillTargets() {
    List targets;
    chooseActiveSkillTargets(targets);
    return targets;
}

// Replaces the contents of the list. The one-target flag changes when the rule gives a definite
// answer; otherwise it keeps its last value, and castArguments later hands that value to the
// scripts.
void BattleLegion::chooseActiveSkillTargets(List& into) {
    into.clear();
    if (!activeSkill_) return;
    isOneTargetSkill_ = isOneTargetRule(activeSkill_->targetType).value_or(isOneTargetSkill_);
    selectTargets(*this, *activeSkill_, into);
}

// Three answers are possible: an empty list without a skill, none when the rule draws from a pool,
// and otherwise the targets. Unlike chooseActiveSkillTargets it leaves the one-target flag alone.
std::optional<BattleLegion::List> BattleLegion::previewActiveSkillTargets() {
    if (!activeSkill_) return List();
    if (ruleDrawsFromPool(activeSkill_->targetType)) return std::nullopt;
    return selectTargets(*this, *activeSkill_);
}

// The list is optional. Null asks for a plain yes or no, an empty list is filled in place, and a
// filled list gets the fresh choice appended, with the answer depending on the fresh choice alone.
bool BattleLegion::canCastActiveSkill(List* targets) {
    if (!isReadyToCast()) return false;
    if (targets && targets->empty()) {
        chooseActiveSkillTargets(*targets);
        return !targets->empty();
    }
    const List chosen = getActiveSkillTargets();
    if (targets) targets->insert(targets->end(), chosen.begin(), chosen.end());
    return !chosen.empty();
}

// Sorting comes first because both layers pass the list on to scripts in its order. The caller's
// list stays sorted afterwards, and an empty list changes nothing in the battle.
bool BattleLegion::castActiveSkill(List& targets) {
    if (targets.empty()) {
        BattleDebug::error("Active skill targets count is 0!!!");
        return false;
    }
    LegionSort(targets);
    castActiveSkill_logicLayer(targets);
    castActiveSkill_showLayer(targets);
    bf().addBattleEvent_castActiveSkill(*this);
    return true;
}

void BattleLegion::LegionSort(List& targets) const {
    if (activeSkill_ && activeSkill_->isSort != unsorted) sortByDistance(targets, sortReference());
}

// Reads activeSkill_ unchecked, so a skill must be set, as LegionSort makes sure.
FP::Vector2 BattleLegion::sortReference() const {
    if (activeSkill_->isSort == sortedFromTarget) {
        // A heal target takes precedence over an attack target. With neither, the error is
        // reported and the caster's own position serves.
        if (const BattleLegion* target = healTarget_ ? healTarget_ : attackTarget_) return target->pos_;
        BattleDebug::error("选敌人罗技有错误!");
    } else if (activeSkill_->isSort != sortedFromCaster) {
        BattleDebug::error(
            fmt::format("E_g_hero_skill_select_target_type.isSort:{}缺少逻辑或表填错了!", activeSkill_->isSort));
    }
    return pos_;
}

// The order is a contract with the scripts: the caster, the one-target flag, then the targets as
// sorted.
ScriptArguments BattleLegion::castArguments(const List& targets) {
    ScriptArguments arguments{this, isOneTargetSkill_};
    for (const BattleObject* target : targets) arguments.emplace_back(target);
    return arguments;
}

void BattleLegion::castActiveSkill_logicLayer(const List& targets) {
    // Emptied before the call, so that updateFury clamps and redraws a bar that already stands at
    // zero.
    currentFury_ = Number::N0;
    updateFury(Number::N0);
    speak(BattleSpeech::activeSkill);
    if (isDebugBuild()) logCast(*this, targets);
    // The flag encloses the event, so whatever the scripts present while handling it falls within
    // the cast.
    bf().showCache().setCastingActiveSkill(true);
    triggerEvent(BattleEventType::CastActiveSkill, castArguments(targets));
    bf().showCache().setCastingActiveSkill(false);
}

void BattleLegion::castActiveSkill_showLayer(const List& targets) {
    if (BattleNetwork* network = bf().netWork()) network->markActiveSkillShowed();
    IBattleDialogue& dialogue = *bf().listeners().dlgMgr;
    dialogue.setParameters(*this, targets);
    // Captures the field and not the legion, because the caster may be gone when the dialogue
    // ends.
    dialogue.setActiveSkillEndFunc([field = &bf()] { field->activeSkillFinished(); });
    activeSkillShowLayerFunc_.call(castArguments(targets));
}

// A seal can be lengthened but not shortened: with 3 seconds left, a call for 2 or 3 is ignored
// and a call for 5 sets the timer to 5, not 8.
void BattleLegion::setActiveSkillClosedTimer(Number seconds) {
    if (activeSkillClosedTimer_ >= seconds) return;
    triggerEvent(BattleEventType::ActiveSkillClosed, this, seconds);
    activeSkillClosedTimer_ = seconds;
    headUp().setDisableActiveSkill(seconds.toFloat());
    addIcon(sealedIcon);
}

// Lifts the seal whatever time is left, undoing the timer, the display and the icon that
// setActiveSkillClosedTimer set.
void BattleLegion::removeActiveSkillClosedTimer() {
    triggerEvent(BattleEventType::StopActiveSkillClosed, this);
    activeSkillClosedTimer_ = Number::N0;
    headUp().setDisableActiveSkill(0.0f);
    removeIcon(sealedIcon);
}

}  // namespace legions
