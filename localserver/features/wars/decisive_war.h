#pragma once

// The decisive war of the whole world, which the schedule, the bots and the players' requests share.

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "base/math/random.h"
#include "localserver/feature.h"
#include "protocol/messages/decisive_war.h"

namespace legions::localserver {

inline constexpr const char* kDecisiveWarSchedule = "decisive war";
inline constexpr const char* kDecisiveWarDays = "decisive war days";

/// One fighter's figures on one field on one day of the war.
struct DecisiveWarScore {
    uint32_t score = 0;
    uint32_t winTimes = 0;
    uint32_t totalTimes = 0;
};

/// A player's part on a battle field: the rival drawn for the next battle, the line-up he fights with, and the battles
/// fought. A new part, a retreat or a claim starts a new generation, so that battles timed for the old one are dropped.
struct DecisiveWarPart {
    uint32_t generation = 0;
    cs_jueZhan_rival_info rival;
    std::optional<cs_ba> lineUp;
    uint8_t streak = 0;
    std::vector<cs_jueZhan_reward> rewards;
};

struct DecisiveWar {
    cs_jueZhan_mgr mgr;
    std::map<uint8_t, cs_jueZhan> campaigns;
    /// Who has looked at the war since his login: he hears its fields and messages.
    std::set<uint32_t> present;
    /// By field: the first camp's lead over the second when the field's last line fell.
    std::map<uint8_t, int64_t> lineBase;
    /// By field, day and player id.
    std::map<uint8_t, std::map<uint8_t, std::map<uint32_t, DecisiveWarScore>>> scores;
    /// The bots' own draws, apart from every other feature's.
    Random random{4901};
};

/// Every campaign of the tables, with no one in its camps yet. The war is closed until its schedule opens it.
DecisiveWar& decisiveWarOf(World& world);
bool isWarOpen(World& world);

/// The campaign's field, or a refusal for one it does not have.
cs_jueZhan_battlefield& fieldOf(World& world, uint8_t jueZhanId, uint8_t fieldId);
cs_jueZhan_battlefield_camp& campOnField(cs_jueZhan_battlefield& field, uint8_t campId);

/// Tells everyone who looks at the war.
void pushToPresent(World& world, const std::function<void(Player&)>& push);
void tellField(World& world, uint8_t jueZhanId, const cs_jueZhan_battlefield& field);
void tellMessage(World& world, const cs_jueZhan_msg& message);
cs_jueZhan_player_info& partOf(Player& player);
DecisiveWarPart& fightingOf(Player& player);
/// Pushes the player's part.
void tellPart(Player& player);
/// Whether the player is on a battle field and his time there runs.
bool isFighting(const Player& player);
/// The player's part, while the war is open and he is in a camp; a refusal otherwise.
cs_jueZhan_player_info& requireCamp(Player& player);
/// What a camp's scores on a field are multiplied by after it has lost lines there.
float lineTimesOf(const cs_jueZhan_battlefield_camp& camp);
/// A rival of the other camp with his army, a mirror of one, or the computer when that camp has nobody.
cs_jueZhan_rival_info rivalFor(Player& player);
/// Whether battles now score double.
bool isDoubleTime(World& world);

/// Adds a battle's score to the fighter, his camp's figures on the field and the day's ranks, and tells the field.
void scoreBattle(Player& fighter, uint8_t fieldId, bool won, uint32_t score);

}  // namespace legions::localserver
