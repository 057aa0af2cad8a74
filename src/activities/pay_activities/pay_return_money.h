#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/time/server_timer.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"
#include "tables/rows_fwd.h"

namespace legions {

class PayReturnMoneyState;

/// A gift that pays back: bought for money or, when free, taken after enough time online; so many days later, at
/// 05:00, its return reward can be claimed.
class PayReturnMoneyGift : public std::enable_shared_from_this<PayReturnMoneyGift> {
public:
    PayReturnMoneyGift(const g_pay_return_money_gift& row, const PayReturnMoneyState& state);

    const g_pay_return_money_gift& gData() const { return *row_; }
    uint8_t Id() const;
    bool IsFreeGift() const;
    /// Bought, or taken when free.
    bool IsBuy() const { return record_.has_value(); }
    bool IsGet() const { return record_ && record_->is_get; }
    bool IsBuyGift() const { return !IsBuy() && !IsFreeGift(); }

    /// The seconds online that a free gift still waits for.
    uint32_t GetGiftClaimCountdown() const;
    bool IsGetFreeGift() const { return GetGiftClaimCountdown() == 0; }
    /// The seconds to the return reward: its days in full before the gift is taken.
    uint32_t GetReturnRewardClaimCountdown() const;
    bool isCanGetReturnRwds() const { return IsBuy() && !IsGet() && GetReturnRewardClaimCountdown() == 0; }
    /// Anything to take or claim now.
    bool isClaimable() const;
    /// The online time that a free gift needs, as "01:01:40", "12:30" or "00:45".
    std::string GetOnLineTimer() const;

    /// The order goes to the platform once `done` has heard of it.
    void Buy(Answer answered) const;
    void GetFreeGift(VerdictWith<cs_rewards> answered) const;
    /// Claimed once the server grants it, before `answered` hears of it.
    void GetReturnReward(VerdictWith<cs_rewards> answered);

    void InitState(const cs_pay_return_money_gift& record);

private:
    const g_pay_return_money_gift* row_;
    const PayReturnMoneyState& state_;
    std::optional<cs_pay_return_money_gift> record_;
};

/// The gifts that pay back, those of this channel.
class PayReturnMoneyState : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    PayReturnMoneyState(PlayerState& player, const cs_player_state& snapshot);

    const std::map<uint8_t, std::shared_ptr<PayReturnMoneyGift>>& GiftList() const { return gifts_; }
    /// Some gift's return reward is still to claim.
    bool isAllGet() const;
    bool anyClaimable() const;

    uint32_t now() const { return player_.curServerTS(); }
    uint32_t midnightOf(uint32_t stamp) const { return player_.TimestampZero(stamp); }
    /// The player's time online, before this login and since.
    uint32_t onlineSeconds() const;

    void UpdateState(const cs_pay_return_money_gift& record);
    Event<> EventUpdate;

private:
    PlayerState& player_;
    uint32_t totalOnlineDur_ = 0;
    uint32_t loginTs_ = 0;
    std::map<uint8_t, std::shared_ptr<PayReturnMoneyGift>> gifts_;
};

}  // namespace legions
