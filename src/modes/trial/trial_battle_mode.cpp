// How a trial's difficulty is entered and started, and how its score is reported.
#include "base/log.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "battle/formation/launch/embattle_info.h"
#include "battle/formation/panels/embattle_tips.h"
#include "battle/results/battle_report.h"
#include "modes/trial/trial_launch.h"
#include "modes/trial/trial_state.h"
#include "player/state/operation.h"
#include "protocol/messages/battle_result.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Type = E_g_battle_type;

/// What the launch record carries for the mode.
struct TrialLaunch {
    // The share keeps the difficulty alive from launchTrial until start reads it back.
    std::shared_ptr<TrialData> trial;
};

const ModeData<TrialLaunch> trialData;

// Runs when the player begins the battle from the formation screen. It takes the difficulty out of
// the launch record and passes on the line-up as it stands then, not as launchTrial set it.
// Without a difficulty there is nothing to ask the server for, so the error is logged and the
// player gets a message.
void start(EmbattleInfo& info, bool) {
    const TrialLaunch* launch = trialData.in(info);
    if (launch && launch->trial) return launch->trial->start(info.battleArray(), info.beginning());
    logError("a trial's battle without its difficulty");
    EmbattleInfo::showMessageBox("ui_failTips_common_invalid_request");
}

// One request serves all three types of trial.
void send(const BattleField&, const cs_battle_result& result, BattleReport::Answered answered) {
    request<cs_request_type::battle_result_trial>(result, std::move(answered));
}

/// A trial is scored against its box, and ends neither in victory nor in defeat.
BattleReport report() {
    return {.send = send, .isScored = true, .hasPlainTitle = true};
}

// Each battle type is registered by itself, but all three share the same start and the same
// report.
const BattleMode hero(Type::trial_hero, {.start = start});
const BattleMode money(Type::trial_money, {.start = start});
const BattleMode exp(Type::trial_exp, {.start = start});
const BattleReportKind heroReport(Type::trial_hero, report());
const BattleReportKind moneyReport(Type::trial_money, report());
const BattleReportKind expReport(Type::trial_exp, report());

}  // namespace

E_g_battle_type trialBattleType(E_g_trial_type type) {
    switch (type) {
        case E_g_trial_type::money: return Type::trial_money;
        case E_g_trial_type::exp: return Type::trial_exp;
        case E_g_trial_type::hero: break;
    }
    // Hero and any value outside the enum end here.
    return Type::trial_hero;
}

void launchTrial(std::shared_ptr<TrialData> trial) {
    const g_battle& battle = g_battle_k.at(trial->trialInfo().battle_id);
    const auto info = std::make_shared<EmbattleInfo>();
    info->type = trialBattleType(E_g_trial_type(trial->trialInfo().type));
    info->battleId = battle.id;
    info->map = battle.map;
    info->offensive = BattleArrays::current().lineUp(cs_ba_type::offensive);
    info->remoteTipsInfo = UITools::embattleTips(battle.hero_legions_id);
    // The difficulty must be in the record before enter(), since start has no other way to find
    // it. It is moved here because the last read of the trial is above.
    trialData.put(*info, {std::move(trial)});
    info->enter();
}

}  // namespace legions
