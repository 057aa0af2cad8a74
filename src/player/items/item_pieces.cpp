// What pieces make: heroes, equipment and mounts.
#include "player/items/item_state.h"
#include "player/state/operation.h"
#include "protocol/messages/rewards.h"
#include "tables/rows.h"

namespace legions {

uint16_t ItemState::compoundHeroId() const {
    return type() == E_g_item_type::hero_piece ? id() : 0;
}

uint8_t ItemState::compoundNeedCnt() const {
    const g_hero* hero = compoundHeroId() == 0 ? nullptr : g_hero_k.find(compoundHeroId());
    const g_hero_aptitude* aptitude = hero ? g_hero_aptitude_k.find(hero->aptitude_id) : nullptr;
    return aptitude ? aptitude->hero_piece_cnt : 0;
}

ItemState::E_CanCompoundHero ItemState::can_compound() const {
    if (type() != E_g_item_type::hero_piece) return E_CanCompoundHero::typeError;
    if (compoundNeedCnt() == 0) return E_CanCompoundHero::notCompound;
    return count_ < compoundNeedCnt() ? E_CanCompoundHero::NotEnoughCount : E_CanCompoundHero::OK;
}

void ItemState::compound_hero(std::function<void(E_CanCompoundHero)> done) const {
    if (const auto refusal = can_compound(); refusal != E_CanCompoundHero::OK) return done(refusal);
    request<cs_request_type::hero_compound>({id()}, [done = std::move(done)](bool accepted) {
        done(accepted ? E_CanCompoundHero::serverOK : E_CanCompoundHero::serverError);
    });
}

const g_hero_equip* ItemState::HeroEquipStat() const {
    return type() == E_g_item_type::hero_equip_piece ? compoundHeroEquipStat() : nullptr;
}

const g_hero_equip* ItemState::compoundHeroEquipStat() const {
    if (!heroEquipStat_)
        heroEquipStat_ = g_hero_equip_k.findIf([&](const g_hero_equip& row) { return row.piece_item_id == id(); });
    return heroEquipStat_;
}

ItemState::E_CanCompoundHeroEquip ItemState::canCompoundHeroEquip() const {
    const g_hero_equip* equip = compoundHeroEquipStat();
    if (!equip) return E_CanCompoundHeroEquip::NotCompoundHeroEquip;
    return count_ >= equip->piece_item_cnt ? E_CanCompoundHeroEquip::OK : E_CanCompoundHeroEquip::NotEnoughItemCnt;
}

void ItemState::compoundHeroEquip(OutcomeWith<cs_rewards> done) const {
    requestIf<cs_request_type::hero_equip_compound>(canCompoundHeroEquip() == E_CanCompoundHeroEquip::OK, {id()},
                                                    std::move(done));
}

}  // namespace legions
