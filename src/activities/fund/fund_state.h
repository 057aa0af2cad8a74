#pragma once

#include <cstdint>
#include <vector>

#include "player/identity/player_info.h"
#include "player/state/operation.h"
#include "player/state/player_state.h"
#include "protocol/codec/no_record.h"
#include "protocol/records_fwd.h"
#include "tables/rows_fwd.h"

namespace legions {

/// The growth fund: bought once in real diamonds, it pays a reward at each listed player level; and the welfare that
/// every player collects as the server's count of buyers grows.
class FundState : public Owner {
public:
    static constexpr StatePlace place = after<MineInfo>();

    FundState(PlayerState& player, const cs_player_state& snapshot);

    bool isBuy() const { return isBuy_; }
    uint32_t buyPlayerNum() const { return buyPlayerNum_; }
    const std::vector<uint8_t>& fundIds() const { return fundIds_; }
    const std::vector<uint8_t>& fundWelfareIds() const { return fundWelfareIds_; }

    bool isHaveFundRwd() const;
    bool isHaveWelfareRwd() const;
    /// What the fund pays over all levels, and what of it is still to be claimed.
    uint32_t canGetDiamondTotal() const;
    uint32_t canGetDiamond() const;
    bool canBuyFund() const;
    bool canGetFundRwd(uint8_t level) const;
    bool canGetWelfareRwd(const g_fund_welfare& row) const;
    bool isFundClaimed(uint8_t level) const;
    bool isWelfareClaimed(uint8_t id) const;

    /// Each callback hears whether the server took the request; a refused check sends nothing. The state itself
    /// changes only by the pushes that follow.
    void buyFund(Answer answered) const;
    void getFundRwd(Answer answered, uint8_t level) const;
    void getFundWelfareRwd(Answer answered, uint8_t id) const;

    void buyPlayerNumUpdate(const cs_uint32& count);
    void FundUpdate(const NoRecord&);
    void fundIdAdd(const cs_uint8& level);
    void fundWelfareAdd(const cs_uint8& id);

    Event<> eventFundBuyPlayerUpdate;
    Event<uint8_t> eventFundIdAdd;
    Event<uint8_t> eventFundWelfareIdAdd;
    Event<> eventFundUpdate;

    /// A level carries a fund reward when its type, id and count are all set.
    static bool hasFundReward(const g_player_level& row);

private:
    PlayerState& ps_;
    std::vector<uint8_t> fundIds_;
    std::vector<uint8_t> fundWelfareIds_;
    bool isBuy_ = false;
    uint32_t buyPlayerNum_ = 0;
};

}  // namespace legions
