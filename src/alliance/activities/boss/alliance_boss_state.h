#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "alliance/activities/boss/alliance_boss_team.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_array.h"
#include "protocol/messages/battle_setup.h"

namespace legions {

/// The words of a refused battle start: "ui_failTips_boss_" and the check's name.
inline constexpr RefusalWords bossBattleWords{"ui_failTips_boss_"};

/// The player's side of the alliance's bosses, from login to logout whether or not he is in an alliance: his team,
/// the boss side of his next battle, his day's battles and the alliance's two daily openings. Reached by
/// `player.feature<AllianceBossState>()`. It changes only by the server's pushes.
class AllianceBossState final {
public:
    static constexpr StatePlace place = readsNoState;

    /// Where the time of day stands against an opening, which lasts an hour from its minute.
    LEGIONS_MEMBER_ENUM(open_time_state, int, open, not_open, already_open);

    LEGIONS_MEMBER_ENUM(E_CanTeamList, int, OK, AlreadyInTeam, NotEnoughTimes, NotEnoughPlayerLevel, NotEnoughFunds,
                        Activity_boss_not_start);
    LEGIONS_MEMBER_ENUM(E_CanTeamCreate, int, OK, AlreadyInTeam, NotEnoughTimes, NotEnoughPlayerLevel, NotEnoughFunds,
                        NotEnoughReward, Activity_boss_not_start);
    LEGIONS_MEMBER_ENUM(E_CanTeamJoin, int, OK, AlreadyInTeam, NotEnoughTimes, NotEnoughFunds, Activity_boss_not_start);
    LEGIONS_MEMBER_ENUM(E_CanTeamEscape, int, OK, NotInTeam, WasFinal);
    LEGIONS_MEMBER_ENUM(E_CanTeamKick, int, OK, NotCaptain, NotExist, NotInTeam);
    LEGIONS_MEMBER_ENUM(E_CanTeamConvene, int, OK, NotCaptain, AlreadyMax, NotInTeam, Activity_boss_not_start);
    LEGIONS_MEMBER_ENUM(E_CanTeamBattleStart, int, OK, NotCaptain, NotFull, NotInTeam, NotReady,
                        Activity_boss_not_start, NotEnoughFunds);
    LEGIONS_MEMBER_ENUM(E_CanBattleStart, int, OK, InvalidBattleArray, NotInTeam, NoRemotePlayerInfo);
    /// Here the allowed answer comes last.
    LEGIONS_MEMBER_ENUM(E_CanReady, int, noTeam, stateError, ok);

    AllianceBossState(PlayerState& player, const cs_player_state& snapshot);

    /// Null while the player is in no team.
    const std::unique_ptr<AllianceBossTeam>& team() const { return team_; }
    /// The boss side as last pushed; kept when the team is left.
    const std::optional<cs_battle_player_info>& remotePlayerInfo() const { return remotePlayerInfo_; }
    bool inTeam() const { return team_ != nullptr; }
    /// Only while in a team.
    bool isCaptain() const;
    bool isAllReady() const;

    /// 0: no limit.
    static uint32_t maxTimesDaily();
    /// Battles of a day that still earn rewards; 0: no limit.
    static uint32_t maxReward();
    static uint8_t startBattleNeedMemberCnt();
    uint32_t currentTimesDaily() const;
    bool isbattle() const;
    bool isReward() const;

    open_time_state getTimeState(uint8_t hour, uint8_t minute) const;
    /// `not_open` for the player in no alliance.
    open_time_state Boss1State() const;
    open_time_state Boss2State() const;
    bool is_open() const;

    /// The alliance's teams of that boss type.
    E_CanTeamList canTeamList(uint8_t bossType) const;
    void teamList(uint8_t bossType, VerdictWith<cs_alliance_boss_team_list> answered);

    // Each operation checks first and answers a refused check at once, in the words of its window's refusals, sending
    // nothing; a refusal of the server is told in the server's words.

    /// A team of that boss type, with the player its captain: the team push comes before the answer.
    E_CanTeamCreate canTeamCreate(uint8_t bossType) const;
    void teamCreate(uint8_t bossType, Answer answered);
    /// The server alone knows whether the team is full; the team push comes before the answer.
    E_CanTeamJoin canTeamJoin(uint32_t teamId) const;
    void teamJoin(uint32_t teamId, Answer answered);

    /// Leaving is never refused here; the leave push comes before the answer.
    E_CanTeamEscape canTeamEscape() const { return E_CanTeamEscape::OK; }
    void teamEscape(Answer answered);

    /// The captain puts a member out; the member gets the leave push.
    E_CanTeamKick canTeamKick(uint32_t playerId) const;
    void teamKick(uint32_t playerId, Answer answered);

    /// The captain calls the alliance to his team in its chat.
    E_CanTeamConvene canTeamConvene() const;
    void teamConvene(Answer answered);

    /// The captain starts the team's battles: the team turns `ready`, then each member is pushed the boss side.
    E_CanTeamBattleStart canTeamBattleStart() const;
    void teamBattleStart(Answer answered);

    /// His own battle against the boss side, with that line-up. A refused check is told in the boss's words, a
    /// refusal of the server in the common ones.
    E_CanBattleStart canBattleStart(const cs_ba& lineUp) const;
    void battleStart(const cs_ba& lineUp, VerdictWith<cs_battle_field_info> answered) const;

    /// Declaring himself ready, or withdrawing it, while his team is not fighting; the team push tells the change.
    E_CanReady canReady() const;
    void ready(bool isReady, Answer answered);

    /// The pushes of the team, of the boss side and of leaving the team.
    void updateTeam(const cs_alliance_boss_team& record);
    void updateRemoteInfo(const cs_battle_player_info& record);
    void updateTeamLeave();
    Event<> eventUpdateTeam;
    Event<> eventUpdateRemoteInfo;
    Event<> eventUpdateTeamLeave;

private:
    /// The player's alliance owes funds.
    bool inDebt() const;
    /// Every member but the captain, who has no ready button, has declared himself ready.
    bool isOthersReady() const;

    PlayerState& ps_;
    std::unique_ptr<AllianceBossTeam> team_;
    std::optional<cs_battle_player_info> remotePlayerInfo_;
};

}  // namespace legions
