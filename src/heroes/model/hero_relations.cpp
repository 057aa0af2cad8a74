// Bonuses for the right company, and for gear that has grown evenly.
#include "heroes/gear/hero_gear.h"
#include "heroes/gear/hero_wearing.h"
#include "heroes/model/growth_rules.h"
#include "heroes/model/hero_state.h"
#include "tables/rows.h"

namespace legions {
namespace {

using Mastery = E_g_hero_mastery_type;

// `progressOf` compares the worn pieces with this number for equality, while `linkGear` makes one
// slot for each row of the equipment type table. The two must agree, or a full set does not count
// as complete.
constexpr int kEquipmentSlots = 4;
constexpr int kTreasureSlots = 2;

std::array<uint16_t, 4> needsOf(const g_hero_relation& relation) {
    return {relation.need_value0, relation.need_value1, relation.need_value2, relation.need_value3};
}

bool has(const TemplateIds& ids, uint16_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

// A need of 0 is an unused place and is passed over: needs of 12, 0, 0, 0 are met by any line-up
// that has 12.
bool isFulfilled(const g_hero_relation& relation, E_g_hero_relation_type type, const TemplateIds& present) {
    return relation.type == type &&
           std::ranges::all_of(needsOf(relation), [&](uint16_t id) { return id == 0 || has(present, id); });
}

/// `present` is null for a relation of an unknown type, whose needs are not shown.
HeroState::RelationState describe(const g_hero_relation& relation, const TemplateIds* present, bool placed) {
    HeroState::RelationState state{.Type = E_g_hero_relation_type{relation.type}, .RelationName = relation.name};
    for (const HeroState::BuffStat buff : {HeroState::BuffStat{relation.prop0_type, relation.prop0_value},
                                           {relation.prop1_type, relation.prop1_value},
                                           {relation.prop2_type, relation.prop2_value}}) {
        // A buff place counts as unused when either its type or its value is 0.
        if (buff.Type != 0 && buff.Value != 0) state.Buffs.push_back(buff);
    }
    for (const uint16_t id : needsOf(relation)) {
        if (id != 0 && present) state.NeedState.push_back({id, has(*present, id)});
    }
    // `all_of` holds for an empty list, so a relation that shows no needs depends on `placed`
    // alone.
    state.Actve = placed && std::ranges::all_of(state.NeedState, &HeroState::RelationNeedState::Active);
    return state;
}

struct Progress {
    bool isComplete = false;
    /// An empty slot counts as 0.
    uint8_t lowest = 0;
};

// Takes the level getter as a member pointer, so one body serves equipment and treasures. Levels
// 30, 25, 40 and an empty slot give three worn pieces, hence not complete, and a lowest of 0.
template <class Slots, class Level>
Progress progressOf(const Slots& slots, int complete, Level levelOf) {
    int worn = 0;
    // Starts at the top so that the first slot sets it. This relies on `linkGear` giving every
    // slot an entry, since a map without entries would report 255.
    uint8_t lowest = UINT8_MAX;
    for (const auto& [slot, piece] : slots) {
        worn += piece != nullptr;
        lowest = std::min<uint8_t>(lowest, piece ? std::invoke(levelOf, *piece) : 0);
    }
    return {worn == complete, lowest};
}

Progress progressOf(const HeroState& hero, Mastery type) {
    switch (type) {
        case Mastery::equip_levelup: return progressOf(hero.equipStates(), kEquipmentSlots, &HeroEquipState::level);
        case Mastery::equip_inlay: return progressOf(hero.equipStates(), kEquipmentSlots, &HeroEquipState::inlayLevel);
        case Mastery::magic_weapon_levelup:
            return progressOf(hero.weaponStates(), kTreasureSlots, &HeroMagicWeaponState::level);
        case Mastery::magic_weapon_upgrade:
            return progressOf(hero.weaponStates(), kTreasureSlots, &HeroMagicWeaponState::stage);
    }
    // A type outside the four cases counts as incomplete with a lowest level of 0.
    return {};
}

}  // namespace

PropertyMap HeroState::getPropertyDictOfRelationType(E_g_hero_relation_type type,
                                                     const TemplateIds& needConformL) const {
    // `relations_` serves only as a switch here; the rows themselves are looked up by hero id.
    // Heroes whose relations were cleared therefore get nothing.
    return relations_.empty() ? PropertyMap{} : relationProperties(hero_id(), type, needConformL);
}

std::vector<std::string> HeroState::getRelationNameL(const TemplateIds& heroIdL) const {
    std::vector<std::string> names;
    for (const g_hero_relation* relation : relations_) {
        // Relations that need equipment or treasures are passed over, whatever ids are given.
        if (isFulfilled(*relation, E_g_hero_relation_type::hero, heroIdL)) names.push_back(relation->name);
    }
    return names;
}

uint8_t HeroState::getHeroRelationCount(const TemplateIds& heroIdL) const {
    return static_cast<uint8_t>(getRelationNameL(heroIdL).size());
}

std::vector<HeroState::RelationState> HeroState::GenerateRelationInfo() const {
    // Each type is checked against its own ids: heroes of the line-up, worn equipment or worn
    // treasures. A type that is not a key here reaches `describe` as null.
    const std::map<uint8_t, TemplateIds> present = {
        {idOf(E_g_hero_relation_type::hero), lineUpIds().value_or(TemplateIds{})},
        {idOf(E_g_hero_relation_type::hero_equip), growth<HeroWearing>().equipIdL()},
        {idOf(E_g_hero_relation_type::hero_magic_weapon), growth<HeroWearing>().magicWeaponIdL()},
    };
    // The player's hero is placed by the offensive line-up, any other by the line-up that it came
    // in.
    const bool placed = InBattleArray() || (battleArrayIds_ && has(*battleArrayIds_, hero_id()));
    std::vector<RelationState> states;
    // Reads the table and not `relations_`, so relations are listed even for a hero whose own list
    // was cleared.
    for (const g_hero_relation* relation : g_hero_relation_k.rowsOf(hero_id()))
        states.push_back(
            describe(*relation, present.contains(relation->type) ? &present.at(relation->type) : nullptr, placed));
    return states;
}

uint8_t HeroState::GetMasteryLevel(Mastery type) const {
    const Progress progress = progressOf(*this, type);
    const bool ofTreasures = type == Mastery::magic_weapon_levelup || type == Mastery::magic_weapon_upgrade;
    // Treasure mastery needs a player as well as two filled slots. Equipment mastery also counts
    // for heroes without a player.
    return masteryLevel(type, progress.isComplete && (ps_ || !ofTreasures), progress.lowest);
}

PropertyMap HeroState::getHeroMasteryPropertyOfType(Mastery type) const {
    const uint8_t reached = GetMasteryLevel(type);
    return reached == 0 ? PropertyMap{} : masteryProperties(type, reached);
}

// Ignores whether the set is complete. The last match is the highest only while the table lists a
// type's rows by rising `need_level`: with rows at 10, 20 and 30 and a lowest level of 25, the row
// for 20 is returned.
const g_hero_mastery* HeroState::GetCurMasteryStat(Mastery type) const {
    const uint8_t lowest = progressOf(*this, type).lowest;
    const auto reached = g_hero_mastery_k.filter(
        [&](const g_hero_mastery& row) { return row.type == type && row.need_level <= lowest; });
    return reached.empty() ? nullptr : reached.back();
}

}  // namespace legions
