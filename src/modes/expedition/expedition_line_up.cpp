// The run's line-up, which the device keeps between its battles: the fallen keep their places in it.
#include <charconv>

#include "base/text/strings.h"
#include "battle/formation/arrays/battle_arrays.h"
#include "engine/services/preferences.h"
#include "heroes/collections/hero_roster.h"
#include "modes/expedition/expedition_state.h"

namespace legions {
namespace {

/// A piece that is not a number reads as an empty place.
uint64_t guidOf(std::string_view piece) {
    // The whole piece has to be digits: "12" gives 12, while "12a", an empty piece or a number too
    // large for 64 bits gives 0.
    uint64_t guid = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), guid);
    return error == std::errc() && end == piece.data() + piece.size() ? guid : 0;
}

// Empty places are written as 0 so that positions survive: 5, 0, 7 becomes "5|0|7".
std::string joined(const std::vector<uint64_t>& guids) {
    std::string text;
    for (size_t place = 0; place < guids.size(); ++place) {
        if (place > 0) text += '|';
        text += std::to_string(guids[place]);
    }
    return text;
}

}  // namespace

// Accepts a null hero, so the result of a roster lookup can be passed in directly.
bool ExpeditionState::mayFight(const HeroPtr& hero) const {
    return hero && hero->level() >= needHeroLevel();
}

void ExpeditionState::StoreLocalLegions(const cs_ba& lineUp) {
    // The player's id goes in with the line-up, because GetLocalLegionsGuid() discards a line-up
    // stored under another id.
    Preferences::setString(playerIdKey, std::to_string(PlayerState::current().playerId()));
    Preferences::setString(localLegionsKey, joined(lineUp.heros));
}

std::vector<uint64_t> ExpeditionState::GetLocalLegionsGuid() const {
    const HeroRoster& roster = ps_.feature<HeroRoster>();
    const std::string player = std::to_string(ps_.playerId());
    // Another player used this device last, so their line-up is dropped and the block below builds
    // a new one.
    if (Preferences::getString(playerIdKey, "0") != player) {
        Preferences::setString(playerIdKey, player);
        Preferences::remove(localLegionsKey);
    }
    // Without a stored line-up, the run starts from the offensive array, with 0 where a hero is
    // missing or below the needed level. It is saved at once, so later changes to that array do
    // not alter the run's line-up.
    if (!Preferences::has(localLegionsKey)) {
        std::vector<uint64_t> standing;
        for (const uint64_t guid : ps_.feature<BattleArrays>().BAOffensive().heros) {
            standing.push_back(mayFight(roster.find(guid)) ? guid : 0);
        }
        Preferences::setString(localLegionsKey, joined(standing));
    }
    std::vector<uint64_t> guids;
    const std::string stored = Preferences::getString(localLegionsKey);
    if (stored.empty()) return guids;
    for (const std::string& piece : split(stored, '|')) {
        const uint64_t guid = guidOf(piece);
        // A hero no longer in the roster leaves a 0, which keeps the places after it from
        // shifting. The stored text stays as it was.
        guids.push_back(roster.find(guid) ? guid : 0);
    }
    return guids;
}

// Returns one entry for each stored place, null where no hero is shown. A hero with 0 health left
// appears only if isGetDeath is true; one without a record always counts as standing.
std::vector<HeroPtr> ExpeditionState::GetLocalLegionsHeroSta(bool isGetDeath) const {
    std::vector<HeroPtr> heroes;
    for (const uint64_t guid : GetLocalLegionsGuid()) {
        const auto* remains = guid ? GetHeroInfo(guid) : nullptr;
        const bool shown = guid != 0 && (!remains || isGetDeath || remains->fp_remain_hp != 0);
        heroes.push_back(shown ? ps_.feature<HeroRoster>().find(guid) : nullptr);
    }
    return heroes;
}

std::vector<std::optional<cs_expedition_player_hero>> ExpeditionState::GetLocalLegions() const {
    std::vector<std::optional<cs_expedition_player_hero>> places;
    for (const uint64_t guid : GetLocalLegionsGuid()) {
        const auto* remains = guid ? GetHeroInfo(guid) : nullptr;
        // A fallen hero's record is kept whatever the hero's level, while a living one's needs a
        // hero that may still fight. Heroes without a record and empty places give nullopt, so
        // indexes match the stored places.
        const bool keeps = remains && (remains->fp_remain_hp == 0 || mayFight(ps_.feature<HeroRoster>().find(guid)));
        places.push_back(keeps ? std::optional(*remains) : std::nullopt);
    }
    return places;
}

}  // namespace legions
