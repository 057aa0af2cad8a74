/*
 * Keeps one state for each profession that the snapshot names and replaces its record when a push
 * arrives. An update recounts the power of all heroes through the roster and then tells the
 * listeners of the state and those of the whole collection. The other methods read the promotion
 * tables for the record's profession and level.
 */
#include "heroes/collections/professions.h"

#include "heroes/collections/hero_roster.h"
#include "player/state/player_feature.h"
#include "protocol/messages/snapshot.h"
#include "tables/rules/hero_property_sum.h"

namespace legions {
namespace {

const PlayerFeature<Professions> feature;

const FeaturePush<cs_s_push_type::update_profession> handle_update_profession(&Professions::updateProfession);

// Must agree with the four item columns of the promotion row and with the array sizes in the
// header.
constexpr size_t kSlots = 4;

struct SlotBonus {
    uint16_t itemId;
    uint8_t type;
    uint32_t value;
};

// Gathers the numbered columns into one array in slot order, so that index 0 is item 1.
std::array<SlotBonus, kSlots> bonusesOf(const g_profession_promotion& row) {
    return {{{row.before_need_item1_id, row.before_need_item1_prop_type, row.before_need_item1_prop_value},
             {row.before_need_item2_id, row.before_need_item2_prop_type, row.before_need_item2_prop_value},
             {row.before_need_item3_id, row.before_need_item3_prop_type, row.before_need_item3_prop_value},
             {row.before_need_item4_id, row.before_need_item4_prop_type, row.before_need_item4_prop_value}}};
}

// The member pointer chooses the field and so the element type: &SlotBonus::value on slots worth
// 10, 20, 30 and 40 gives those four numbers as uint32_t.
template <class Value>
std::array<Value, kSlots> columnOf(const g_profession_promotion& row, Value SlotBonus::* field) {
    std::array<Value, kSlots> column;
    std::ranges::transform(bonusesOf(row), column.begin(), field);
    return column;
}

}  // namespace

// The order matters: the record is stored before the recount, which is to use it, and the events
// come last, so that listeners read the new power. It needs a player, so a state made with a null
// `ps` must not be updated.
void ProfessionState::update(const cs_profession& record) {
    professionInfo_ = record;
    ps_->feature<HeroRoster>().UpdateAllHeroPropertyPower();
    eventUpdate.raise();
    ps_->feature<Professions>().eventSevenDayProfessionUpdate.raise();
}

// Expects a row for the current level, whereas getPromotionStat may be asked about any level.
const g_profession_promotion& ProfessionState::promotionStat() const {
    return g_profession_promotion_k.at(profession(), promotionLevel());
}

const g_profession_promotion* ProfessionState::getPromotionStat(int level) const {
    return g_profession_promotion_k.find(profession(), level);
}

// Level 3 gives the row of level 2; levels 0 and 1 have nothing before them and give null.
const g_profession_promotion* ProfessionState::prePromotionStat() const {
    return promotionLevel() <= 1 ? nullptr : getPromotionStat(promotionLevel() - 1);
}

// Index for index, these types belong to the numbers of promotionBeforePropValue.
std::array<uint8_t, 4> ProfessionState::promotionBeforePropType() const {
    return columnOf(promotionStat(), &SlotBonus::type);
}

std::array<uint32_t, 4> ProfessionState::promotionBeforePropValue() const {
    return columnOf(promotionStat(), &SlotBonus::value);
}

// Rows are chosen by profession alone, whatever the current promotion level.
std::vector<const g_profession_promotion_advantage*> ProfessionState::allPromotionAdvantage() const {
    return g_profession_promotion_advantage_k.filter([&](const auto& row) { return row.prof == profession(); });
}

PropertyMap ProfessionState::propertyDict() const {
    return professionProperties(professionInfo_);
}

Professions::Professions(PlayerState& player, const cs_player_state& snapshot) {
    for (const cs_profession& record : snapshot.professions)
        states_[E_g_profession{record.profession}] = std::make_shared<ProfessionState>(&player, record);
}

std::shared_ptr<ProfessionState> Professions::find(E_g_profession profession) const {
    const auto found = states_.find(profession);
    return found == states_.end() ? nullptr : found->second;
}

// A profession that was not in the snapshot is ignored, because pushes add no states.
void Professions::updateProfession(const cs_profession& record) {
    if (const auto state = find(E_g_profession{record.profession})) state->update(record);
}

}  // namespace legions
