/*
 * Keeps the server's record of the monthly sign-in and sends the daily claim. The record starts
 * from the player snapshot and is replaced by each push, after which listeners receive the new
 * count and month. Whether today is taken is not part of it: that comes from the daily counters.
 */
#include "activities/events/login_bonus/login_bonus_state.h"

#include "player/state/daily_counters.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/snapshot.h"

namespace legions {
namespace {

constexpr RefusalWords loginBonusWords{"ui_failTips_loginBonus_"};

const PlayerFeature<LoginBonusState> monthlySignIn;

const FeaturePush<cs_s_push_type::login_bonus_update> handle_update(&LoginBonusState::loginBonusCntUpdate);

}  // namespace

LoginBonusState::LoginBonusState(PlayerState& player, const cs_player_state& snapshot)
    : ps_(player),
      count_(snapshot.login_bonus.count),
      month_(snapshot.login_bonus.month),
      monthEndTimer_(snapshot.login_bonus.month_end_timer) {}

bool LoginBonusState::login_bonus_rwd() const {
    return ps_.daily().login_bonus_rwd() != 0;
}

// Gives the whole month's length, not what is left of it, and reads only the month and year.
// February 2024 gives 29 * 86400 = 2505600, while 1900 divides by 100 but not by 400 and gets 28
// days.
uint32_t LoginBonusState::getCurMonthEndDurTs(const DateTime& date) {
    constexpr uint32_t kDay = 86400;
    switch (date.month) {
        case 2: {
            const bool leap = (date.year % 4 == 0 && date.year % 100 != 0) || date.year % 400 == 0;
            return (leap ? 29 : 28) * kDay;
        }
        case 4:
        case 6:
        case 9:
        case 11: return 30 * kDay;
        default: return 31 * kDay;
    }
}

void LoginBonusState::getLoginBonus(VerdictWith<cs_rewards> answered) {
    const Verdict check = login_bonus_rwd() ? Verdict(Refusal(loginBonusWords, std::string("signedToday"))) : Verdict();
    requestIf<cs_request_type::login_bonus_req>(check, {}, std::move(answered), loginBonusWords);
}

void LoginBonusState::loginBonusCntUpdate(const cs_login_bonus& record) {
    count_ = record.count;
    month_ = record.month;
    updateMonthEndTimer(record.month_end_timer);
    // Raised last, so a listener that reads the state back finds the new values.
    eventLoginBonusUpdate.raise(count_, month_);
}

}  // namespace legions
