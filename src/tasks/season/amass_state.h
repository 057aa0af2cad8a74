#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "core/time/server_timer.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/routine.h"
#include "tables/rows.h"

namespace legions {

class AmassState;

/// One aim of a week: a task that the server counts, claimed once.
class AmassAim final {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetRewards, int, OK, Got, SeasonError, NotEnoughTimes, NeedAdvance, FuncNotOpen);

    AmassAim(const g_amass_aim& stat, PlayerState& player, const AmassState* building);

    uint32_t id() const { return stat_.id; }
    const g_amass_aim& stat() const { return stat_; }
    uint32_t RewardId() const { return stat_.rewards_id; }
    uint32_t NeedTimes() const { return stat_.need_times; }
    bool NeedAdvance() const { return stat_.need_advance == 1; }
    bool GotRewards() const { return got_rewards_; }
    uint32_t RealTimes() const { return value_; }
    /// Its own progress once it has some or once its week has begun; until then the best of its twins in the season.
    uint32_t Times() const;
    uint32_t OldValue() const { return oldValue_; }

    void UpdateGot(const cs_amass_aim& record, bool isInit);
    /// Marks the progress as shown.
    void ResetOldValue() { oldValue_ = Times(); }

    E_CanGetRewards CanGetRewards() const;
    void GetRewards(VerdictWith<cs_rewards> answered) const;

private:
    const g_amass_aim& stat_;
    PlayerState& ps_;
    /// The state while it is being built, when the player's does not exist yet.
    const AmassState* building_;
    uint32_t value_ = 0;
    bool got_rewards_ = false;
    uint32_t oldValue_ = 0;
    /// The aims of the season with the same task, this one among them.
    std::vector<uint32_t> amassl_;
};

/// One week: its aims, which open together, and the reward for claiming them all.
class AmassWeek final {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetRewards, int, OK, Got, SeasonError, NotEnoughAim, FuncNotOpen);

    AmassWeek(PlayerState& player, uint16_t seasonId, const g_amass_week& stat, const AmassState* building);

    uint8_t Week() const { return stat_.id; }
    uint16_t SeasonId() const { return seasonId_; }
    uint32_t RewardsId() const { return stat_.rewards_id; }
    const OrderedMap<uint32_t, std::shared_ptr<AmassAim>>& Aims() const { return aims_; }
    bool GotRewards() const { return got_rewards_; }
    int FinishedAimsCnt() const;
    int AllAimsCnt() const { return static_cast<int>(aims_.size()); }
    /// Runs out when the week opens.
    const ServerTimer& StartTimer() const { return startTimer_; }

    void Update() { got_rewards_ = true; }
    E_CanGetRewards CanGetRewards() const;
    void GetRewards(VerdictWith<cs_rewards> answered) const;

    Event<> EventUpdate;

private:
    PlayerState& ps_;
    uint16_t seasonId_;
    const g_amass_week& stat_;
    OrderedMap<uint32_t, std::shared_ptr<AmassAim>> aims_;
    bool got_rewards_ = false;
    ServerTimer startTimer_;
};

/// One level of a season, with its normal reward and the reward of the advance pass.
class AmassLevel final {
public:
    LEGIONS_MEMBER_ENUM(E_CanGetLevelRewards, int, OK, Got, SeasonError, NotEnoughLevel, NeedBuyAdvance, NoReward,
                        FuncNotOpen);

    AmassLevel(PlayerState& player, uint16_t seasonId, const g_amass_level& stat);

    uint16_t Level() const { return stat_.level; }
    uint32_t NeedExp() const { return stat_.need_exp; }
    uint32_t RewardsIdNormal() const { return stat_.normal_rewards_id; }
    uint32_t RewardsIdAdvance() const { return stat_.advance_rewards_id; }
    bool GotRewardsNormal() const { return gotRewardsNormal_; }
    bool GotRewardsAdvance() const { return gotRewardsAdvance_; }
    const cs_rewards& NormalRwd() const { return normalRwd_; }
    const cs_rewards& AdvanceRwd() const { return advanceRwd_; }

    void Update(bool isAdvance);
    E_CanGetLevelRewards CanGetLevelRewards(bool isAdvance) const;
    void GetLevelRewards(bool isAdvance, VerdictWith<cs_rewards> answered) const;

    Event<> EventUpdate;

private:
    PlayerState& ps_;
    uint16_t seasonId_;
    const g_amass_level& stat_;
    bool gotRewardsNormal_ = false;
    bool gotRewardsAdvance_ = false;
    cs_rewards normalRwd_, advanceRwd_;
};

/// One season of the tables: its levels, weeks, the player's level and experience in it, and what was bought.
class AmassSeason final {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuyAdvance, int, OK, Bought, SeasonError, NotEnoughRes, FuncNotOpen, NotFindAdvance);
    LEGIONS_MEMBER_ENUM(E_CanBuyAdvanceBox, int, OK, Bought, SeasonError, NotEnoughRes, AdvanceBefore, FuncNotOpen);
    LEGIONS_MEMBER_ENUM(E_CanExchangeItem, int, NotHaveLevel, NotHaveExp, ok);
    LEGIONS_MEMBER_ENUM(E_CanOneKeyRewards, int, NotHaveRewards, ok);

    AmassSeason(PlayerState& player, const g_amass_season& stat, const AmassState* building);

    uint16_t SeasonId() const { return stat_.id; }
    uint32_t StartTS() const { return stat_.start_ts; }
    uint32_t EndTS() const { return stat_.end_ts; }
    uint32_t HeroCountId() const { return stat_.count_hero; }
    E_g_res_type BuyAdvanceBoxNeedResType() const { return E_g_res_type{stat_.advance_box_need_res_type}; }
    uint32_t BuyAdvanceBoxNeedResValue() const { return stat_.advance_box_need_res_value; }
    uint32_t BuyAdvanceBoxRewardsId() const { return stat_.advance_box_rewards_id; }

    const OrderedMap<uint8_t, std::shared_ptr<AmassWeek>>& Weeks() const { return weeks_; }
    const OrderedMap<uint16_t, std::shared_ptr<AmassLevel>>& Levels() const { return levels_; }
    uint16_t Level() const { return level_; }
    uint32_t Exp() const { return exp_; }
    bool BoughtAdvance() const { return bought_advance_; }
    bool BoughtAdvanceBox() const { return bought_advance_box_; }
    const ServerTimer& EndTimer() const { return endTimer_; }

    /// The week open now, from 1.
    uint8_t Week() const;
    std::shared_ptr<AmassWeek> CurrentWeekInfo() const;
    uint32_t ExchangeItemNeedExp() const;
    uint16_t ExchangeItemNeedLevel() const;
    uint16_t CanExchangeItemCount() const;
    /// The price of the pass for the current season on this edition's channel; null when it has none.
    const g_amass_advance* AdvanceData() const;

    void UpdateInfo(const cs_amass_info& record);
    void UpdateWeek(const cs_amass_week& record);
    void UpdateLevel(const cs_amass_level& record);
    void UpdateAim(const cs_amass_aim& record, bool isInit);

    E_CanBuyAdvance CanBuyAdvance(bool IsUseVoucher) const;
    /// On success without vouchers the store is asked to collect the order; the pass comes by a push.
    void BuyAdvance(Answer answered, bool IsUseVoucher) const;
    E_CanBuyAdvanceBox CanBuyAdvanceBox() const;
    void BuyAdvanceBox(VerdictWith<cs_rewards> answered) const;
    E_CanExchangeItem canExchangeItem() const;
    void ExchangeItem(VerdictWith<cs_rewards> answered) const;
    E_CanOneKeyRewards canOneKeyRewards() const;
    void OneKeyRewards(VerdictWith<cs_rewards> answered) const;
    /// How many players have the season's hero; the count is 0 unless the verdict is done.
    void GetHeroCount(VerdictWith<uint32_t> answered) const;

    Event<> EventUpdate;
    Event<> EventCanGetAllStateChangeed;

private:
    PlayerState& ps_;
    const g_amass_season& stat_;
    OrderedMap<uint8_t, std::shared_ptr<AmassWeek>> weeks_;
    OrderedMap<uint16_t, std::shared_ptr<AmassLevel>> levels_;
    bool bought_advance_ = false;
    bool bought_advance_box_ = false;
    uint16_t level_ = 1;
    uint32_t exp_ = 0;
    ServerTimer endTimer_;
    mutable const g_amass_advance* advanceData_ = nullptr;
};

/// Every season of the tables, as the server reports the player's part in them. The current one follows the clock.
class AmassState final {
public:
    static constexpr StatePlace place = readsNoState;

    AmassState(PlayerState& player, const cs_player_state& snapshot);
    static AmassState& current() { return PlayerState::current().feature<AmassState>(); }

    /// 0 while no season runs.
    uint16_t SeasonId() const;
    std::shared_ptr<AmassSeason> CurrentSeason() const;
    bool NoSeason() const { return SeasonId() == 0; }
    bool SameSeason(uint32_t seasonId) const { return static_cast<uint16_t>(seasonId) == SeasonId(); }
    /// Null for one that the tables do not have.
    std::shared_ptr<AmassSeason> season(uint16_t id) const;

    void amassInfoUpdate(const cs_amass_info& record);
    void amassAimUpdate(const cs_amass_aim& record);
    void amassWeekAdd(const cs_amass_week& record);
    void amassLevelAdd(const cs_amass_level& record);

private:
    void init(const cs_amass& snapshot);
    std::shared_ptr<AmassSeason> seasonOfAim(uint32_t aimId) const;

    PlayerState& ps_;
    mutable OrderedMap<uint16_t, std::shared_ptr<AmassSeason>> seasons_;
};

/// The season's level rewards and exchange; what the season's button and its dot offer.
bool amassHasLevelRewards(const AmassSeason& season);

}  // namespace legions
