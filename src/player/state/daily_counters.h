/*
 * Gives out the player's daily counters from two server records, each with its own timer. The
 * counter getters read through appointed() or calendar(), which check the timer on each call, so
 * no reset has to run when a day ends. The Update methods swap in a whole record and its timer,
 * first from the constructor and later from pushes. Only the appointed record announces its
 * changes.
 */
#pragma once

#include "core/time/server_timer.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity.h"

namespace legions {

/// What the player has done today. The server counts and pushes whole records; once a record's day has ended, all its
/// counters read 0 until the next push.
class DailyCounters {
public:
    // The constructor takes all it needs from the snapshot and leaves the player unused, so it
    // depends on no other feature being built.
    static constexpr StatePlace place = readsNoState;
    DailyCounters(PlayerState& player, const cs_player_state& snapshot);

    // Replaces and does not add: if 2 was stored and the record says 3, the counter reads 3, not
    // 5.
    void UpdateDailyAppointed(const cs_daily_appointed& record);
    // No event follows, so a view that shows these counters has to read them again by itself.
    void UpdateDailyCalendar(const cs_daily_calendar& record);
    // Also raised once during construction, before an outside listener can have subscribed; a new
    // listener should therefore read the current values itself.
    Event<> EventUpdateDailyAppointed;

    // The timer of the last record received, handed out whether or not it has run out.
    const ServerTimer& DailyTimerAppointed() const { return dailyTimerAppointed_; }
    const ServerTimer& DailyTimerCalendar() const { return dailyTimerCalendar_; }

    /// Today's counters whose day ends at the appointed hour.
    const cs_daily_appointed& appointed() const;

    /// Those whose day ends at midnight.
    const cs_daily_calendar& calendar() const;

    // Like the getters below, it checks the timer at the moment of the call: a stored 3 reads as 3
    // until the timeout and as 0 afterwards.
    uint8_t recruitRefreshTimesDaily() const { return appointed().refresh_recruit_shop_times; }
    uint8_t rankWorshipTimes() const { return appointed().rank_worship_times; }
    uint8_t cardSetPermanentUsedFreeTimes() const { return appointed().card_set_permanent_used_free_times; }
    uint8_t trialHeroTimes() const { return appointed().trial_hero_times; }
    uint8_t trialMoneyTimes() const { return appointed().trial_money_times; }
    uint8_t trialExpTimes() const { return appointed().trial_exp_times; }
    uint8_t climbSweepTimes() const { return appointed().climb_sweep_times; }
    uint8_t buyClimbSweepTimes() const { return appointed().buy_climb_sweep_times; }
    uint8_t salaryTimes() const { return appointed().salary_times; }
    uint8_t pveEnergyBuyTimes() const { return appointed().pve_energy_buy_times; }
    uint8_t pvpEnergyBuyTimes() const { return appointed().pvp_energy_buy_times; }
    uint8_t jueZhanBuyTimes() const { return appointed().jueZhan_buy_times; }
    uint8_t refreshJueZhanShopTimes() const { return appointed().jueZhan_shop_refersh_times; }
    uint8_t ridingLevelupTimes() const { return appointed().riding_levelup_times; }
    uint8_t AllianceDailyDonateTimes() const { return appointed().alliance_donate_times; }
    uint8_t AllianceDailyShopRefTiems() const { return appointed().alliance_shop_ref_times; }
    uint8_t AllianceDailyWishingTimes() const { return appointed().alliance_wishing_times; }
    uint8_t AllianceDailyWishDonateTimes() const { return appointed().alliance_wish_donate_times; }
    uint32_t AllianceDailyRedPacketNum() const { return appointed().alliance_red_packet_num; }
    uint8_t AllianceDailyBossTimes() const { return appointed().alliance_boss_times; }
    uint8_t AllianceDailyTaskTimes() const { return appointed().alliance_task_times; }
    uint32_t AllianceCurDayActive() const { return appointed().alliance_active; }
    uint8_t ActivityCardSetHalfTimes() const { return appointed().activity_card_set_half_times; }
    uint8_t ExploreBuyTime() const { return appointed().explore_buy_time; }
    uint8_t ExploreTime() const { return appointed().explore_time; }
    uint8_t competitionEnergyBuyTimes() const { return appointed().competition_energy_buy_times; }
    uint8_t CompetitionBuyTimes() const { return appointed().competition_energy_buy_times; }
    uint8_t HegemonyEnergyBuyTimes() const { return appointed().hegemony_energy_buy_times; }
    uint8_t HegemonyWageTimes() const { return appointed().hegemony_wage_times; }
    uint8_t IsAlreadySuperGm() const { return appointed().is_already_super_gm; }
    uint8_t IsAlreadyUnlimitedPrivileges() const { return appointed().is_already_unlimited_privileges; }

    // The sense is turned round: a stored 0 gives true and a stored 1 gives false. A blank record
    // after the day's end therefore makes it true again without a push.
    bool month_card_refresh() const { return calendar().month_card_refresh == 0; }
    bool perpetual_card_refresh() const { return calendar().perpetual_card_refresh == 0; }
    // Passed on as stored, without the comparison with 0 made by the two card getters above.
    uint8_t login_bonus_rwd() const { return calendar().login_bonus_rwd; }
    uint8_t EnergyActiviteState() const { return calendar().energy_state; }
    uint8_t AllianceDailySignTimes() const { return calendar().alliance_sign_times; }
    uint8_t PVPRewardDaily() const { return calendar().pvp_reward; }
    uint8_t AllianceMazeTime() const { return calendar().alliance_maze_times; }
    uint8_t AllianceMazeBuyTime() const { return calendar().alliance_maze_buy_times; }
    uint8_t NewTurnplateTimes() const { return calendar().new_turnplate_times; }

private:
    // May hold the counts of a day that has ended. Read it through appointed(), as a direct read
    // would skip the timer check.
    cs_daily_appointed dailyAppointed_;
    cs_daily_calendar dailyCalendar_;
    // Belongs to dailyAppointed_ and must change along with it, or old counts would be judged by
    // the wrong day.
    ServerTimer dailyTimerAppointed_;
    ServerTimer dailyTimerCalendar_;
};

}  // namespace legions
