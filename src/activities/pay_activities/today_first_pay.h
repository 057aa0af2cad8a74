#pragma once

#include <memory>
#include <vector>

#include "activities/pay_activities/activity_run.h"
#include "base/containers/ordered_map.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/activity_totals.h"
#include "protocol/messages/rewards.h"

namespace legions {

class TodayFirstPay;

/// The server's record of a today-first-pay activity, the same for both kinds.
struct FirstPayDays {
    uint32_t create_ts = 0;
    uint16_t accumulate_number = 0;
    uint32_t get_ts = 0;
    uint32_t pay_ts = 0;
    /// Before it the finished cycle shows as reached and claimed.
    uint32_t rewards_update_ts = 0;
};

/// A tier of so many days with a first payment.
class TodayFirstPayReward {
public:
    TodayFirstPayReward(const TodayFirstPay& activity, uint32_t id, uint16_t needDay, uint32_t rewardsId)
        : activity_(activity), id_(id), needDay_(needDay), rewardsId_(rewardsId) {}

    uint32_t Id() const { return id_; }
    uint16_t NeedDay() const { return needDay_; }
    uint32_t RewardsId() const { return rewardsId_; }
    cs_rewards Rwds() const;

    bool AlreadyGet() const;
    bool CanGet() const;
    /// Answers `activity_today_first_pay_enough` or `activity_today_first_pay_already_get` at once, sending nothing.
    void RequestGetReward(VerdictWith<cs_rewards> answered) const;

    void Update(bool isGet);
    Event<> EventUpdate;

private:
    const TodayFirstPay& activity_;
    uint32_t id_;
    uint16_t needDay_;
    uint32_t rewardsId_;
    bool isGet_ = false;
};

/// A reward for each day's first payment, claimed that day, and tiers of the days counted. The two kinds differ in
/// their records, their rows and their request; the rest is here.
class TodayFirstPay : public Owner {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetToday, int, ok, notPaidToday, claimedToday);
    using Rewards = OrderedMap<uint32_t, std::shared_ptr<TodayFirstPayReward>>;

    E_g_activity_type Type() const { return run_.type(); }
    const ActivityRun& Run() const { return run_; }
    const std::optional<ServerTimer>& EndTimer() const { return run_.endTimer(); }
    const Rewards& RewardsList() const { return rewards_; }

    bool IsValid() const { return run_.isStart() && run_.inRun(days_.create_ts); }
    uint32_t GetTS() const { return IsValid() ? days_.get_ts : 0; }
    uint32_t PayTS() const { return IsValid() ? days_.pay_ts : 0; }
    uint32_t RewardsUpdateTS() const { return IsValid() ? days_.rewards_update_ts : 0; }
    /// Paid today, and not claimed since.
    bool IsCanGetTodayReward() const;
    E_CanGetToday CanGetToday() const;
    /// Today's reward was claimed today.
    bool IsGot() const;
    uint16_t AccumulateNumber() const;
    uint16_t MaxNeedDay() const;
    /// Some tier or today's reward can be claimed.
    bool AnyCanGet() const;

    /// Today's reward, read afresh: a new run's set may give another.
    virtual uint32_t RewardsId() const = 0;
    cs_rewards Rwds() const;
    void RequestGetTodayReweard(VerdictWith<cs_rewards> answered) const;

    uint32_t now() const { return player_.curServerTS(); }
    uint32_t zeroTS() const { return player_.zeroTS(); }
    virtual void sendClaim(uint16_t kind, uint16_t needDay, VerdictWith<cs_rewards> answered) const = 0;

    /// The record changed: every tier refreshes.
    Event<> EventUpdate;
    /// The tiers were made anew: a page rebuilds its cells.
    Event<> EventUpdateReward;

protected:
    struct Row {
        uint32_t id;
        uint16_t needDay;
        uint32_t rewardsId;
    };

    TodayFirstPay(PlayerState& player, E_g_activity_type type);

    void applyDays(const FirstPayDays& days);
    void applyTier(uint32_t id, bool isGet);
    void rebuild(const std::vector<Row>& rows);

private:
    PlayerState& player_;
    ActivityRun run_;
    FirstPayDays days_;
    Rewards rewards_;
};

/// The first kind: every row of its table, today's reward from a global value.
class ActivityTodayFirstPay final : public TodayFirstPay {
public:
    static constexpr StatePlace place = after<Activities>();

    ActivityTodayFirstPay(PlayerState& player, const cs_player_state& snapshot);

    uint32_t RewardsId() const override;
    void sendClaim(uint16_t kind, uint16_t needDay, VerdictWith<cs_rewards> answered) const override;

    void ActivityUpdate(const cs_activity_today_first_pay& record);
    void RewardUpdate(const cs_activity_today_first_pay_rewrds& record);
    void NewRewardList(const cs_activity_today_first_pay_rewrds_list& list);
};

/// The newer kind: the rows and today's reward of the run's set, made anew when a run begins or its set changes.
class ActivityNewTodayFirstPay final : public TodayFirstPay {
public:
    static constexpr StatePlace place = after<Activities>();

    ActivityNewTodayFirstPay(PlayerState& player, const cs_player_state& snapshot);

    uint32_t RewardsId() const override;
    void sendClaim(uint16_t kind, uint16_t needDay, VerdictWith<cs_rewards> answered) const override;

    void ActivityUpdate(const cs_activity_new_today_first_pay& record);
    void RewardUpdate(const cs_activity_new_today_first_pay_rewrds& record);
    void NewRewardList(const cs_activity_new_today_first_pay_rewrds_list& list);

private:
    std::vector<Row> rowsOfTheSet() const;
    /// A fresh run starts over with no record until the server's next update.
    void resetActivity(E_g_activity_type type);
    /// A run scheduled after the login, or of another set, brings its own tiers.
    void runBegan(E_g_activity_type type);

    uint32_t builtSet_ = 0;
    bool built_ = false;
};

}  // namespace legions
