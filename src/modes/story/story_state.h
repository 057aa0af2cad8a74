#pragma once

#include "base/containers/collection_lak.h"
#include "base/containers/ordered_map.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "modes/story/story_stage_state.h"
#include "player/energy/energy_state.h"
#include "player/state/state_place.h"

namespace legions {

/// The player's progress through the story: a state for every chapter and every battle of the tables.
class StoryState {
public:
    static constexpr StatePlace place = after<BattleArrays, EnergyManager>();
    /// By `combineIndex` of chapter and index.
    using BattleStates = OrderedMap<uint64_t, std::shared_ptr<StoryBattleState>>;
    using StageStates = CollectionLAK<uint8_t, std::shared_ptr<StoryStageState>>;

    StoryState(PlayerState& player, const cs_player_state& snapshot);
    static StoryState& current() { return PlayerState::current().feature<StoryState>(); }

    PlayerState& player() const { return player_; }
    const BattleStates& storyBattleStates() const { return battles_; }
    const StageStates& storyStageStates() const { return stages_; }
    /// The battles whose box has been claimed.
    const std::vector<cs_story_battle_index>& storyBattleBonuses() const { return battleBonuses_; }

    /// Null for what the tables do not have.
    std::shared_ptr<StoryBattleState> findBattle(int stageId, int index) const;
    std::shared_ptr<StoryStageState> findStage(uint8_t stageId) const { return stages_.GetValueOrDefault(stageId); }
    /// These throw instead.
    StoryBattleState& battle(int stageId, int index) const;
    StoryStageState& stage(uint8_t stageId) const;

    // A push for a battle or chapter that is not there is passed over.
    void storyBattleUpdate(const cs_story_battle& record);
    void storyBonusUpdate(const cs_story_stage_bonus& bonus);
    void storyBattleBounsAdd(const cs_story_battle_index& index);

    /// A battle has got its first star.
    Event<> eventSevenDayStoryBattleUpdate;

    /// The first chapter with an unstarred battle, or the one before it while the guide keeps it closed.
    uint8_t getMinStageNoPass(bool isElite) const;

    // 0 when the chapter has no battle of that kind.
    static uint8_t getStageFirstEliteBattleIndex(uint8_t stageId);
    static uint8_t getStageFirstHardBattleIndex(uint8_t stageId);
    static uint8_t getStageLastIndex(uint8_t stageId, E_g_story_battle_type type);

    /// All stars, and those of one kind of battle.
    int battleStaCnt() const;
    int StoryBattleStar(E_g_story_battle_type type) const;
    /// The last chapter with all its normal, or elite, stars; 0 for none.
    uint8_t StoryBattlePassedStage(bool isElite) const;

private:
    PlayerState& player_;
    std::vector<cs_story_battle_index> battleBonuses_;
    BattleStates battles_;
    StageStates stages_;
};

}  // namespace legions
