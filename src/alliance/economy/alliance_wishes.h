#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "alliance/state/alliance_state.h"
#include "base/events/event.h"
#include "player/identity/player_info.h"
#include "player/state/outcome.h"

namespace legions {

/// A member's wish for a hero piece, which one other member may fill from his own bag for alliance coins.
class AllianceWishing final {
public:
    AllianceWishing(PlayerState& player, const cs_alliance_wishing& record);

    uint32_t guid() const { return state_.guid; }
    uint16_t itemId() const { return state_.item_id; }
    const PlayerInfo& playerId() const { return playerId_; }
    const ServerTimer& timer() const { return timer_; }
    const std::vector<uint32_t>& donatePlayers() const { return donatePlayers_; }
    uint32_t donateTimes() const { return static_cast<uint32_t>(donatePlayers_.size()); }
    /// A wish is filled once.
    static constexpr uint32_t maxDonateTimes = 1;
    bool isMine() const;
    /// What the member who fills it earns, in alliance coins.
    static E_g_res_type alliance_wish_rwd_res_type() { return E_g_res_type::alliance_coin; }
    uint32_t alliance_wish_rwd_num() const;
    /// The funds that a filled wish of that rarity brings the alliance.
    static uint32_t funds(uint8_t rarity);

    bool CanCancel() const;
    /// Refused, answers at once and sends nothing.
    void Cancel(Answer answered) const;

    /// Takes only who has filled it: the item and the time are the wish's own.
    void Update(const cs_alliance_wishing& record);
    Event<const AllianceWishing&> eventUpdate;

private:
    PlayerState& ps_;
    cs_alliance_wishing state_;
    PlayerInfo playerId_;
    ServerTimer timer_;
    std::vector<uint32_t> donatePlayers_;
};

/// The alliance's wishes, a part of its state, in the order they came.
class AllianceWishes final {
public:
    using Wish = std::shared_ptr<AllianceWishing>;

    AllianceWishes(AllianceState& alliance, const cs_alliance& snapshot);

    const std::vector<Wish>& wishingList() const { return wishes_; }
    Wish findWishing(uint32_t guid) const;
    /// The player's own, or null.
    Wish mine() const;

    /// Whether the player may wish for that item now; for item 0, whether he may wish at all.
    bool CanWishing(uint16_t itemId) const;
    /// Refused, answers at once and sends nothing.
    void Wishing(uint16_t itemId, Answer answered) const;
    bool CanDonateWishing(uint32_t guid) const;
    void DonateWishing(uint32_t guid, Answer answered) const;

    // The pushes; an update or delete of a wish that is not here is passed over.
    void wishingAdd(const cs_alliance_wishing& record);
    void wishingUpdate(const cs_alliance_wishing& record);
    void wishingDelete(uint32_t guid);
    Event<Wish> eventWishingAdd;
    Event<Wish> eventWishingDelete;

private:
    AllianceState& alliance_;
    std::vector<Wish> wishes_;
};

}  // namespace legions
