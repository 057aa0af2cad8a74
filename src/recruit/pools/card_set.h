#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/containers/ordered_map.h"
#include "goods/shops/mall_state.h"
#include "heroes/heroes_fwd.h"
#include "player/activities/activity_state.h"
#include "player/state/daily_counters.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "tables/rows_fwd.h"

namespace legions {

class ActivityState;

/// One pool that heroes are drawn from: its prices, its free draws, what it holds and, for the activity pool, its
/// rotation. The server decides what a draw yields.
class CardSet {
public:
    LEGIONS_MEMBER_ENUM(E_CanDraw, int, OK, NotEnoughRes, NotOpen);
    static constexpr uint8_t DrawMoreCnt = 10;

    CardSet(PlayerState& player, const g_card_set& row);

    E_g_card_set Type() const;
    bool isDiamondReal() const;
    bool IsStart() const;
    uint8_t FreeTimes() const;
    uint8_t freeTimesDailyMax() const;
    const g_card_set& Stat() const { return stat_; }
    const std::string& Name() const;
    const std::string& Icon() const;
    E_g_res_type NeedResType_Once() const;
    uint32_t NeedResValue_Once() const;
    E_g_res_type NeedResType_Zehnmal() const;
    /// The ten-draw price, which the half-price period lowers.
    uint32_t NeedResValue_Zehnmal() const;

    // The rotation of the activity pool.

    uint16_t system_id() const;
    /// Null outside a run, and for a set without rows.
    const g_activity_card_set_system* CurrentCardSetData() const;
    const std::vector<const g_activity_card_set_system*>& current_card_set_list() const;
    std::string GetShowUrl() const;
    std::string Desc() const;

    // What it holds, as the tables list it.

    const std::vector<HeroPtr>& heroStatL() const;
    const std::vector<uint32_t>& heroPieceL() const;
    std::vector<const g_rewards_groupedRandom*> rewardsGroups() const;
    static std::vector<const g_rewards_groupedRandom_items*> getRewardsGroupItems(const g_rewards_groupedRandom& group);
    const std::vector<uint16_t>& LimitList() const;
    uint16_t temporaryId() const { return temporaryId_; }
    void temporaryId(uint16_t id) { temporaryId_ = id; }

    static uint8_t drawCoinMallId();
    static uint8_t pieceCoinMallId();
    static uint32_t drawCoinOneNeedDiamondReal();
    uint8_t ActivityHalfTimesRemain() const;

    E_CanDraw CanDraw(bool isMore, bool useSecondRes) const;
    /// Sends without a check: windows ask `CanDraw` first, and offer to pay otherwise for what the player lacks.
    void Draw(VerdictWith<cs_rewards> answered, bool isMore, bool useSecondRes) const;
    /// Whether so many coins can be bought of those goods of the mall, or why not.
    static Verdict mayBuyDrawCoin(const MallItem& goods, uint32_t num);
    /// Buys draw coins, or piece coins, from the mall; a refused check answers at once.
    void BuyDrawCoin(uint32_t num, VerdictWith<cs_rewards> answered, bool isPieceCoin) const;

private:
    /// The reward system whose groups the pool lists now.
    uint16_t rewardSystem() const;
    bool activityRunning() const;

    PlayerState& ps_;
    const g_card_set& stat_;
    std::shared_ptr<ActivityState> activityState_;
    mutable std::vector<const g_activity_card_set_system*> current_card_set_list_;
    mutable std::optional<std::vector<HeroPtr>> heroStatL_;
    mutable std::optional<uint16_t> heroPieceSystem_;
    mutable std::vector<uint32_t> heroPieceL_;
    mutable std::vector<uint16_t> limit_;
    mutable uint16_t temporaryId_ = 0;
};

/// The player's pools, with the count that leads to the next guaranteed hero of the ten-draws.
class CardSetState {
public:
    static constexpr StatePlace place = after<Activities, DailyCounters, MallState>();
    CardSetState(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<E_g_card_set, std::shared_ptr<CardSet>>& cardSetDict() const { return cardSetDict_; }
    CardSet& at(E_g_card_set type) const { return *cardSetDict_.at(type); }

    uint8_t Ten_guarante() const { return tenGuarante_; }
    void Ten_guarante(uint8_t value);
    Event<> eventTenGuaranteChanged;

private:
    OrderedMap<E_g_card_set, std::shared_ptr<CardSet>> cardSetDict_;
    uint8_t tenGuarante_ = 0;
};

}  // namespace legions
