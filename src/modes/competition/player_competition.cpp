/*
 * Keeps the player's standing in competitions in step with the server, through pushes on one side
 * and requests on the other. Init fills the record, the running competition and the reports, later
 * pushes change them, and the timeout and end pushes drop the competition. Most of the player's
 * actions first run a local check, whose code verdictOf turns into a refusal or a go-ahead for
 * requestIf. Answers that change state write to the PlayerCompetition that is current when they
 * arrive, and do so before they call back, so a callback already reads the new state.
 */
#include "modes/competition/player_competition.h"

#include <algorithm>

#include "player/energy/energy_state.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/table_util.h"

namespace legions {
namespace {

using Var = E_g_global_var;

const PlayerFeature<PlayerCompetition> playerCompetition;

/// A push for the running competition, which a player in none passes over.
template <cs_s_push_type Type, class Apply>
auto runningCompetitionPush(Apply apply) {
    // The competition is looked up when the push arrives, not when the handler is made, so one
    // handler serves every competition the player joins in turn.
    return [apply](PlayerState& player, const PushBody<Type>& record) {
        if (Competition* competition = player.feature<PlayerCompetition>().CompetitionState())
            (competition->*apply)(record);
    };
}

const SvrPushMsg<cs_s_push_type::competition_player_quit> handle_player_quit(
    runningCompetitionPush<cs_s_push_type::competition_player_quit>(&Competition::PlayerQuit));
const SvrPushMsg<cs_s_push_type::competition_player_enter> handle_player_enter(
    runningCompetitionPush<cs_s_push_type::competition_player_enter>(&Competition::PlayerEnter));
const SvrPushMsg<cs_s_push_type::competition_startup> handle_startup(
    runningCompetitionPush<cs_s_push_type::competition_startup>(&Competition::CompetitionStartup));
const SvrPushMsg<cs_s_push_type::competition_player_info_update> handle_player_info_update(
    runningCompetitionPush<cs_s_push_type::competition_player_info_update>(&Competition::UpdatePlayer));
const SvrPushMsg<cs_s_push_type::competition_rank_update> handle_rank_update(
    runningCompetitionPush<cs_s_push_type::competition_rank_update>(&Competition::UpdateRanks));
// This push and the end push go to the feature instead of the competition, because they also drop
// the pointer that the feature holds.
const SvrPushMsg<cs_s_push_type::competition_register_timeout> handle_register_timeout([](PlayerState& player) {
    player.feature<PlayerCompetition>().HandleCompetitionTimeoutPush();
});
const FeaturePush<cs_s_push_type::competition_init> handle_init(&PlayerCompetition::Init);
const FeaturePush<cs_s_push_type::competition_new_report> handle_new_report(&PlayerCompetition::HanleNewReport);
const SvrPushMsg<cs_s_push_type::competition_end> handle_end([](PlayerState& player) {
    player.feature<PlayerCompetition>().HandleCompetitionEnd();
});

// A negative table value counts as 0, which matters where the result is cast to an unsigned page
// size.
int globalOf(Var variable) {
    return std::max(0, TableUtil::GetGlobalVarInt(variable));
}

}  // namespace

// The snapshot supplies just the cool-down here; the record, the running competition and the
// reports stay empty until Init.
PlayerCompetition::PlayerCompetition(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player), registerCDTimer_(snapshot.competition_register_timer) {}

// Answers to requests use this in place of a captured `this`, since the state may have been
// replaced while the request was under way.
PlayerCompetition& PlayerCompetition::current() {
    return PlayerState::current().feature<PlayerCompetition>();
}

int PlayerCompetition::MatchNeededEnergy() {
    return globalOf(Var::competition_energy_cost);
}

// Null both when no competition runs and when the running one does not list the player, so callers
// have to test it even after checking the competition.
CompetitionPlayerInfo* PlayerCompetition::Self() const {
    return competitionState_ ? competitionState_->player(ps_.playerId()) : nullptr;
}

bool PlayerCompetition::IsCreator() const {
    return competitionState_ && competitionState_->CreatorId() == ps_.playerId();
}

const g_competition* PlayerCompetition::templateRow() const {
    return competitionState_ ? g_competition_k.find(competitionState_->TemplateId()) : nullptr;
}

// The first failing check decides the code: a player already in a competition hears that, whatever
// the template or the price.
cs_error PlayerCompetition::CanCreateCompetition(uint16_t templateId) const {
    if (competitionState_) return cs_error::competition_not_over;
    const g_competition* row = g_competition_k.find(templateId);
    if (row == nullptr) return cs_error::competition_cannot_create;
    if (!ps_.isEnoughResource(static_cast<E_g_res_type>(row->create_cost_type), row->create_cost))
        return cs_error::not_enough_resource;
    return cs_error::ok;
}

// The cool-down is tested before the template and the price, so a player who is both cooling down
// and short of diamonds is told the time to wait.
cs_error PlayerCompetition::CanRegister(uint16_t templateId) const {
    if (competitionState_) return cs_error::competition_not_over;
    if (!registerCDTimer_.isTimeout()) return cs_error::competition_register_cd;
    const g_competition* row = g_competition_k.find(templateId);
    if (row == nullptr) return cs_error::competition_unregisterd;
    if (!ps_.isEnoughResource(E_g_res_type::diamond, row->ticket_cost, true)) return cs_error::not_enough_resource;
    return cs_error::ok;
}

// The creator can never withdraw by this way, but once play has begun the creator too gets
// competition_already_started, as the status is tested first.
cs_error PlayerCompetition::CanCancelRegister() const {
    if (!competitionState_) return cs_error::competition_unregisterd;
    if (competitionState_->Status() == cs_competition_status::play) return cs_error::competition_already_started;
    if (IsCreator()) return cs_error::competition_owner_can_not_cancel;
    return cs_error::ok;
}

// A supply already taken is reported before the status, and the status bars the supply just during
// registration.
cs_error PlayerCompetition::CanGetSupply() const {
    if (!competitionState_) return cs_error::competition_unregisterd;
    if (SupplyState()) return cs_error::competition_already_get_supply;
    if (competitionState_->Status() == cs_competition_status::register_) return cs_error::competition_status_error;
    return cs_error::ok;
}

// Both goals have to be met. With achievement_win 3 and achievement_pay 5, three wins in four
// battles are still unfinished, and a fifth battle, even a lost one, completes it.
cs_error PlayerCompetition::CanGetAchievementReward() const {
    if (!competitionState_) return cs_error::competition_unregisterd;
    if (competitionState_->Status() == cs_competition_status::register_) return cs_error::competition_status_error;
    if (AchievementState()) return cs_error::competition_already_get_achievement;
    const g_competition* row = templateRow();
    const CompetitionPlayerInfo* self = Self();
    // Without the template's row or the player's own entry there is nothing to measure against, so
    // the achievement counts as unfinished.
    if (row == nullptr || self == nullptr) return cs_error::competition_achievement_unfinished;
    if (self->WinTimes() < row->achievement_win || self->PlayTimes() < row->achievement_pay)
        return cs_error::competition_achievement_unfinished;
    return cs_error::ok;
}

cs_error PlayerCompetition::CanMatchRival() const {
    if (!competitionState_) return cs_error::competition_unregisterd;
    if (competitionState_->Status() == cs_competition_status::register_) return cs_error::competition_status_error;
    // Energy equal to the cost is enough.
    if (ps_.feature<EnergyManager>().Energys(E_g_energy_type::competition).energy() < MatchNeededEnergy())
        return cs_error::competition_energy_not_enough;
    return cs_error::ok;
}

// The currency is used for not_enough_resource alone. Checks that never return that code, such as
// CanGetSupply or CanMatchRival, pass money just to fill the parameter.
Verdict PlayerCompetition::verdictOf(cs_error check, E_g_res_type currency) const {
    if (check == cs_error::ok) return {};
    if (check == cs_error::not_enough_resource) return Refusal::lacking(currency);
    Refusal refusal(competitionWords, check);
    // The cool-down's text has a place for the remaining time, which is taken at the moment of the
    // refusal.
    if (check == cs_error::competition_register_cd) refusal.with({registerCDTimer_.remainStr()});
    return refusal;
}

void PlayerCompetition::LookupCompetitionList(uint32_t page,
                                              VerdictWith<std::vector<CompetitionBriefPtr>> callback) const {
    const auto size = static_cast<uint32_t>(globalOf(Var::competition_list_per_page_count));
    // The server is asked by entry, counted from 1, not by page: with 20 per page, page 3 starts
    // at 20 * 2 + 1 = 41. Page 0 is read as page 1, which also keeps the subtraction from wrapping
    // round.
    const uint32_t first = size * (std::max(page, 1u) - 1) + 1;
    request<cs_request_type::competition_get_list>(
        {.value1 = first, .value2 = size},
        [callback = std::move(callback)](const Verdict& verdict, const cs_competition_brief_list& list) {
            // The records are wrapped whatever the verdict, so the callback gets a list, possibly
            // an empty one, on a refusal too.
            std::vector<CompetitionBriefPtr> briefs;
            for (const cs_competition_brief& brief : list.briefs)
                briefs.push_back(std::make_shared<CompetitionBrief>(brief));
            callback(verdict, briefs);
        },
        competitionWords);
}

void PlayerCompetition::LookupCompetitionBrief(uint32_t guid, VerdictWith<CompetitionBriefPtr> callback) const {
    request<cs_request_type::competition_get_brief>(
        {.value = guid},
        [callback = std::move(callback)](const Verdict& verdict, const cs_competition_brief& brief) {
            // A null brief tells the caller that the lookup was refused; the default record is not
            // passed on as if it were a tournament.
            callback(verdict, verdict.done() ? std::make_shared<CompetitionBrief>(brief) : nullptr);
        },
        competitionWords);
}

void PlayerCompetition::CreateCompetition(uint16_t templateId, Answer callback) const {
    const g_competition* row = g_competition_k.find(templateId);
    // The fallback currency is never shown: without a row the check returns competition_not_over
    // or competition_cannot_create, not a lack of resources.
    const auto currency = row ? static_cast<E_g_res_type>(row->create_cost_type) : E_g_res_type::money;
    requestIf<cs_request_type::competition_create>(verdictOf(CanCreateCompetition(templateId), currency),
                                                   {.value = templateId}, std::move(callback), competitionWords);
}

void PlayerCompetition::RegisterCompetition(uint32_t guid, uint16_t templateId, Answer callback) const {
    // The template serves the local check alone; the server is told just the guid.
    requestIf<cs_request_type::competition_register>(verdictOf(CanRegister(templateId), E_g_res_type::diamond),
                                                     {.value = guid}, std::move(callback), competitionWords);
}

void PlayerCompetition::GetSupply(VerdictWith<cs_rewards> callback) const {
    requestIf<cs_request_type::competition_get_supply>(
        verdictOf(CanGetSupply(), E_g_res_type::money), {},
        [callback = std::move(callback)](const Verdict& verdict, const cs_rewards& rewards) {
            // The state outlives no session: the answer reaches the one that is there.
            if (verdict.done() && current().player_) current().player_->supply_state = 1;
            callback(verdict, rewards);
        },
        competitionWords);
}

void PlayerCompetition::GetAchievementReward(VerdictWith<cs_rewards> callback) const {
    requestIf<cs_request_type::competition_get_achievement>(
        verdictOf(CanGetAchievementReward(), E_g_res_type::money), {},
        [callback = std::move(callback)](const Verdict& verdict, const cs_rewards& rewards) {
            // The record may be gone or not yet initialised when the answer comes, hence the test.
            // Setting the mark here makes CanGetAchievementReward refuse a second claim without
            // waiting for a push.
            if (verdict.done() && current().player_) current().player_->achievement_reward_state = 1;
            callback(verdict, rewards);
        },
        competitionWords);
}

void PlayerCompetition::RequestMatchRival(Answer callback) const {
    requestIf<cs_request_type::competition_match>(
        verdictOf(CanMatchRival(), E_g_res_type::money), {},
        [callback = std::move(callback)](const Verdict& verdict, const cs_competition_match_result& result) {
            // A new match replaces the previous one; after a refusal the previous one stays
            // readable through MatchResult.
            if (verdict.done()) current().matchResult_.emplace(result);
            callback(verdict);
        },
        competitionWords);
}

// No local check precedes this request, so a refusal can come from the request itself alone.
void PlayerCompetition::RequestBattleStart(const cs_ba& battleArray, VerdictWith<cs_battle_field_info> answered) const {
    request<cs_request_type::competition_battle_start>(battleArray, std::move(answered), competitionWords);
}

void PlayerCompetition::RequestBattleResult(const cs_battle_result& result,
                                            VerdictWith<cs_competition_battle_result> callback) const {
    request<cs_request_type::competition_battle_result>(result, std::move(callback), competitionWords);
}

void PlayerCompetition::CancelRegister(VerdictWith<cs_rewards> callback) const {
    requestIf<cs_request_type::competition_cancel_register>(
        verdictOf(CanCancelRegister(), E_g_res_type::money), {},
        [callback = std::move(callback)](const Verdict& verdict, const cs_competition_cancel_result& result) {
            if (verdict.done()) {
                // The cool-down and the drop belong together: once the competition is gone,
                // CanRegister no longer stops at competition_not_over, and the new timer is what
                // holds the next sign-up back. Windows that took sharedCompetition keep the old
                // object.
                PlayerCompetition& state = current();
                state.registerCDTimer_ = ServerTimer(result.cd_timer.ts, result.cd_timer.dur);
                state.competitionState_.reset();
            }
            callback(verdict, result.rewards);
        },
        competitionWords);
}

void PlayerCompetition::RequestGetSurpriseBox(VerdictWith<cs_rewards> callback) const {
    request<cs_request_type::competition_get_surprise_box>({}, std::move(callback), competitionWords);
}

void PlayerCompetition::RequestRetreat(Answer callback) const {
    request<cs_request_type::competition_retreat>({}, std::move(callback), competitionWords);
}

// Replaces the record, the competition and the reports as a whole, so a repeated push does not
// double the reports. The cool-down and the last match are left as they are.
void PlayerCompetition::Init(const cs_competition_player& record) {
    player_ = record;
    competitionState_ = std::make_shared<Competition>(record.competition);
    reports_.clear();
    for (const cs_competition_report& report : record.reports)
        reports_.push_back(std::make_shared<CompetitionReport>(report));
}

void PlayerCompetition::HanleNewReport(const cs_competition_report& record) {
    auto report = std::make_shared<CompetitionReport>(record);
    // Stored before the event is raised, so a listener that reads Reports finds the new one at the
    // end.
    reports_.push_back(report);
    NewCompetitionReportEvent.raise(*report);
}

// The competition is told first and dropped afterwards, so code that runs inside
// CompetitionRegisterTimeout still finds it through CompetitionState. A push without a running
// competition does nothing.
void PlayerCompetition::HandleCompetitionTimeoutPush() {
    if (!competitionState_) return;
    competitionState_->CompetitionRegisterTimeout();
    competitionState_.reset();
}

void PlayerCompetition::HandleCompetitionEnd() {
    // The end may be pushed to a player who has no competition any more, for example after a
    // cancelled registration.
    if (!competitionState_) return;
    competitionState_->CompetitionEnd();
    competitionState_.reset();
}

}  // namespace legions
