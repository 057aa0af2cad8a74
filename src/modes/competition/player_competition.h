#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/events/event.h"
#include "battle/runtime/battle_launch.h"
#include "core/time/server_time_stamp.h"
#include "core/time/server_timer.h"
#include "modes/competition/competition.h"
#include "player/energy/energy_state.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/battle_result.h"
#include "protocol/messages/codes.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"

namespace legions {

/// The competitions' refusals: "ui_champion_error_msg_" and the code.
inline constexpr RefusalWords competitionWords{"ui_champion_error_msg_"};

/// One battle of the player in a competition, as attacker or defender.
class CompetitionReport {
public:
    explicit CompetitionReport(const cs_competition_report& record) : report_(record), date_(record.ts) {}

    uint32_t RivalId() const { return report_.rival_id; }
    bool IsWin() const { return report_.is_win; }
    const std::string& RivalName() const { return report_.rival_name; }
    uint32_t AfterScore() const { return report_.after_score; }
    uint32_t BeforeScore() const { return report_.before_score; }
    uint32_t ReplayId() const { return report_.replay_id; }
    /// False for a defence.
    bool IsAttack() const { return report_.is_attack; }
    /// The attacker gave the battle up.
    bool IsRetreat() const { return report_.is_retreat; }
    const ServerTimeStamp& Date() const { return date_; }
    uint32_t CompetitionGuid() const { return report_.competition_guid; }

private:
    cs_competition_report report_;
    ServerTimeStamp date_;
};

using CompetitionReportPtr = std::shared_ptr<CompetitionReport>;

/// A rival offered by a match, with the legions that will defend against the player.
class CompetitionRival : public CompetitionPlayerInfo {
public:
    explicit CompetitionRival(const cs_competition_rival& record)
        : CompetitionPlayerInfo(record.rival_info), battlePlayerInfo_(record.battle_info) {}

    const cs_battle_player_info& BattlePlayerInfo() const { return battlePlayerInfo_; }

private:
    cs_battle_player_info battlePlayerInfo_;
};

/// The answer of a match: the rival and the task of the battle against it.
class CompetitionMatchResult {
public:
    explicit CompetitionMatchResult(const cs_competition_match_result& record)
        : rival_(record.rival), task_(g_competition_task_k.find(record.task_id)) {}

    const CompetitionRival& Rival() const { return rival_; }
    /// Null for a task that the tables do not know.
    const g_competition_task* Task() const { return task_; }

private:
    CompetitionRival rival_;
    const g_competition_task* task_;
};

/// The player's part in competitions: the record, the running competition, the reports, the cool-down after a
/// cancelled registration and the last match. Every check and request of the mode goes through here.
class PlayerCompetition {
public:
    static constexpr StatePlace place = after<EnergyManager>();
    PlayerCompetition(PlayerState& player, const cs_player_state& snapshot);

    bool AchievementState() const { return player_ && player_->achievement_reward_state == 1; }
    bool SupplyState() const { return player_ && player_->supply_state == 1; }
    static int MatchNeededEnergy();
    /// Absent while the player takes part in none.
    Competition* CompetitionState() const { return competitionState_.get(); }
    /// The same, shared with a window that shows it after it has been dropped.
    std::shared_ptr<Competition> sharedCompetition() const { return competitionState_; }
    const std::vector<CompetitionReportPtr>& Reports() const { return reports_; }
    const ServerTimer& RegisterCDTimer() const { return registerCDTimer_; }
    const std::optional<CompetitionMatchResult>& MatchResult() const { return matchResult_; }
    /// The player's own entry among the running competition's participants, or null.
    CompetitionPlayerInfo* Self() const;
    bool IsCreator() const;

    cs_error CanCreateCompetition(uint16_t templateId) const;
    cs_error CanRegister(uint16_t templateId) const;
    cs_error CanCancelRegister() const;
    cs_error CanGetSupply() const;
    cs_error CanGetAchievementReward() const;
    cs_error CanMatchRival() const;

    // Each request answers once, with the refusal of its check above or the server's code in the mode's words.

    /// One brief per entry of the page.
    void LookupCompetitionList(uint32_t page, VerdictWith<std::vector<CompetitionBriefPtr>> callback) const;
    void LookupCompetitionBrief(uint32_t guid, VerdictWith<CompetitionBriefPtr> callback) const;
    void CreateCompetition(uint16_t templateId, Answer callback) const;
    /// The competition `guid`, made from the template `templateId`.
    void RegisterCompetition(uint32_t guid, uint16_t templateId, Answer callback) const;
    void GetSupply(VerdictWith<cs_rewards> callback) const;
    void GetAchievementReward(VerdictWith<cs_rewards> callback) const;
    /// The rival found is kept as `MatchResult`.
    void RequestMatchRival(Answer callback) const;
    /// Asks for the battle: `answered` hears its record, or the server's refusal.
    void RequestBattleStart(const cs_ba& battleArray, VerdictWith<cs_battle_field_info> answered) const;
    void RequestBattleResult(const cs_battle_result& result, VerdictWith<cs_competition_battle_result> callback) const;
    /// Answers with the refund.
    void CancelRegister(VerdictWith<cs_rewards> callback) const;
    void RequestGetSurpriseBox(VerdictWith<cs_rewards> callback) const;
    void RequestRetreat(Answer callback) const;

    void Init(const cs_competition_player& record);
    void HanleNewReport(const cs_competition_report& record);
    void HandleCompetitionTimeoutPush();
    void HandleCompetitionEnd();

    Event<const CompetitionReport&> NewCompetitionReportEvent;

private:
    /// A check's code as the verdict that tells it: a lacking currency with the offer to get more, and the cool-down
    /// with the time it still runs.
    Verdict verdictOf(cs_error check, E_g_res_type currency) const;

    static PlayerCompetition& current();
    const g_competition* templateRow() const;

    std::optional<cs_competition_player> player_;
    std::shared_ptr<Competition> competitionState_;
    PlayerState& ps_;
    std::vector<CompetitionReportPtr> reports_;
    ServerTimer registerCDTimer_;
    std::optional<CompetitionMatchResult> matchResult_;
};

}  // namespace legions
