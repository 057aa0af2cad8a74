/*
 * Keeps the stored cards by hero kind and sends the requests that move heroes into the book or out
 * of it. The snapshot fills the map, and card_update pushes then add, change or remove entries and
 * raise the matching events. Requests are checked first against the cards held and the heroes in
 * the roster. They change nothing here themselves: counts move only when a record arrives.
 */
#include "heroes/collections/card_book.h"

#include "base/log.h"
#include "engine/runtime/time.h"
#include "heroes/collections/hero_roster.h"
#include "player/state/operation.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

constexpr double NewCardTipsInterval = 3;

const PlayerFeature<CardBook> feature;

const FeaturePush<cs_s_push_type::card_update> handle_card_update(&CardBook::cardUpdate);

}  // namespace

CardState::CardState(PlayerState& player, const cs_card& record)
    : ps_(player), templateId_(record.template_id), count_(record.count) {}

// The count is stored before the event, so that listeners read the new one.
void CardState::update(const cs_card& record) {
    count_ = record.count;
    eventUpdate.raise(*this);
}

// A negative room has to be caught before the cast, which would turn -1 into 4294967295 and let
// any count pass. Five cards fit into a room of exactly 5.
CardState::CanGetOut CardState::canGetOut(uint32_t count) const {
    const int room = ps_.feature<HeroRoster>().remainCanGetHeroCnt();
    return room < 0 || static_cast<uint32_t>(room) < count ? CanGetOut::cardPackSpaceNotEnough : CanGetOut::ok;
}

void CardState::request_get_out(uint32_t count, Answer answered) const {
    // A dialog may stand open while the cards held change: none, or more than are held, is an ordinary refusal.
    const Verdict check = count == 0       ? Verdict(Refusal(cardBookWords, std::string("NumError")))
                          : count > count_ ? Verdict(Refusal(cardBookWords, std::string("cardNotEnough")))
                                           : Verdict::of(canGetOut(count), CanGetOut::ok, cardBookWords);
    requestIf<cs_request_type::card_get_out>(check, {templateId_, count}, std::move(answered), cardBookWords);
}

CardBook::CardBook(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_card& record : snapshot.cards) cards_[record.template_id] = std::make_shared<CardState>(ps_, record);
}

void CardBook::cardUpdate(const cs_card& record) {
    if (!cards_.contains(record.template_id)) {
        // The assignment is evaluated before the event is raised, so listeners already find the
        // card in the book.
        eventCardNew.raise(cards_[record.template_id] = std::make_shared<CardState>(ps_, record));
        return newCardTips();
    }
    // This copy of the shared pointer keeps the card alive after the erase below, for the
    // listeners of eventCardDelete.
    const Card card = cards_.at(record.template_id);
    // Only a hero new to the book is told: the words say a new hero has entered it.
    // A card gone from the book holds none: a dialog still showing it must not ask for what it held.
    card->update(record);
    if (record.count != 0) return;
    // Erased before the event, so that a listener who reads the book no longer meets the card.
    cards_.erase(record.template_id);
    eventCardDelete.raise(card);
}

// Limits how often the tip appears. A tip at 10 sets the next time to 13: a new card at 12 shows
// nothing and does not move that time, and one at 13 shows the tip again.
void CardBook::newCardTips() {
    if (Time::realNow() < nextTipAt_) return;
    nextTipAt_ = Time::realNow() + NewCardTipsInterval;
    UIDlgMgr::showMessage("UI_generals_CardBook_newcard");
}

// The first check that applies names the answer, so a normal hero who is both locked and protected
// is refused as locked. The guid must be in the roster, since at() throws for any other.
CardBook::CanPutIn CardBook::canPutIn(uint64_t heroGuid) const {
    using enum CanPutIn;
    const HeroPtr hero = ps_.feature<HeroRoster>().at(heroGuid);
    if (!hero->isNormal()) return ok;
    if (hero->isLock()) return locked;
    if (hero->isProtect()) return procted;
    if (hero->in_ba_allKind()) return in_ba;
    if (!hero->freeze_timeout()) return auction_freeze;
    return hero->is_initial() ? ok : not_initial;
}

// The search ends at the first hero who may go in; an empty roster gives none_available.
CardBook::CanPutInAllAvailable CardBook::canPutInallAvailable() const {
    const bool any = std::ranges::any_of(ps_.feature<HeroRoster>().heroStates(),
                                         [&](const auto& entry) { return canPutIn(entry.Key) == CanPutIn::ok; });
    return any ? CanPutInAllAvailable::ok : CanPutInAllAvailable::none_available;
}

void CardBook::request_put_in(uint64_t heroGuid, Answer answered) const {
    requestIf<cs_request_type::card_put_in>(Verdict::of(canPutIn(heroGuid), CanPutIn::ok, cardBookWords), {heroGuid},
                                            std::move(answered), cardBookWords);
}

// No guids are sent: the check only makes sure that at least one hero qualifies.
void CardBook::request_put_in_allAvailable(Answer answered) const {
    requestIf<cs_request_type::card_put_in_allAvailable>(
        Verdict::of(canPutInallAvailable(), CanPutInAllAvailable::ok, cardBookWords), {}, std::move(answered),
        cardBookWords);
}

}  // namespace legions
