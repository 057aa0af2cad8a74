#include "heroes/collections/card_book.h"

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

CardState::CardState(const cs_card& record) : templateId_(record.template_id), count_(record.count) {}

void CardState::update(const cs_card& record) {
    count_ = record.count;
    eventUpdate.raise(*this);
}

CardBook::CardBook(PlayerState& player, const cs_player_state& snapshot) : ps_(player) {
    for (const cs_card& record : snapshot.cards) cards_[record.template_id] = std::make_shared<CardState>(record);
}

void CardBook::cardUpdate(const cs_card& record) {
    if (!cards_.contains(record.template_id)) {
        eventCardNew.raise(cards_[record.template_id] = std::make_shared<CardState>(record));
        return newCardTips();
    }
    const Card card = cards_.at(record.template_id);
    if (record.count != 0) return card->update(record);
    cards_.erase(record.template_id);
    eventCardDelete.raise(card);
}

void CardBook::newCardTips() {
    if (Time::realNow() < nextTipAt_) return;
    nextTipAt_ = Time::realNow() + NewCardTipsInterval;
    UIDlgMgr::showMessage("UI_generals_CardBook_newcard");
}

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

CardBook::CanPutInAllAvailable CardBook::canPutInallAvailable() const {
    const bool any = std::ranges::any_of(ps_.feature<HeroRoster>().heroStates(),
                                         [&](const auto& entry) { return canPutIn(entry.Key) == CanPutIn::ok; });
    return any ? CanPutInAllAvailable::ok : CanPutInAllAvailable::none_available;
}

void CardBook::request_put_in(uint64_t heroGuid, Outcome done) {
    request<cs_request_type::card_put_in>({heroGuid}, std::move(done));
}

void CardBook::request_put_in_allAvailable(Outcome done) {
    request<cs_request_type::card_put_in_allAvailable>({}, std::move(done));
}

}  // namespace legions
