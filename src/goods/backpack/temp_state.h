#pragma once

#include "base/text/enum_names.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/shared.h"

namespace legions {

/// One unit that did not fit into the player's bags.
class TempItemState {
public:
    LEGIONS_MEMBER_ENUM(E_CanGet, int, OK, Full);

    TempItemState(PlayerState& player, const cs_temp_item& record) : ps_(player), temp_(record) {}

    uint64_t guid() const { return temp_.guid; }
    E_g_reward_type type() const { return E_g_reward_type{temp_.type}; }
    uint32_t id() const { return temp_.id; }
    cs_rewards rewards() const;

    E_CanGet canGet() const;
    /// The entry leaves the bag by a push.
    void get(Answer answered) const;

private:
    PlayerState& ps_;
    cs_temp_item temp_;
};

/// The temporary bag, in which the server parks what did not fit.
class TempState {
public:
    static constexpr StatePlace place = readsNoState;
    LEGIONS_MEMBER_ENUM(E_CanGetAll, int, OK, Full);
    using Entry = std::shared_ptr<TempItemState>;

    TempState(PlayerState& player, const cs_player_state& snapshot);

    /// In order of arrival.
    const std::vector<Entry>& temps() const { return temps_; }
    int CountCurrent() const { return static_cast<int>(temps_.size()); }
    static int CountMax();
    bool IsFull() const { return CountCurrent() >= CountMax(); }

    void add(const cs_temp_item& record);
    void remove(const cs_temp_item& record);
    Event<Entry> eventAdd;
    Event<Entry> eventDelete;
    /// After the `eventAdd` of the first entry.
    Event<> OnTempBackpackShow;

    /// `OK` when at least one entry fits.
    E_CanGetAll canGetAll() const;
    void getAll(Answer answered) const;

private:
    PlayerState& ps_;
    std::vector<Entry> temps_;
};

}  // namespace legions
