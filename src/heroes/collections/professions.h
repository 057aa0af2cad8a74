#pragma once

#include <array>

#include "base/containers/ordered_map.h"
#include "heroes/collections/hero_roster.h"
#include "player/state/player_state.h"
#include "protocol/messages/hero.h"
#include "tables/rows/profession.h"
#include "tables/rules/property_map.h"

namespace legions {

/// How far the player has promoted one profession, which strengthens all of its heroes. Only pushes change it.
class ProfessionState {
public:
    /// `ps` is null in the battle editor.
    ProfessionState(PlayerState* ps, cs_profession record) : ps_(ps), professionInfo_(std::move(record)) {}

    void update(const cs_profession& record);
    Event<> eventUpdate;

    E_g_profession profession() const { return E_g_profession{professionInfo_.profession}; }
    uint8_t promotionLevel() const { return professionInfo_.promotion_level; }
    /// For each of the four slots, whether it has been filled at this level.
    const std::vector<uint8_t>& promotionEquipInfoArray() const { return professionInfo_.promotion_equip_l; }
    const cs_profession& record() const { return professionInfo_; }

    const g_profession_promotion& promotionStat() const;
    /// Null when there is no such level.
    const g_profession_promotion* getPromotionStat(int level) const;
    const g_profession_promotion* prePromotionStat() const;
    std::array<uint8_t, 4> promotionBeforePropType() const;
    std::array<uint32_t, 4> promotionBeforePropValue() const;
    std::vector<const g_profession_promotion_advantage*> allPromotionAdvantage() const;

    /// A slot that is not filled yet keeps the bonus of the level below.
    PropertyMap propertyDict() const;

private:
    PlayerState* ps_;
    cs_profession professionInfo_;
};

class Professions {
public:
    static constexpr StatePlace place = after<HeroRoster>();
    Professions(PlayerState& player, const cs_player_state& snapshot);

    const OrderedMap<E_g_profession, std::shared_ptr<ProfessionState>>& professionStates() const { return states_; }
    /// Null for one that the server has not mentioned.
    std::shared_ptr<ProfessionState> find(E_g_profession profession) const;

    void updateProfession(const cs_profession& record);
    Event<> eventSevenDayProfessionUpdate;

private:
    OrderedMap<E_g_profession, std::shared_ptr<ProfessionState>> states_;
};

}  // namespace legions
