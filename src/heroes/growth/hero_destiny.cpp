// A hero's destiny and geniuses, and the special cards.
#include "heroes/growth/hero_destiny.h"

#include "heroes/collections/hero_roster.h"
#include "heroes/model/growth_rules.h"
#include "player/items/item_needs.h"
#include "player/state/operation.h"
#include "protocol/messages/hero_growth.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"

namespace legions {

// Base count from the global variable, plus an extra read from the row for the number of locked
// entries. With a base of 2 and an extra of 4 in the row for 3 locks, the result is 6. With
// nothing locked the table is not read at all, so it needs no row for 0.
uint8_t HeroDestiny::comprehendItemCount() const {
    const auto locked = std::ranges::count_if(hero_.destinyList(), &cs_hero_destiny::is_lock);
    const uint8_t extra = locked == 0 ? 0 : g_hero_destiny_consume_k.at(locked).lock_need_count;
    return static_cast<uint8_t>(globalCount(E_g_global_var::hero_destiny_use_item_count) + extra);
}

// Items are tried first, and diamonds may cover only the shortfall. If 5 items are needed, 3 are
// held and one costs 10 diamonds, the price is 2 times 10, or 20.
HeroDestiny::E_CanComprehend HeroDestiny::CanComprehend(bool useDiamondReal) const {
    const ItemNeed need(hero_.owner(), globalItemId(E_g_global_var::hero_destiny_use_item_id), comprehendItemCount());
    if (need.meet()) return E_CanComprehend::OK;
    // The subtraction relies on the early return above: here the count held is below the need, so
    // the difference cannot drop below zero.
    const uint32_t price =
        globalCount(E_g_global_var::hero_destiny_use_item_need_diamond_num) * (need.needCount - need.state->count());
    return hero_.owner().isEnoughResource(E_g_res_type::diamond, price, useDiamondReal)
               ? E_CanComprehend::OK
               : E_CanComprehend::NotEnoughItemOrResource;
}

void HeroDestiny::Comprehend(Answer answered) const {
    requestIf<cs_request_type::hero_comprehend>(Verdict::of(CanComprehend(true), E_CanComprehend::OK, destinyWords),
                                                {hero_.hero_guid()}, std::move(answered), destinyWords);
}

// Has the same precondition as Comprehend; only the request type differs.
void HeroDestiny::GhostComprehend(Answer answered) const {
    requestIf<cs_request_type::hero_ghost_comprehend>(
        Verdict::of(CanComprehend(true), E_CanComprehend::OK, destinyWords), {hero_.hero_guid()}, std::move(answered),
        destinyWords);
}

// Goes out through request, not requestIf, so no check is made here before it is sent.
void HeroDestiny::LockDestiny(Answer answered, uint8_t propId, bool isLock) const {
    request<cs_request_type::hero_destiny_lock>({hero_.hero_guid(), propId, isLock}, std::move(answered), destinyWords);
}

// Keeps the order of the hero's own genius list and includes those gained exactly at targetStage.
// The hero's present stage plays no part, so a later stage can be asked about in advance.
std::vector<const g_hero_genius_template*> HeroDestiny::heroHaveGenius(uint8_t targetStage) const {
    std::vector<const g_hero_genius_template*> gained;
    for (const HeroState::Genius& genius : hero_.HeroGenius()) {
        if (genius.HeroGenius->stage <= targetStage) gained.push_back(genius.GeniusStat);
    }
    return gained;
}

// Works on the current player's whole roster, not on one hero. It is enough that one hero row of
// the combine table finds needNum copies of its needId: with a need of 3, two copies of one hero
// and one of another do not pass.
bool HeroDestiny::CanCombineSpecialCard() {
    const auto heroes = PlayerState::current().feature<HeroRoster>().heroStates().Values();
    return std::ranges::any_of(g_combine_k.rowsOf(E_g_combine_type::hero), [&](const g_combine* row) {
        return std::ranges::count(heroes, row->needId, &HeroState::hero_id) >= row->needNum;
    });
}

// The request carries no fields: it names neither a hero nor a row of the combine table.
void HeroDestiny::CombineSpecialCard(VerdictWith<cs_rewards> answered) {
    const Verdict check = CanCombineSpecialCard() ? Verdict() : Refusal(combineCardWords, std::string("notenough"));
    requestIf<cs_request_type::combine_specialHeroCards>(check, {}, std::move(answered), destinyWords);
}

}  // namespace legions
