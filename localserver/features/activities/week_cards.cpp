// Week cards: bought in money while their activity runs, each pays a reward once a day until it ends.
#include <algorithm>

#include "localserver/features/activities/activities.h"
#include "localserver/features/player/payments.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

constexpr uint32_t kDay = 86400;

bool over(const Player& player, const cs_timer& timer) {
    return player.now() >= timer.ts + timer.dur;
}

cs_activity_week_card* heldCard(Player& player, uint16_t id) {
    auto& cards = player.state.week_card.iteml;
    const auto card = std::ranges::find(cards, id, &cs_activity_week_card::id);
    return card == cards.end() ? nullptr : &*card;
}

/// The start of the run whose purchases the history tells; 0 before the first is known.
struct HistoryRun {
    uint32_t start = 0;
};

/// The history tells what was bought in the run under way, as the client's does, which it clears at a new run.
void keepToTheRun(Player& player) {
    const cs_activity* run = runOf(player.world(), E_g_activity_type::activity_week_card);
    const uint32_t start = run ? run->start_timer.ts : 0;
    uint32_t& told = player.data<HistoryRun>().start;
    if (told != 0 && told != start) player.state.week_card.buy_history_list.clear();
    told = start;
}

/// The card runs from the payment on, its first reward at once.
cs_rewards deliverCard(Player& player, const g_activity_pay_week_card& row) {
    keepToTheRun(player);
    cs_activity_week_card* card = heldCard(player, row.id);
    if (!card) card = &player.state.week_card.iteml.emplace_back();
    *card = {.end_timer = player.timer(row.days * kDay), .reward_timer = player.timer(0), .id = row.id};
    player.state.week_card.buy_history_list.push_back(row.id);
    player.push<Push::update_week_card>(*card);
    player.push<Push::update_week_card_history>({row.id});
    return {};
}

/// Once a run: a card of the run's set, not bought in this run; one bought in an earlier run may be bought again.
bool cardFits(const Player& player, const g_activity_pay_week_card& row) {
    const cs_activity* run = runOf(player.world(), E_g_activity_type::activity_week_card);
    if (run == nullptr || row.set_id != run->set_id) return false;
    const auto& cards = player.state.week_card.iteml;
    const auto held = std::ranges::find(cards, row.id, &cs_activity_week_card::id);
    return held == cards.end() || held->end_timer.ts < run->start_timer.ts;
}

cs_ulong orderCard(Player& player, const cs_uint16& id) {
    const g_activity_pay_week_card* row = g_activity_pay_week_card_k.find(id.value);
    require(row != nullptr && cardFits(player, *row));
    return {openOrder(player, {.type = cs_pay_type::week_card,
                               .id = static_cast<uint8_t>(row->id),
                               .price = row->currency,
                               .deliver = [row](Player& buyer) { return deliverCard(buyer, *row); },
                               .fits = [row](const Player& buyer) { return cardFits(buyer, *row); }})};
}

/// A claim waits a day for the next.
cs_rewards claimCard(Player& player, const cs_uint16& id) {
    cs_activity_week_card* card = heldCard(player, id.value);
    require(card != nullptr && over(player, card->reward_timer) && !over(player, card->end_timer));
    card->reward_timer = player.timer(kDay);
    ++card->get_times;
    player.push<Push::update_week_card>(*card);
    return grantRewardSet(player, g_activity_pay_week_card_k.at(id.value).daily_reward_id);
}

const Feature weekCards("week cards", [](Feature& feature) {
    feature.beforeLogin(keepToTheRun);
    feature.serve<Request::buy_week_card>(orderCard);
    feature.serve<Request::get_week_card_reward>(claimCard);
});

}  // namespace
}  // namespace legions::localserver
