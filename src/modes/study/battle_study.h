#pragma once

#include "base/containers/collection_lak.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"

namespace legions {

/// The one-off reward of a practice battle.
class BattleStudyReward {
public:
    BattleStudyReward(uint16_t index, bool isGet) : index_(index), isGet_(isGet) {}

    /// The study's id.
    uint16_t Index() const { return index_; }
    bool IsGet() const { return isGet_; }

    /// Only the server's push marks it as collected.
    void RequestGetReward(VerdictWith<cs_rewards> answered) const;

private:
    friend class BattleStudy;

    uint16_t index_;
    bool isGet_;
};

/// The practice battles. The server knows which rewards are collected; only the device knows which have been played.
class BattleStudy {
public:
    static constexpr StatePlace place = readsNoState;
    using Rewards = CollectionLAK<uint16_t, std::shared_ptr<BattleStudyReward>>;

    BattleStudy(PlayerState& player, const cs_player_state& snapshot);
    static BattleStudy& current() { return PlayerState::current().feature<BattleStudy>(); }

    const Rewards& RewardList() const { return rewardList_; }
    /// One for an unknown study is passed over.
    void RewardUpdate(const cs_battle_study_reward& record);

    /// The preferences key of the highest study played, and that id; 0 for none.
    std::string BattleStudyKey() const;
    int BattleStudyValue() const;
    /// Never lowers it.
    void markPlayed(uint16_t studyId) const;

private:
    PlayerState& player_;
    Rewards rewardList_;
};

}  // namespace legions
