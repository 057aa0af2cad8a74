/*
 * Turns the rows of the guide table into a chain of tasks that can be walked in both directions,
 * and finishes or opens the task at hand. A stage builds its tasks once and keeps them by index;
 * each task holds references to its stage, its row and the player, so all three must outlive it. A
 * step past the border of a stage goes through the line to the neighbouring stage.
 */
#include "player/guide_line/guide_state.h"

#include "flow/game_flow.h"
#include "player/guide_line/guide_line.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/rewards.h"
#include "tables/rows/guide.h"

namespace legions {
namespace {

constexpr RefusalWords guideTalkWords{"ui_failTips_guideTalk_"};

}  // namespace

uint8_t GuideState::stage() const {
    return guide_.stage;
}
uint16_t GuideState::index() const {
    return guide_.index;
}
E_g_guide_type GuideState::type() const {
    return E_g_guide_type{guide_.type};
}
const g_guide_type& GuideState::guide_type() const {
    return g_guide_type_k.at(guide_.type);
}
uint8_t GuideState::needPlayerLevel() const {
    return guide_.need_player_level;
}
bool GuideState::isEnoughPlayerLevel() const {
    return ps_.isEnoughPlayerLevel(needPlayerLevel());
}

// Within a stage, index 3 leads to 4. After the last task the walk goes on at index 1 of the next
// stage, and gives null if that stage has no such task.
const GuideState* GuideState::next() const {
    if (const GuideState* following = stageState_.find(index() + 1)) return following;
    return stageState_.next() ? stageState_.next()->firstGuide() : nullptr;
}

const GuideState* GuideState::previous() const {
    if (const GuideState* preceding = stageState_.find(index() - 1)) return preceding;
    return stageState_.previous() ? stageState_.previous()->LastGuide() : nullptr;
}

bool GuideState::isFirstOneInThisStage() const {
    return stageState_.firstGuide() == this;
}
bool GuideState::isLastOneInThisStage() const {
    return !stageState_.find(index() + 1);
}

uint16_t GuideState::npcId() const {
    return type() == E_g_guide_type::npc ? static_cast<uint16_t>(guide_.value0) : 0;
}

GuideState::E_CanTalkComplete GuideState::canTalkComplete() const {
    // Level comes before type: a task that fails both is told as NotEnoughPlayerLevel.
    if (!isEnoughPlayerLevel()) return E_CanTalkComplete::NotEnoughPlayerLevel;
    return type() == E_g_guide_type::npc ? E_CanTalkComplete::OK : E_CanTalkComplete::TypeError;
}

void GuideState::talkComplete(VerdictWith<cs_rewards> answered) const {
    requestIf<cs_request_type::guide_talk_complete>(
        Verdict::of(canTalkComplete(), E_CanTalkComplete::OK, guideTalkWords), {}, std::move(answered));
}

void GuideState::guideBattle() const {
    // The callback captures nothing and looks the current task up when it runs, so it does not
    // depend on this object still being the current task.
    GameFlow::inst().initWorldMap([] {
        const GuideState* task = PlayerState::current().feature<GuideLine>().curGuideState();
        if (task && task->type() == E_g_guide_type::battle) GuideHooks::showStoryBattle(task->guide());
    });
}

GuideStageState::GuideStageState(const PlayerState& player, const GuideLine& line, uint8_t stageId)
    : line_(line), stageId_(stageId) {
    // Tasks are built in place with a reference to this stage, which is why a stage cannot be
    // copied. If two rows share an index, the first one stays.
    for (const g_guide* row : g_guide_k.rowsOf(stageId)) guides_.try_emplace(row->index, player, *this, *row);
}

const g_guide_stage& GuideStageState::stage() const {
    return g_guide_stage_k.at(stageId_);
}

const GuideState* GuideStageState::find(int index) const {
    const auto found = guides_.find(static_cast<uint16_t>(index));
    // The cast wraps, so -1 is looked up as 65535; comparing the key with the uncast index turns
    // such a hit into null.
    return found != guides_.end() && found->first == index ? &found->second : nullptr;
}

const GuideState* GuideStageState::LastGuide() const {
    return guides_.empty() ? nullptr : &guides_.rbegin()->second;
}
const GuideStageState* GuideStageState::next() const {
    return line_.findStage(stageId_ + 1);
}
const GuideStageState* GuideStageState::previous() const {
    return line_.findStage(stageId_ - 1);
}

}  // namespace legions
