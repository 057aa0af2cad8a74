// How a story battle is entered and started.
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "heroes/model/hero_state.h"
#include "modes/story/story_battle_state.h"
#include "modes/story/story_launch.h"
#include "platform/sdk/for_sdk.h"
#include "player/guide_line/guide_line.h"
#include "tables/rows.h"

namespace legions {
namespace {

// Takes a story battle from its launch to its start. launch fills the formation's info with the
// map, the offensive line-up and the tips, puts a lent hero into the slot npcHeroSlot picks, and
// enters once all is set. When the formation starts, the mode's start hands the arranged array and
// the lent hero's place back to the battle's state, which sends the request.
void addLentHero(LineUp& heroes, const HeroPtr& lent) {
    TemplateIds ids;
    // An empty slot is kept as 0, so that positions in ids match positions in the line-up.
    for (const HeroPtr& hero : heroes) ids.push_back(hero ? hero->hero_id() : 0);
    const GuideState* task = PlayerState::current().feature<GuideLine>().curGuideState();
    heroes.at(npcHeroSlot(ids, lent->hero_id(), task ? std::optional(task->stage()) : std::nullopt)) = lent;
}

void launch(const std::shared_ptr<StoryBattleState>& battle) {
    const auto info = std::make_shared<EmbattleInfo>();
    info->storyBattle = {battle, battle->battle_id()};
    info->map = battle->battleInfo().map;
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    if (battle->isShowNpcHero()) addLentHero(info->offensive, battle->npcHeroState());
    info->remoteTipsInfo = UITools::embattleTips(battle->battleInfo().hero_legions_id);
    ForSDK::extendInfoSubmit(SDKTrackEvent::StoryBattle);
    info->enter();
}

void start(EmbattleInfo& info, bool) {
    info.storyBattle->sbs->start(info.battleArray(), info.npcHeroPos(), info.beginning());
}

const auto launching = launchStoryBattle.fill(launch);
const BattleMode story(E_g_battle_type::story_battle, {.start = start});

}  // namespace
}  // namespace legions
