#pragma once

#include "base/containers/keyed_lookup.h"
#include "base/containers/ordered_map.h"
#include "heroes/collections/hero_roster.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"

namespace legions {

/// The words of the card book's refusals.
inline constexpr RefusalWords cardBookWords{"UI_generals_requesterror_"};

/// The untouched heroes of one kind that lie in the card book, where they take no place in the bag.
class CardState {
public:
    LEGIONS_MEMBER_ENUM(CanGetOut, int, ok, cardPackSpaceNotEnough);

    CardState(PlayerState& player, const cs_card& record);

    uint16_t template_id() const { return templateId_; }
    uint32_t count() const { return count_; }

    void update(const cs_card& record);
    Event<CardState&> eventUpdate;

    /// Taken out, the cards become heroes, who need room in the roster.
    CanGetOut canGetOut(uint32_t count) const;
    /// More than are stored calls back with a failure and sends nothing.
    void request_get_out(uint32_t count, Answer answered) const;

private:
    PlayerState& ps_;
    uint16_t templateId_;
    uint32_t count_;
};

class CardBook {
public:
    static constexpr StatePlace place = after<HeroRoster>();
    LEGIONS_MEMBER_ENUM(CanPutIn, int, ok, locked, procted, in_ba, auction_freeze, not_initial);
    LEGIONS_MEMBER_ENUM(CanPutInAllAvailable, int, ok, none_available);
    using Card = std::shared_ptr<CardState>;

    CardBook(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<uint16_t, Card>& cardStates() const { return cards_; }
    /// Throws std::out_of_range, naming the book and the hero, when it holds no card of the hero.
    const Card& card(uint16_t heroId) const { return entryAt(cards_, heroId, "the card book", "card"); }

    void cardUpdate(const cs_card& record);
    Event<Card> eventCardNew;
    Event<Card> eventCardDelete;

    CanPutIn canPutIn(uint64_t heroGuid) const;
    CanPutInAllAvailable canPutInallAvailable() const;
    void request_put_in(uint64_t heroGuid, Answer answered) const;
    void request_put_in_allAvailable(Answer answered) const;

private:
    void newCardTips();

    PlayerState& ps_;
    OrderedMap<uint16_t, Card> cards_;
    double nextTipAt_ = 0;
};

}  // namespace legions
