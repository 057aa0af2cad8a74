// The seven-day tasks that measure the player's state rather than count acts: each is worked out from the state
// whenever a task is claimed, by the rule that the client's window shows.
#include "localserver/features/activities/seven_day_measures.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "localserver/features/battle/line_ups.h"
#include "localserver/features/modes/story.h"
#include "tables/rows.h"

namespace legions::localserver {
namespace {

using Type = E_g_sevenDay_activity_type;

// Compared with g_hero's init_rarity, the rarity that a hero's template starts with, not with
// anything that the player raises.
constexpr uint8_t kPurple = 4;
constexpr uint8_t kGolden = 5;

/// The heroes of the offensive line-up; empty places and heroes that the player lacks left out.
std::vector<const cs_hero*> lineUpHeroes(const Player& player) {
    // The pointers lead into player.state.heros, so the list is good only until that vector gains
    // or loses a hero; the measures here use it at once and drop it.
    std::vector<const cs_hero*> heroes;
    for (const uint64_t guid : offensiveLineUp(player).heros) {
        const auto found = std::ranges::find(player.state.heros, guid, &cs_hero::guid);
        // An empty place holds guid 0 and is skipped even if some hero record carried 0. A guid
        // without a hero in the player's list is skipped too, so the result can be shorter than
        // the line-up, or empty.
        if (guid != 0 && found != player.state.heros.end()) heroes.push_back(&*found);
    }
    return heroes;
}

// For the kinds that look at every hero the player holds, in the line-up or not; the pointers are
// bound to the same vector as those of lineUpHeroes.
std::vector<const cs_hero*> allHeroes(const Player& player) {
    std::vector<const cs_hero*> heroes;
    for (const cs_hero& hero : player.state.heros) heroes.push_back(&hero);
    return heroes;
}

uint32_t countOf(const std::vector<const cs_hero*>& heroes, const std::function<bool(const cs_hero&)>& counts) {
    return static_cast<uint32_t>(std::ranges::count_if(heroes, [&](const cs_hero* hero) { return counts(*hero); }));
}

uint8_t rarityOf(const cs_hero& hero) {
    const g_hero* row = g_hero_k.find(hero.id);
    // A hero whose template is not in the table gets 0, which matches neither kPurple nor kGolden,
    // so he is left out of both rarity counts.
    return row ? row->init_rarity : 0;
}

// Slots on a hero hold only a guid and an id; the level and inlay level stand on the player's own
// piece, found here by guid. Null means that the player has no such piece, and callers treat the
// slot as empty.
const cs_hero_equip* equipment(const Player& player, uint64_t guid) {
    const auto found = std::ranges::find(player.state.hero_equip_l, guid, &cs_hero_equip::guid);
    return found == player.state.hero_equip_l.end() ? nullptr : &*found;
}

const cs_hero_magic_weapon* treasure(const Player& player, uint64_t guid) {
    const auto found = std::ranges::find(player.state.hero_magic_weapon_l, guid, &cs_hero_magic_weapon::guid);
    return found == player.state.hero_magic_weapon_l.end() ? nullptr : &*found;
}

/// The pieces that a hero wears, when he wears one in every place; none when a place is empty.
std::optional<std::vector<const cs_hero_equip*>> fullGear(const Player& player, const cs_hero& hero) {
    std::vector<const cs_hero_equip*> pieces;
    // Goes by the table's places, not by the hero's slots, so a missing slot entry is noticed as
    // well as an empty one. The order of equip_l does not matter, because each place searches for
    // its own slot.
    for (const g_hero_equip_type& place : g_hero_equip_type_k) {
        const auto worn = std::ranges::find_if(hero.equip_l, [&](const cs_hero_equip_slot& slot) {
            // The slot does not name its place: the piece's template does, through its type. A
            // slot with an unknown template fits no place.
            const g_hero_equip* row = g_hero_equip_k.find(slot.id);
            return slot.guid != 0 && row && row->type == place.id;
        });
        const cs_hero_equip* piece = worn == hero.equip_l.end() ? nullptr : equipment(player, worn->guid);
        // One gap ends the search: an unfilled place, or a slot whose guid leads to no piece of
        // the player's, means no full set at all, however good the other pieces are.
        if (!piece) return std::nullopt;
        pieces.push_back(piece);
    }
    return pieces;
}

// The same rule as fullGear for the two treasure slots, except that a slot here carries its own
// number, so no template is needed to tell which place it fills.
std::optional<std::vector<const cs_hero_magic_weapon*>> fullTreasures(const Player& player, const cs_hero& hero) {
    std::vector<const cs_hero_magic_weapon*> pieces;
    for (const auto place : {E_g_hero_magic_weapon_slot::slot1, E_g_hero_magic_weapon_slot::slot2}) {
        const auto worn = std::ranges::find_if(hero.weapon_l, [&](const cs_hero_magic_weapon_slot& slot) {
            return slot.guid != 0 && slot.slot == idOf(place);
        });
        const cs_hero_magic_weapon* piece = worn == hero.weapon_l.end() ? nullptr : treasure(player, worn->guid);
        if (!piece) return std::nullopt;
        pieces.push_back(piece);
    }
    return pieces;
}

/// Line-up heroes in a full set whose lowest piece reaches the threshold.
template <class Piece>
uint32_t heroesInAFullSet(const Player& player, uint32_t threshold,
                          std::optional<std::vector<const Piece*>> (*set)(const Player&, const cs_hero&),
                          const std::function<uint32_t(const Piece&)>& value) {
    // The set function decides whether the set is complete, then every piece must reach the
    // threshold. With pieces of level 12, 10 and 15 in a complete set, the hero counts for a
    // threshold of 10 but not for 11; with one place empty he counts for neither.
    return countOf(lineUpHeroes(player), [&](const cs_hero& hero) {
        const auto pieces = set(player, hero);
        return pieces && std::ranges::all_of(*pieces, [&](const Piece* piece) { return value(*piece) >= threshold; });
    });
}

/// The highest value of the pieces that the line-up wears in the places of `slots`; 0 when it wears none.
template <class Piece, class Slots>
uint32_t highestWorn(const Player& player, Slots cs_hero::* slots, const Piece* (*pieceOf)(const Player&, uint64_t),
                     const std::function<uint32_t(const Piece&)>& value) {
    // Unlike heroesInAFullSet, this needs no complete set: a single worn piece is enough. Slots
    // that lead to no piece are passed over, so a line-up wearing levels 7 and 9 beside empty
    // slots gives 9.
    uint32_t highest = 0;
    for (const cs_hero* hero : lineUpHeroes(player)) {
        for (const auto& slot : hero->*slots)
            if (const Piece* piece = pieceOf(player, slot.guid)) highest = std::max(highest, value(*piece));
    }
    return highest;
}

// One skill at the level is enough. The skill_id test keeps an empty skill slot from counting,
// which would otherwise pass a threshold of 0.
bool hasSkillOf(const cs_hero& hero, uint32_t level) {
    return std::ranges::any_of(hero.passively_skill_l, [&](const cs_hero_passively_skill& skill) {
        return skill.skill_id != 0 && skill.skill_level >= level;
    });
}

// Returns the stage as uint32_t so that it can go straight into std::max beside another uint32_t,
// which needs both arguments to be of one type.
uint32_t stageOf(const cs_hero& hero) {
    return hero.stage;
}

}  // namespace

std::optional<uint32_t> sevenDayMeasure(const Player& player, const g_sevenDay_activities& row) {
    // Only the kinds that count heroes use this, as the level or stage that each hero must reach;
    // what they return is then a number of heroes. The other kinds return the quantity itself and
    // leave the threshold unread.
    const uint32_t threshold = row.need_value_1;
    const auto equipLevel = [](const cs_hero_equip& piece) -> uint32_t { return piece.level; };
    const auto inlayLevel = [](const cs_hero_equip& piece) -> uint32_t { return piece.inlay_level; };
    const auto treasureLevel = [](const cs_hero_magic_weapon& piece) -> uint32_t { return piece.level; };
    const auto treasureStage = [](const cs_hero_magic_weapon& piece) -> uint32_t { return piece.stage; };
    switch (Type{row.type}) {
        case Type::daily_login: return player.state.sevenDay_activities.cur_day;
        case Type::daily_level:
        case Type::player_level: return player.state.player_info.level;
        case Type::daily_power: return player.state.player_info.power;
        case Type::story_battle_normal: return lastChapterCleared(player, E_g_story_battle_type::normal);
        case Type::story_battle_elite: return lastChapterCleared(player, E_g_story_battle_type::elite);
        case Type::battleArray_golden_card_num:
            // Rarity is compared for equality, so a golden hero does not also count as a violet
            // one: a line-up of rarities 5, 5 and 4 gives 2 here and 1 for the violet kind.
            return countOf(lineUpHeroes(player), [](const cs_hero& hero) { return rarityOf(hero) == kGolden; });
        case Type::battleArray_violet_card_num:
            return countOf(lineUpHeroes(player), [](const cs_hero& hero) { return rarityOf(hero) == kPurple; });
        case Type::battleArray_hero_equip_level_num:
            // The piece type is spelled out because a lambda cannot be deduced as a std::function;
            // once it is named, the lambda converts.
            return heroesInAFullSet<cs_hero_equip>(player, threshold, fullGear, equipLevel);
        case Type::battleArray_hero_equip_inlay_num:
            return heroesInAFullSet<cs_hero_equip>(player, threshold, fullGear, inlayLevel);
        case Type::battleArray_hero_equip_inlay_top:
            return highestWorn<cs_hero_equip>(player, &cs_hero::equip_l, equipment, inlayLevel);
        case Type::arena_ranking: return player.state.arena_rank.highest_rank;
        case Type::battleArray_hero_stage_num:
            return countOf(lineUpHeroes(player), [&](const cs_hero& hero) { return stageOf(hero) >= threshold; });
        case Type::battleArray_hero_stage_top: {
            // Stays 0 when the line-up has no hero that the player holds.
            uint32_t top = 0;
            for (const cs_hero* hero : lineUpHeroes(player)) top = std::max(top, stageOf(*hero));
            return top;
        }
        case Type::battleArray_hero_magic_weapon_level_num:
            return heroesInAFullSet<cs_hero_magic_weapon>(player, threshold, fullTreasures, treasureLevel);
        case Type::battleArray_hero_magic_weapon_stage_num:
            return heroesInAFullSet<cs_hero_magic_weapon>(player, threshold, fullTreasures, treasureStage);
        case Type::battleArray_hero_magic_weapon_level_top:
            return highestWorn<cs_hero_magic_weapon>(player, &cs_hero::weapon_l, treasure, treasureLevel);
        case Type::battleArray_hero_magic_weapon_stage_top:
            return highestWorn<cs_hero_magic_weapon>(player, &cs_hero::weapon_l, treasure, treasureStage);
        case Type::climb_battle_num: return player.state.climb_num;
        case Type::hero_Level_num:
            // From here on the count runs over all the player's heroes, so benching a hero does
            // not lower it.
            return countOf(allHeroes(player), [&](const cs_hero& hero) { return hero.level >= threshold; });
        case Type::hero_Skill_Level_num:
            return countOf(allHeroes(player), [&](const cs_hero& hero) { return hasSkillOf(hero, threshold); });
        // An empty result differs from 0: it says that the kind is not measured from the state at
        // all, whereas 0 is a real measure that has not got anywhere yet.
        default: return std::nullopt;
    }
}

}  // namespace legions::localserver
