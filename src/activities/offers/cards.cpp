// The month card's daily reward: its button in the town and the function that claims it; and what the town shows of
// both cards.
#include "player/functions/func_util.h"
#include "player/pay/pay_records.h"
#include "player/rewards/loots.h"
#include "player/rewards/rwd_util.h"
#include "player/state/player_feature.h"
#include "tables/rows.h"
#include "town/main_screen/top_buttons.h"
#include "town/town_hooks.h"
#include "ui/dialogs/while_waiting.h"

namespace legions {
namespace {

const PayCardState& cards() {
    return PlayerState::current().feature<PayRecords>().payCardState;
}

/// Tells the town of every change of the cards.
class CardNotices : public Owner {
public:
    static constexpr StatePlace place = after<PayRecords>();

    CardNotices(PlayerState& player, const cs_player_state&) {
        player.feature<PayRecords>().payCardState.eventUpdate.subscribe(this,
                                                                        [] { TownHooks::eventCardUpdate.raise(); });
    }
};
const PlayerFeature<CardNotices> notices;

const auto monthCard = TownHooks::isMonthCard.fill([] { return cards().isMonthCard(); });
const auto perpetualCard = TownHooks::isBuyPerpetualCard.fill([] { return cards().isBuyPerpetualCard; });

/// The reward is the month card's row's daily bundle; the server has given it by the time it answers.
void claimMonthCard() {
    PayCardState::payCardDailyRwd(whileWaiting([](const Verdict& verdict) {
                                      if (!allowed(verdict)) return;
                                      if (const g_pay_card* card = g_pay_card_k.find(PayCardState::kMonthCard))
                                          RwdUtil::LootRwds(RwdUtil::RwdId2CSRwds(card->daily_reward_id));
                                  }),
                                  PayCardState::kMonthCard);
}

const FunctionRoute route(E_g_function::get_month_card, claimMonthCard);

const TopButtonKind button(60, {.function = E_g_function::get_month_card,
                                .CheckShow = [](const PlayerState&) { return cards().canGetMonthCardRew(); }});

}  // namespace
}  // namespace legions
