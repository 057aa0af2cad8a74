// What the hero cards and the source trace ask of the player's pools.

#include <algorithm>

#include "heroes/card_hooks.h"
#include "heroes/model/hero_state.h"
#include "recruit/pools/card_set.h"

namespace legions {
namespace {

// The hooks below are filled at static initialisation, so the current player is looked up on each
// call instead of being captured.
const CardSet& pool(E_g_card_set type) {
    return PlayerState::current().feature<CardSetState>().at(type);
}

const auto hasHero = CardHooks::poolHasHero.fill([](E_g_card_set type, uint16_t heroId) {
    return std::ranges::any_of(pool(type).heroStatL(), [&](const HeroPtr& hero) { return hero->hero_id() == heroId; });
});

// The id is widened to match the list's 32-bit elements.
const auto hasPiece = CardHooks::poolHasPiece.fill([](E_g_card_set type, uint16_t pieceId) {
    return std::ranges::count(pool(type).heroPieceL(), uint32_t{pieceId}) > 0;
});

// `LimitList` is empty for any pool but a started activity pool, so the answer is then false.
const auto limited = CardHooks::isLimited.fill(
    [](E_g_card_set type, uint16_t heroId) { return std::ranges::count(pool(type).LimitList(), heroId) > 0; });

const auto activityDesc = CardHooks::activityPoolDesc.fill([] { return pool(E_g_card_set::activity).Desc(); });

}  // namespace
}  // namespace legions
