/*
 * Keeps the player's place on the main guide line and turns each move into scene events. The
 * constructor builds the stages and finds the current task in the snapshot; afterwards updateGuide
 * handles each push: it queues the events of the finished and the started task, moves on, then
 * updates power, unlocks and listeners. Entering the town queues the current task's opening again,
 * less what need not be repeated. The hooks filled here give the position to the unlock rules and
 * the loading screen.
 */
#include "player/guide_line/guide_line.h"

#include "base/failure.h"
#include "base/log.h"
#include "core/game_mgr.h"
#include "core/platform_hooks.h"
#include "engine/services/preferences.h"
#include "player/functions/function_state.h"
#include "player/state/player_feature.h"
#include "player/state/player_state.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows/guide.h"
#include "ui/player_hooks.h"
#include "ui/windows/scene_event_actions.h"
#include "ui/windows/ui_window_mgr.h"
#include "ui/windows/window_hooks.h"

namespace legions {
namespace {

using EventType = UIScene::EventType;

// An event type without an action is dropped here and never reaches the queue.
void post(EventType type, Argument param = nullptr) {
    if (hasSceneEventAction(type)) UIWindowMgr::UISceneEvent_add(type, std::move(param));
}

void postTalk(EventType type, uint32_t talkId) {
    if (talkId != 0) post(type, talkId);
}

// The player's id is part of the key, so accounts on one device do not share what they have seen.
std::string startTalkSeenKey(const PlayerState& player) {
    return fmt::format("GuideStartTalkSeen:{}", player.playerId());
}

// An empty name means there is nothing to play, as GetForceGuideMethod returns for step 0.
void postNamed(EventType type, const std::string& name) {
    if (!name.empty()) post(type, name);
}

void checkForceGuide_byGuideFinish(const GuideState& finished) {
    postNamed(EventType::guide_force, GuideLine::GetForceGuideMethod(finished.guide().forceguide_step_afterfinish));
}

// Covers each task from `from` up to, but not including, `to`, so a push that skips tasks still
// plays their endings. If the line runs A, B, C and the move goes from A to C, A and B are
// finished. A null `to` runs to the end of the line.
void checkUISceneEvent_byGuideFinish(const GuideState* from, const GuideState* to) {
    for (const GuideState* task = from; task && task != to; task = task->next()) {
        postTalk(EventType::guide_talk_when_finish, task->guide().talk_when_finish);
        checkForceGuide_byGuideFinish(*task);
        postNamed(EventType::guid_cg, task->guide().play_gamecg_afterfinish);
    }
}

// `isTownScene` is true on entering the town and false right after a move. The order of the calls
// is the order of queueing: new stage, new guide, talk, forced guide. A null task means the line
// is completed and nothing starts.
void checkUISceneEvent_byGuideStart(const GuideLine& line, const GuideState* task, bool isTownScene) {
    if (!task) return;
    if (task->isFirstOneInThisStage()) {
        postNamed(EventType::guide_new_stage_cg, task->stageState().stage().new_stage_CG);
        post(EventType::guide_new_stage, task->stage());
    }
    // Takes out notices still waiting from earlier tasks, so that only the newest is left.
    UIWindowMgr::UISceneEvent_removeAll(EventType::guide_new_guide);
    post(EventType::guide_new_guide);
    const uint32_t talk = task->guide().talk_when_start;
    // After a move the talk is always queued; on entering the town only if it has not been seen.
    if (!isTownScene || !line.isStartTalkSeen(talk)) postTalk(EventType::guide_talk_when_start, talk);

    // A forced guide that was broken off is not repeated at the next login, except for the very first.
    if (isTownScene && (task->stage() != 1 || task->index() != 1)) return;
    postNamed(EventType::guide_force_after_talk_start,
              GuideLine::GetForceGuideMethod(task->guide().forceguide_step_afterstart));
}

// Moving from 2,5 to 3,1 completes a stage, from 2,5 to 2,6 does not. A null `to` completes the
// last one.
void guideUpdateInitPower(PlayerState& player, const GuideState& from, const GuideState* to) {
    if (!to || to->stage() > from.stage()) GuideHooks::stageCompleted(player);
}

// A template because the two hooks below want the same pair in different types. The result is
// empty without a player as well as on a completed line.
template <class Position>
std::optional<Position> positionOf(const PlayerState* player) {
    const GuideState* task = player ? player->feature<GuideLine>().curGuideState() : nullptr;
    if (!task) return std::nullopt;
    return Position{task->stage(), task->index()};
}

const PlayerFeature<GuideLine> guideLine;

const FeaturePush<cs_s_push_type::guide_update> handle_guide_update(&GuideLine::updateGuide);

// The player is never null here, so empty can only mean a completed line, which is how
// hasPassedGuide reads it.
const auto forUnlocks = FunctionHooks::guidePosition.fill(
    [](const PlayerState& player) { return positionOf<std::pair<uint8_t, uint16_t>>(&player); });

// There may be no player yet, and the answer is then empty too.
const auto forLoadingScreen = playerHooks::guidePosition.fill(
    [] { return positionOf<playerHooks::GuidePosition>(GameMgr::findPlayerState().get()); });

const auto onEnteringTown = windowHooks::townSceneCreated.fill([] {
    if (const auto player = GameMgr::findPlayerState()) player->feature<GuideLine>().checkUISceneEvent_byCurrentGuide();
});

}  // namespace

// The stages must be built before the search, because `current_` points into them. Map nodes do
// not move, so the pointer stays good while the stages are kept.
GuideLine::GuideLine(PlayerState& player, const cs_player_state& snapshot)
    : OnlineBenefits(snapshot.online_benefits), ps_(player) {
    for (const g_guide_stage& row : g_guide_stage_k) stages_.try_emplace(row.stage, player, *this, row.stage);
    current_ = find(snapshot.guide);
    const cs_guide_index& at = snapshot.guide.current_index;
    // Stage 0 stands for a completed line and leaves `current_` null; an unknown task at another
    // stage is an error.
    if (!current_ && at.guide_stage != 0) fail("the guide line has no task {},{}", at.guide_stage, at.index);
}

const GuideStageState* GuideLine::findStage(int stage) const {
    const auto found = stages_.find(static_cast<uint8_t>(stage));
    // The key is narrowed to 8 bits, so the found key is compared with the full number: 257 would
    // find stage 1 and is turned down.
    return found != stages_.end() && found->first == stage ? &found->second : nullptr;
}

const GuideState* GuideLine::find(const cs_guide& record) const {
    const GuideStageState* stage = findStage(record.current_index.guide_stage);
    return stage ? stage->find(record.current_index.index) : nullptr;
}

// Compares the stage first, then the index. With the current task at 2,3, both 1,9 and 2,2 are
// passed, but 2,3 itself is not.
bool GuideLine::isPassed(uint8_t stage, uint16_t index) const {
    return !current_ || std::pair(stage, index) < std::pair(current_->stage(), current_->index());
}

bool GuideLine::guide_is_passed(uint8_t storyStageId) const {
    const g_guide* opening = nullptr;
    for (const g_guide& row : g_guide_k) {
        // The search does not stop here, so the last matching row counts if several open the same
        // story stage.
        if (row.rwd_story_stage_id == storyStageId) opening = &row;
    }
    return opening && isPassed(opening->stage, opening->index);
}

// Starts at the first task of stage 1 and follows the line; null if that stage is missing.
const g_guide* GuideLine::guideFirstBattleSta() const {
    const GuideState* task = firstGuideStageState() ? firstGuideStageState()->firstGuide() : nullptr;
    while (task && task->type() != E_g_guide_type::battle) task = task->next();
    return task ? &task->guide() : nullptr;
}

const g_guide* GuideLine::FindBattleGuide(int ordinal) {
    for (const g_guide& row : g_guide_k) {
        // Only battle rows count down. For ordinal 2 the first battle leaves 1 and the second 0,
        // which is returned. An ordinal of 0 or less finds nothing.
        if (row.type == E_g_guide_type::battle && --ordinal == 0) return &row;
    }
    return nullptr;
}

bool GuideLine::curGuideIsFirstbattle() const {
    // Compares the addresses of the rows, not their contents.
    return current_ && &current_->guide() == guideFirstBattleSta();
}

std::string GuideLine::GetForceGuideMethod(uint8_t stepId) {
    return stepId == 0 ? "" : g_guide_step_k.at(stepId).code_name;
}

// Stage 0 in the record completes the line: the task is then null and the move goes ahead. A
// completed line takes no further updates, and a repeated push for the same task is refused so
// that its events are not queued twice.
void GuideLine::updateGuide(const cs_guide& record) {
    if (!current_) return logError("Guide is null!!!");
    const auto [stage, index] = record.current_index;
    const GuideState* task = find(record);
    if (!task && stage != 0) return logError("the guide line has no task {},{}", stage, index);
    if (task == current_) return logError("Same guide:{},{}", stage, index);

    // Must run before the move, while `current_` is still the task being finished.
    checkUISceneEvent_byGuideFinish(current_, task);
    checkUISceneEvent_byGuideStart(*this, task, false);
    // The buffs of completed stages are read from the current task, so the power is counted after the move.
    const GuideState& left = *std::exchange(current_, task);
    guideUpdateInitPower(ps_, left, task);
    // Guide conditions read the position through the hook, so this has to follow the move. It
    // precedes the event so that listeners find the new functions open.
    ps_.feature<FunctionState>().UpdateLockState();
    eventUpdateGuide.raise(task);
    PlatformHooks::stageReached(stage);
}

void GuideLine::checkUISceneEvent_byCurrentGuide() const {
    // Queued ahead of the guide's own events for as long as the gifts are not taken.
    if (!OnlineBenefits) post(EventType::launch_benefits);
    checkUISceneEvent_byGuideStart(*this, current_, true);
}

// One number is kept for each player, so a new talk overwrites the one before.
void GuideLine::setStartTalkSeen(uint32_t talkId) const {
    Preferences::setInt(startTalkSeenKey(ps_), static_cast<int>(talkId));
}

bool GuideLine::isStartTalkSeen(uint32_t talkId) const {
    // 0 stands for no talk and never counts as seen.
    return talkId != 0 && Preferences::getInt(startTalkSeenKey(ps_)) == static_cast<int>(talkId);
}

}  // namespace legions
