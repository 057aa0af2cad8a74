#pragma once

#include <map>
#include <memory>

#include "core/time/server_timer.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/hero_growth.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The paid gift of one hero, offered for a time after the player first gets that hero.
class HeroRMBGiftRewrds {
public:
    LEGIONS_MEMBER_ENUM(E_CanBuy, int, ok, soldOut, ended, cannotPay);

    /// Null when this channel has no gift for the record's hero.
    static std::shared_ptr<HeroRMBGiftRewrds> of(const cs_hero_rmb_gift& record);
    HeroRMBGiftRewrds(const cs_hero_rmb_gift& record, const g_hero_rmb_gift& row);

    const g_hero_rmb_gift& Row() const { return *row_; }
    uint32_t HeroId() const;
    cs_rewards Rewards() const;
    const ServerTimer& EndTimer() const { return endTimer_; }
    uint8_t AlreadyBuyNumber() const { return buyNumber_; }
    uint8_t MaxBuyNumber() const;
    bool IsCanBuy() const { return buyNumber_ < MaxBuyNumber() && !endTimer_.isTimeout(); }
    E_CanBuy CanBuy() const;
    /// Sends nothing, and `done` hears nothing, while it cannot be bought or paid for; the order then goes to the
    /// platform once `done` has heard of it.
    void RequestBuy(Answer answered) const;

    void Update(const cs_hero_rmb_gift& record);
    Event<> RewardUpdateEvent;

private:
    const g_hero_rmb_gift* row_;
    uint8_t buyNumber_ = 0;
    ServerTimer endTimer_;
};

/// The heroes' paid gifts that the server has offered the player, by hero.
class HeroRMBGifts : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    HeroRMBGifts(PlayerState& player, const cs_player_state& snapshot);

    /// The gifts that can be bought now, by hero.
    std::map<uint32_t, std::shared_ptr<HeroRMBGiftRewrds>> HeroRMBGiftList() const;
    /// Null unless that hero's gift can be bought now.
    std::shared_ptr<HeroRMBGiftRewrds> buyable(uint32_t heroId) const;

    void newHeroRMBGift(const cs_hero_rmb_gift& record);
    void updateHeroRMBGift(const cs_hero_rmb_gift& record);
    Event<std::shared_ptr<HeroRMBGiftRewrds>> newHeroRMBGiftEvent;

private:
    std::map<uint32_t, std::shared_ptr<HeroRMBGiftRewrds>> gifts_;
};

}  // namespace legions
