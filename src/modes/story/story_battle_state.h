#pragma once

#include <optional>

#include "base/events/hook.h"
#include "battle/runtime/battle_data.h"
#include "battle/runtime/battle_launch.h"
#include "core/time/server_timer.h"
#include "player/rewards/reward_box_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/rewards.h"

namespace legions {

class HeroState;
class StoryState;

/// One battle of the story, fought or not: its stars, its locks, its rewards and its one-off box.
/// Whether a box of the story in this state can be claimed: only an open one can.
Verdict mayClaimBox(RewardBoxState state);

class StoryBattleState {
public:
    LEGIONS_MEMBER_ENUM(E_CanBattle, int, none, invalidBattleArray, notEnoughEnergy, notPassLast, notEnoughTimes,
                        notEnoughPlayerLvel);
    /// `none` allows the sweep; the two `server` members only report its answer.
    LEGIONS_MEMBER_ENUM(E_CanSweep, int, notEnoughStar, notEnoughEnergy, none, serverOK, serverError,
                        notEnoughBattleCount, sweepCountError, notEnoughTimes, notUnlockSweep, notUnlockSweepMulti);

    static constexpr int maxStars = 3;

    /// A battle that has never been fought.
    StoryBattleState(StoryState& story, const g_story_battle& row);
    StoryBattleState(StoryState& story, const cs_story_battle& record);

    uint8_t stage_id() const;
    /// Its number in the chapter, which counts through all three kinds.
    uint8_t index() const;
    E_g_story_battle_type Type() const;
    bool isElite() const { return Type() == E_g_story_battle_type::elite; }
    bool isHard() const { return Type() == E_g_story_battle_type::hard; }
    bool isBoss() const;
    E_g_function BelongTabType() const;

    uint16_t battle_id() const;
    const g_story_battle& battle() const { return battle_; }
    const g_battle& battleInfo() const { return battleData_.battleInfo(); }
    const g_story_stage& stage() const;
    const BattleData& EnemyLegion() const { return battleData_; }
    /// Whether the battle lends the player a hero.
    bool isShowNpcHero() const;
    /// That hero, made once; throws when there is none.
    const std::shared_ptr<HeroState>& npcHeroState() const;

    uint8_t star() const { return star_; }
    bool isPassFirst() const { return star_ != 0; }
    RewardBoxState boxState() const { return boxState_; }
    uint32_t boxRewardId() const;

    const std::optional<ServerTimer>& timer() const { return timer_; }
    /// 0 for no limit.
    int dailyTimesMax() const;
    int dailyTimes() const { return timer_ && !timer_->isTimeout() ? dailyTimes_ : 0; }
    bool isEnoughTimes() const { return hasTimesFor(1); }
    static int energyMax();

    /// The indexes of its neighbours in the chapter; 0 for none.
    uint8_t next_battle_id1() const;
    uint8_t before_battle_id() const;
    bool isLock() const;

    uint32_t separateRandomId() const;
    std::vector<const g_rewards_separateRandom*> separateRandomInfo() const;
    cs_rewards rewardsWithoutFirst() const;
    /// What a win may bring: until the first star, with the rewards of the first pass.
    cs_rewards rewardsInfo() const;

    /// Without a line-up, that is not checked.
    E_CanBattle canBattle(const cs_ba* ba = nullptr) const;
    /// Asks for the battle: `answered` hears its record, or a refusal of the checks or of the server.
    void start(const cs_ba& ba, uint8_t npcHeroPos, VerdictWith<cs_battle_field_info> answered) const;

    E_CanSweep canSweep() const;
    E_CanSweep canSweepMulti(int count) const;
    /// As many as today's times and the energy allow, and at most ten.
    int sweepMax() const;
    void sweep(VerdictWith<cs_rewards_sweep> answered) const;
    void sweepMulti(uint8_t count, VerdictWith<cs_rewards_sweep> answered) const;
    void getBattleBonus(Answer answered) const;

    void update(const cs_story_battle& record);
    void bonusUpdate();
    Event<StoryBattleState&> eventUpdate;
    Event<> eventBattleBonusUpdate;

private:
    void read(const cs_story_battle& record);
    void setBoxState(RewardBoxState state);
    cs_story_battle_index battleIndex() const;
    bool hasTimesFor(int count) const;
    bool hasEnergyFor(int count) const;
    bool waitsForItsGuide() const;
    bool isFirstHardLocked() const;

    StoryState& story_;
    PlayerState& ps_;
    const g_story_battle& battle_;
    BattleData battleData_;
    mutable std::shared_ptr<HeroState> npcHeroState_;
    uint8_t star_ = 0;
    uint8_t dailyTimes_ = 0;
    std::optional<ServerTimer> timer_;
    /// `Open` also for a battle without a box.
    RewardBoxState boxState_ = RewardBoxState::Open;
};

/// The tab of the chapter window that lists this kind of battle; 0 for an unknown kind.
E_g_function tabOf(E_g_story_battle_type type);
}  // namespace legions
