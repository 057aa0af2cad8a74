#pragma once

#include <string>
#include <vector>

#include "protocol/messages/decisive_war.h"

namespace legions {

class JuezhanPlayerState;

/// One battle that the player fought on his battle field, and what it scores him.
class JueZhanBattleReward {
public:
    /// `id` is the battle's place in the list, from 1: the n-th battle scores by the n-th score row.
    JueZhanBattleReward(uint8_t id, const cs_jueZhan_reward& record);

    uint8_t id() const { return id_; }
    cs_jueZhan_battle_type battleResult() const { return battleResult_; }
    bool is_doubleTime() const { return isDoubleTime_; }
    uint64_t replayId() const { return replayId_; }
    cs_juezhan_rival_type rivalType() const { return rivalType_; }
    uint32_t rival_id() const { return rivalId_; }
    const std::string& rivalName() const { return rivalName_; }
    uint8_t rivalCampId() const { return rivalCampId_; }
    void rivalCampId(uint8_t campId);
    /// The rival camp's name key; empty for a camp without a row.
    const std::string& rivalCampName() const { return rivalCampName_; }

    /// The score of the battle's row against this kind of rival, and what is added to it; 0 without a row.
    uint32_t normalScore() const;
    uint32_t addScore() const;
    /// The scores are multiplied by the player's flags as they are now, not as they were when he fought.
    uint32_t GetProvokedMultiple(const JuezhanPlayerState& player) const;
    static uint32_t GetFullyMultiple(const JuezhanPlayerState& player);
    uint32_t GetDoubleMultiple() const { return isDoubleTime_ ? 2 : 1; }
    uint32_t GetTotalScore(const JuezhanPlayerState& player) const;

private:
    uint8_t id_;
    cs_jueZhan_battle_type battleResult_;
    bool isDoubleTime_;
    uint64_t replayId_;
    cs_juezhan_rival_type rivalType_;
    uint32_t rivalId_;
    std::string rivalName_;
    uint8_t rivalCampId_ = 0;
    std::string rivalCampName_;
};

/// The battles of the player's battle field, in the order of the server's answer.
class juezhanBattleRewards {
public:
    juezhanBattleRewards() = default;
    explicit juezhanBattleRewards(const cs_jueZhan_rwds& record);

    const std::vector<JueZhanBattleReward>& rwds() const { return rwds_; }

private:
    std::vector<JueZhanBattleReward> rwds_;
};

}  // namespace legions
