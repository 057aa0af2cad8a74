/*
 * Holds the player's whole story: the battles, keyed by chapter and index combined, and the
 * chapters that group them. Both are built from the snapshot and the tables, after which pushes
 * from the server are routed to the battle or chapter they name. The remaining methods answer
 * questions about progress by walking these two collections, with nothing cached.
 */
#include "modes/story/story_state.h"

#include <algorithm>

#include "player/guide_line/guide_line.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rows/story.h"

namespace legions {
namespace {

using Kind = E_g_story_battle_type;

const PlayerFeature<StoryState> story;

const FeaturePush<cs_s_push_type::update_story_battle> handle_update_story_battle(&StoryState::storyBattleUpdate);

const FeaturePush<cs_s_push_type::update_story_bonus> handle_update_story_bonus(&StoryState::storyBonusUpdate);

const FeaturePush<cs_s_push_type::update_story_battle_bonus> handle_update_story_battle_bonus(
    &StoryState::storyBattleBounsAdd);

/// The lowest and highest index of a chapter's battles of one kind.
std::pair<uint8_t, uint8_t> indexRange(uint8_t stageId, Kind kind) {
    // 0 stands for "none found", which relies on real indexes starting at 1. Rows 7, 5 and 9 of
    // the kind give {5, 9}; no row gives {0, 0}.
    uint8_t first = 0;
    uint8_t last = 0;
    for (const g_story_battle* row : g_story_battle_k.rowsOf(stageId)) {
        if (row->type != kind) continue;
        if (first == 0 || row->index < first) first = row->index;
        last = std::max(last, row->index);
    }
    return {first, last};
}

}  // namespace

StoryState::StoryState(PlayerState& player, const cs_player_state& snapshot)
    : player_(player), battleBonuses_(snapshot.story_battle_bonuses) {
    // The order of the three loops matters. Records of fought battles go in first, the table then
    // fills only the gaps with unfought ones, and the chapters come last because their constructor
    // collects its battles from the finished map.
    for (const cs_story_battle& record : snapshot.story_battls) {
        const cs_story_battle_index& at = record.battle_index;
        battles_[combineIndex(at.stage_id, at.index)] = std::make_shared<StoryBattleState>(*this, record);
    }
    for (const g_story_battle& row : g_story_battle_k) {
        auto& battle = battles_[combineIndex(row.stage_id, row.index)];
        if (!battle) battle = std::make_shared<StoryBattleState>(*this, row);
    }
    for (const g_story_stage& row : g_story_stage_k) {
        // Each chapter gets its own copy of the claims, cut down to those that bear its id.
        std::vector<cs_story_stage_bonus> claimed = snapshot.story_bonuses;
        std::erase_if(claimed, [&](const cs_story_stage_bonus& bonus) { return bonus.stage_id != row.id; });
        stages_.Add(row.id, std::make_shared<StoryStageState>(*this, row, std::move(claimed)));
    }
}

// Uses `find` because `operator[]` would insert a null battle for an unknown key.
std::shared_ptr<StoryBattleState> StoryState::findBattle(int stageId, int index) const {
    const auto found = battles_.find(combineIndex(stageId, index));
    return found == battles_.end() ? nullptr : found->second;
}

StoryBattleState& StoryState::battle(int stageId, int index) const {
    const auto found = findBattle(stageId, index);
    if (!found) fail("there is no story battle {}-{}", stageId, index);
    return *found;
}

StoryStageState& StoryState::stage(uint8_t stageId) const {
    const auto found = findStage(stageId);
    if (!found) fail("there is no story stage {}", stageId);
    return *found;
}

// A push for a battle that is not in the map is ignored.
void StoryState::storyBattleUpdate(const cs_story_battle& record) {
    if (const auto found = findBattle(record.battle_index.stage_id, record.battle_index.index)) found->update(record);
}

void StoryState::storyBonusUpdate(const cs_story_stage_bonus& bonus) {
    if (const auto found = findStage(bonus.stage_id)) found->StageBonusAdd(bonus);
}

void StoryState::storyBattleBounsAdd(const cs_story_battle_index& index) {
    const auto found = findBattle(index.stage_id, index.index);
    if (!found) return;
    // Recorded before the battle is told, so the list is already up to date when `bonusUpdate`
    // runs.
    battleBonuses_.push_back(index);
    found->bonusUpdate();
}

// Finds the lowest chapter with a battle of the kind that has no star yet, then steps back by one
// if the guide has not passed that chapter. If chapter 3 is the first unfinished one, the result
// is 3 with its guide passed and 2 without. It is 0 until the guide has passed chapter 1.
uint8_t StoryState::getMinStageNoPass(bool isElite) const {
    const GuideLine& line = player_.feature<GuideLine>();
    if (!line.guide_is_passed(1)) return 0;
    std::optional<uint8_t> first;
    for (const auto& [id, chapter] : stages_) {
        const auto& battles = chapter->battles(isElite ? Kind::elite : Kind::normal);
        if (!std::ranges::all_of(battles, &StoryBattleState::isPassFirst)) first = std::min(id, first.value_or(id));
    }
    // With no unfinished chapter the count serves as the last id, which holds only while ids run
    // from 1 without gaps.
    const uint8_t id = first.value_or(stages_.Count());
    return line.guide_is_passed(id) ? id : id - 1;
}

uint8_t StoryState::getStageFirstEliteBattleIndex(uint8_t stageId) {
    return indexRange(stageId, Kind::elite).first;
}

uint8_t StoryState::getStageFirstHardBattleIndex(uint8_t stageId) {
    return indexRange(stageId, Kind::hard).first;
}

uint8_t StoryState::getStageLastIndex(uint8_t stageId, Kind type) {
    return indexRange(stageId, type).second;
}

// Counts the stars of all three kinds together.
int StoryState::battleStaCnt() const {
    int stars = 0;
    for (const auto& [key, battle] : battles_) stars += battle->star();
    return stars;
}

int StoryState::StoryBattleStar(Kind type) const {
    int stars = 0;
    for (const auto& [id, chapter] : stages_) stars += chapter->curStar(type);
    return stars;
}

// Passed means full stars here, not just one star per battle as in `getMinStageNoPass`. It takes
// the highest such chapter and ignores gaps: with 1 and 3 complete but not 2, the result is 3. A
// chapter without battles of the kind counts as passed, since 0 equals 0.
uint8_t StoryState::StoryBattlePassedStage(bool isElite) const {
    uint8_t last = 0;
    for (const auto& [id, chapter] : stages_) {
        if (isElite ? chapter->passedElite() : chapter->passedNormal()) last = std::max(last, id);
    }
    return last;
}

}  // namespace legions
