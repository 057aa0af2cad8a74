#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/decisive_war.h"

namespace legions {

class juezhanBattleRewards;

/// The player's own part in the decisive war: his campaign, camp and battle field, his timers and scores. It is the
/// one sender of the war's requests. What a request changes comes back by the player's and the fields' pushes.
class JuezhanPlayerState {
public:
    static constexpr StatePlace place = readsNoState;

    enum class JoinCampError : uint8_t { AlreadyJoin = 0, Ok = 1 };
    enum class EnergyError : uint8_t { NotEnoughTimes = 0, Punishment_TS = 1, Error = 2, OK = 3 };
    LEGIONS_MEMBER_ENUM(BattleError, uint8_t, Invalid, NotEnoughTimes, Punishment_TS, NotEnoughEnergy, Ok);

    JuezhanPlayerState(PlayerState& player, const cs_player_state& snapshot);
    static JuezhanPlayerState& current() { return PlayerState::current().feature<JuezhanPlayerState>(); }

    void update(const cs_jueZhan_player_info& record);

    /// The name of the first camp of any campaign that is not this one; empty when the client knows no other.
    static std::string GetRivalCampName(uint8_t campId);
    std::string GetRivalCampName() const { return GetRivalCampName(campId()); }
    /// The name of this camp.
    static std::string GetRivalCampName_(uint8_t campId);

    JoinCampError canJoinCamp() const;
    EnergyError canParticipate(bool isFully) const;
    BattleError CanBattle(bool isFully) const;
    /// The energy that a full or a plain part in a battle field takes.
    static int energyNeed(bool isFully);

    /// Asks for a campaign's camps and battle fields and hands them to the campaign the manager holds; refused when the
    /// manager no longer lists that campaign.
    void GetJueZhanInfo(Answer answered, uint8_t jueZhanId) const;
    void RequestJoinCamp(Answer answered, uint8_t jueZhanId, uint8_t campId) const;
    /// The field's figures come by its push.
    void GetBattlefieldInfo(Answer answered, uint8_t battlefieldId) const;
    void Provoke(Answer answered) const;
    void CancelProvoke(Answer answered) const;
    void ParticipateBattle(VerdictWith<cs_jueZhan_rival_info> answered, uint8_t battlefieldId, bool isFully) const;
    void Retreat(Answer answered) const;
    /// Starts a battle of the player's part with this line-up: the battle that the server fought, with the computer or
    /// a mirror named by the rival camp.
    void RequestBattle(VerdictWith<cs_battle_replay_info> answered, bool isFully, const cs_ba& battleArray) const;
    void BattleRewardShow(VerdictWith<juezhanBattleRewards> answered) const;
    /// The rewards and the cleared flag come by pushes.
    void RequestGetBattleRewards(Answer answered) const;
    void GetBattlefieldRank(VerdictWith<cs_jueZhan_battlefield_rank> answered, uint8_t jueZhanId,
                            uint8_t battlefieldId) const;
    void GetJueZhanRank(VerdictWith<cs_jueZhan_rank> answered, uint8_t jueZhanId, uint8_t campId, uint8_t page) const;

    uint8_t jueZhanId() const { return info_.jueZhan_id; }
    uint8_t campId() const { return info_.camp_id; }
    uint8_t battlefieldId() const { return info_.battlefield_id; }
    bool isJoinedJueZhan() const { return jueZhanId() != 0; }
    bool isJoinedCamp() const { return campId() != 0; }
    bool isJoinedBattleField() const { return battlefieldId() != 0; }
    bool isFully() const { return info_.is_fully; }
    bool isProvoked() const { return info_.is_provoked; }
    bool isRwds() const { return info_.is_rwds; }
    uint32_t sumScore() const { return info_.score; }
    const std::map<uint8_t, uint32_t>& battlefieldScore() const { return battlefieldScore_; }
    const ServerTimer& battleTimer() const { return battleTimer_; }
    const ServerTimer& PunishmentTimer() const { return punishmentTimer_; }

    Event<JuezhanPlayerState*> eventUpdate;

private:
    void UpdateInfo(const cs_jueZhan_player_info& record);
    bool isWarOpen() const;
    /// Whether the player may provoke, cancel it or retreat: the war is open and he stands in a camp.
    Verdict mayActInCamp() const;
    Verdict mayBattle(bool isFully) const;

    PlayerState* ps_;
    cs_jueZhan_player_info info_;
    std::map<uint8_t, uint32_t> battlefieldScore_;
    ServerTimer battleTimer_;
    ServerTimer punishmentTimer_;
};

}  // namespace legions
