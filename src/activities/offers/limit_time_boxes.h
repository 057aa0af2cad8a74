#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/time/server_timer.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/messages/payment.h"
#include "tables/rows_fwd.h"

namespace legions {

/// One box that the server offers the player for a time: its row, its record and, where it is sold for money, the
/// price row of this edition's channel.
class LimitTimeBox {
public:
    explicit LimitTimeBox(const cs_limit_time_box& record);

    /// Takes the record whole, its timer too.
    void update(const cs_limit_time_box& record);

    const ServerTimer& Timer() const { return endTimer_; }
    E_g_limit_time_box Id() const;
    uint8_t Stage() const;
    uint16_t Index() const;
    uint32_t ContinueTs() const;
    E_g_res_type ResType() const;
    const std::string& Desc() const;
    /// What the box is worth in `ResType`, shown as its cost before the discount; 0 without a price row.
    uint32_t Price() const;
    /// Empty without a price row.
    std::string CurrencySymbol() const;
    /// In hundredths with a price row; the row's own price without one.
    uint32_t DiscountPrice() const;
    bool Bought() const { return state_.is_buy; }
    /// Null when this channel sells no such box.
    const g_medicbox* priceRow() const { return r_; }
    /// Time is left and it has not been bought.
    bool isOffered() const { return !endTimer_.isTimeout() && !Bought(); }

    /// The drops that the box may hold, read afresh from the table at every call.
    std::vector<g_rewards_separateRandom> separateRandomInfo() const;

    /// Buys the box with a resource of the game.
    void requestBuyBox(VerdictWith<cs_rewards> answered) const;
    /// Buys the box for money: the server's order goes to the platform once `done` has heard of it. Nothing is sent,
    /// and `done` hears nothing, while the platform cannot take a payment or the box has no price here.
    void requestBuyMedicBox(VerdictWith<cs_ulong> answered) const;

private:
    cs_limit_time_box state_;
    ServerTimer endTimer_;
    const g_limit_time_box* gBox_;
    const g_medicbox* r_;
};

/// The limited-time boxes that the server has granted, one a kind; none is ever taken away before the next login.
class LimitTimeBoxes : public Owner {
public:
    static constexpr StatePlace place = readsNoState;

    LimitTimeBoxes(PlayerState& player, const cs_player_state& snapshot);

    /// Null when the server has granted no such box.
    std::shared_ptr<LimitTimeBox> find(E_g_limit_time_box id) const;
    /// The box of that kind while it is on offer; null otherwise.
    std::shared_ptr<LimitTimeBox> offered(E_g_limit_time_box id) const;

    /// Asks for the boxes again and takes the answer in place of all it held.
    void requestLimitTimeBoxState(Answer answered);

    void newLimitBox(const cs_limit_time_box& record);
    void updateLimitBox(const cs_limit_time_box& record);
    void medicBoxBuyFinish(const cs_rewards& rewards);

    Event<E_g_limit_time_box> EventNewLimitBox;
    Event<E_g_limit_time_box> eventLimitBoxUpdate;
    Event<const cs_rewards&> MedicBoxBuyFinishEvent;

private:
    void replaceAll(const std::vector<cs_limit_time_box>& records);

    std::map<E_g_limit_time_box, std::shared_ptr<LimitTimeBox>> limitTimeBox_;
};

}  // namespace legions
