/*
 * Answers what a hero may do with one jade hole and sends the requests for it. Its own index, lock
 * and jade come from the record copied at construction, while the neighbouring holes are read
 * through the hero. Each check returns the first obstacle it meets, so the order of the tests
 * decides which refusal the player reads. Setting and taking out a jade run their check as they
 * send; unlocking leaves that to the caller.
 */
#include "heroes/gear/hero_magic_item_hole_state.h"

#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_state.h"
#include "player/functions/function_state.h"
#include "player/items/items.h"
#include "player/state/operation.h"
#include "protocol/messages/equipment_growth.h"
#include "tables/rows.h"

namespace legions {

const g_item* HeroMagicItemHoleState::item() const {
    return isSetJade() ? g_item_k.find(jadeId()) : nullptr;
}

std::string HeroMagicItemHoleState::jadeBonusTypeName() const {
    // Without a jade the bonus type is 0, and this test keeps that 0 out of the table lookup.
    return jade() ? g_battle_prop_k.at(jadeBonusType()).local_text : "";
}

bool HeroMagicItemHoleState::isFunctionOpen(const HeroState& hero) {
    return FuncIsOpen(hero.owner(), E_g_function::hero_magic_item);
}

bool HeroMagicItemHoleState::hasStage(const HeroState& hero) {
    return hero.stage() >= globalCount(E_g_global_var::hero_magic_item_need_stage);
}

bool HeroMagicItemHoleState::PreviousHoleIsUnlock() const {
    // An index outside the table's hole types stops here, so IsCanUnlockHole returns before it
    // reads a cost row for it.
    if (!isEnumerator(E_g_hero_magic_item_hole_type{index()})) return false;
    // Hole 1 has none before it. Hole 3 needs a record with index 2 that is unlocked; if the hero
    // has no such record, the answer is false.
    return index() == 1 || std::ranges::any_of(hero_->record().magic_item, [&](const cs_hero_magic_item_hole& other) {
               return other.index == index() - 1 && other.is_unlock;
           });
}

HeroMagicItemHoleState::CanUnlockHole HeroMagicItemHoleState::IsCanUnlockHole(Payment consumeType) const {
    using enum CanUnlockHole;
    if (!PreviousHoleIsUnlock()) return PreviousHoleNotUnlock;
    if (const auto barred = barredFromJades<CanUnlockHole>(*hero_)) return *barred;
    if (isUnlock()) return HoleUnlocked;
    // Every payment other than `item` is checked against the resource price.
    if (consumeType == Payment::item)
        return isEnoughItem(hero_->owner(), unlockNeedItemId(), unlockNeedItemNum()) ? OK : ItemNotEnough;
    return canPay(hero_->owner(), unlockNeedResType(), unlockNeedResNum()) ? OK : ResNotEnough;
}

HeroMagicItemHoleState::CanSetJade HeroMagicItemHoleState::IsCanSetJade(uint16_t jadeId) const {
    using enum CanSetJade;
    if (const auto barred = barredFromJades<CanSetJade>(*hero_)) return *barred;
    if (hero_->owner().feature<Items>().count(jadeId) == 0) return JadeNotEnough;
    if (!isUnlock()) return HoleLocked;
    for (const auto& [place, other] : hero_->magicItem()) {
        // Compares types, not ids, so two different jades of one type cannot sit in two holes.
        // This hole itself is skipped, which lets a jade be replaced by another of its own type.
        if (other.index() != index() && other.jade() && other.jade()->type == g_hero_magic_item_jade_k.at(jadeId).type)
            return TypeRepeat;
    }
    return OK;
}

HeroMagicItemHoleState::CanUnsnatchJade HeroMagicItemHoleState::IsCanUnsnatchJade() const {
    if (const auto barred = barredFromJades<CanUnsnatchJade>(*hero_)) return *barred;
    if (!isUnlock()) return CanUnsnatchJade::HoleLocked;
    return isSetJade() ? CanUnsnatchJade::OK : CanUnsnatchJade::NotSetJade;
}

void HeroMagicItemHoleState::heroUnlockMagicItemHole(Payment consumeType, Answer answered) const {
    request<cs_request_type::hero_magic_item_hole_unlock>({index(), consumeType, hero_->hero_guid()},
                                                          std::move(answered), dispellingWords);
}

void HeroMagicItemHoleState::herokMagicItemSetJade(uint16_t jadeId, Answer answered) const {
    requestIf<cs_request_type::hero_magic_item_set_jade>(Verdict::of(IsCanSetJade(jadeId), CanSetJade::OK, jadeWords),
                                                         {index(), jadeId, hero_->hero_guid()}, std::move(answered),
                                                         jadeWords);
}

void HeroMagicItemHoleState::herokMagicItemUnsnatchJade(Answer answered) const {
    // The message has the same fields as for setting a jade; the jade's place is filled with 0, as
    // the hole's index is enough to find it.
    requestIf<cs_request_type::hero_magic_item_unsnatch_jade>(
        Verdict::of(IsCanUnsnatchJade(), CanUnsnatchJade::OK, jadeWords), {index(), 0, hero_->hero_guid()},
        std::move(answered), jadeWords);
}

}  // namespace legions
