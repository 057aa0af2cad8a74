// The town duel: a player challenges another who is online, who is asked and answers; on consent both get the
// battle's record, the challenger by a push before the word of the consent, the challenged in the answer. Neither
// side may be in another duel, of the town or of the ranks, and challenges keep the world channel's pace.

#include <algorithm>
#include <map>
#include <utility>

#include "base/math/random.h"
#include "localserver/feature.h"
#include "localserver/features/battle/line_ups.h"
#include "localserver/features/modes/pvp_battle.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/features/social/chat.h"
#include "simulation/records/battle_records.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Request = cs_request_type;

/// The duels have no scene of their own: they are fought on the field of the plain battles.
constexpr const char* kDuelMap = "chibizhizhan";

struct Duels {
    /// The challenger of each player still to answer, by the challenged player's id.
    std::map<uint32_t, uint32_t> asked;
    /// Each side of a duel being fought, by the other's id.
    std::map<uint32_t, uint32_t> fighting;
    Random random{11};
};

Duels& duelsOf(World& world) {
    return world.data<Duels>();
}

cs_ba attackOf(const Player& player) {
    for (const cs_ba& lineUp : player.state.bas) {
        if (lineUp.type == cs_ba_type::offensive) return lineUp;
    }
    return {cs_ba_type::offensive, {}};
}

/// Whether the player is taken by a duel: a town duel, or the queue or a match of the real-time duels.
bool inADuel(const Player& player) {
    return inTownDuel(player) || inPvpRoom(player);
}

/// A challenge keeps the world channel's pace, so that a player cannot put box upon box on another's screen.
struct Challenging;

/// A challenger whose challenge or duel no longer stands hears it as a refusal, for the reason why, rather than wait
/// for an answer that can no longer come.
void tellDropped(World& world, uint32_t challengerId, const Player& challenged, cs_error reason) {
    Player* challenger = world.findPlayerById(challengerId);
    if (challenger && challenger->online())
        challenger->push<Push::challenge_response>(
            {.id = challenged.state.player_info, .accept = false, .reason = reason});
}

/// A player waits on one challenge at a time: a new one stands in place of the one before, whose challenger is told
/// that another challenge has taken its place. The newest stands, so that one that its player never answers keeps no
/// one else from challenging him.
void standInPlaceOf(World& world, Player& challenged, uint32_t challengerId) {
    std::map<uint32_t, uint32_t>& asked = duelsOf(world).asked;
    const auto [ask, isNew] = asked.try_emplace(challenged.id(), challengerId);
    if (isNew) return;
    const uint32_t replaced = std::exchange(ask->second, challengerId);
    if (replaced != challengerId) tellDropped(world, replaced, challenged, cs_error::challenge_invalid);
}

void requestChallenge(Player& player, const cs_uint32& target) {
    Player* other = player.world().findPlayerById(target.value);
    require(other && other != &player, cs_error::challenge_invalid);
    requirePaced<Challenging>(player);
    require(other->online(), cs_error::target_player_offline);
    require(!inADuel(player), cs_error::pvp_isPlaying);
    require(!inADuel(*other), cs_error::rival_under_attack);
    standInPlaceOf(player.world(), *other, player.id());
    other->push<Push::challenge_request>(player.state.player_info);
}

/// Two players begin a duel: the other challenges that they made, and those made to them, no longer stand, since a
/// consent after this duel would begin one that its challenger has stopped waiting for. A challenger of either is
/// told as by a refusal, for the duel that the player fights.
void dropOtherChallenges(World& world, uint32_t one, uint32_t other) {
    Duels& duels = duelsOf(world);
    const auto isOneOfThem = [&](uint32_t id) { return id == one || id == other; };
    for (auto ask = duels.asked.begin(); ask != duels.asked.end();) {
        const auto [challenged, challengerId] = *ask;
        if (!isOneOfThem(challenged) && !isOneOfThem(challengerId)) {
            ++ask;
            continue;
        }
        ask = duels.asked.erase(ask);
        if (isOneOfThem(challengerId)) continue;
        if (const Player* taken = world.findPlayerById(challenged))
            tellDropped(world, challengerId, *taken, cs_error::rival_under_attack);
    }
}

cs_battle_pvp_info respond(Player& player, const cs_challenge_response& answer) {
    Duels& duels = duelsOf(player.world());
    const auto asked = duels.asked.find(player.id());
    require(asked != duels.asked.end() && asked->second == answer.id.id, cs_error::challenge_invalid);
    duels.asked.erase(asked);
    Player* challenger = player.world().findPlayerById(answer.id.id);
    require(challenger && challenger->online(), cs_error::target_player_offline);
    const cs_challenge_response told{.id = player.state.player_info, .accept = answer.accept};
    if (!answer.accept) {
        challenger->push<Push::challenge_response>(told);
        return {};
    }
    // A consent begins a duel, which neither side may fight beside another; a No begins nothing.
    require(!inADuel(player), cs_error::pvp_isPlaying);
    require(!inADuel(*challenger), cs_error::challenge_invalid);
    cs_battle_pvp_info record{
        .bf_info = makeBattleRecord(E_g_battle_type::pvp, kDuelMap, armyOf(*challenger, attackOf(*challenger)),
                                    armyOf(player, attackOf(player)), duels.random),
        .off_player_id = challenger->id(),
        .def_player_id = player.id()};
    record.bf_info.pvp_multiple =
        static_cast<float>(std::max(1, TableUtil::GetGlobalVarInt(E_g_global_var::pvp_battle_multiple)));
    startTownDuelBattle(player.world(), challenger->id(), player.id(), record.bf_info);
    dropOtherChallenges(player.world(), challenger->id(), player.id());
    // The record is there before the consent, on which the challenger's battle begins.
    challenger->push<Push::challenge_start>(record);
    challenger->push<Push::challenge_response>(told);
    duels.fighting[challenger->id()] = player.id();
    duels.fighting[player.id()] = challenger->id();
    record.bf_info.isPlayerOff = false;
    return record;
}

void battleResult(Player& player) {
    endTownDuelBattle(player);
    Duels& duels = duelsOf(player.world());
    if (const auto found = duels.fighting.find(player.id()); found != duels.fighting.end()) {
        duels.fighting.erase(found->second);
        duels.fighting.erase(found);
    }
}

/// A player who leaves: his challenger, and the other side of his duel, are told as by a refusal, for want of him. A
/// challenge that he made goes unanswered, and an answer to it starts nothing.
void leave(Player& player) {
    World& world = player.world();
    Duels& duels = duelsOf(world);
    if (const auto asked = duels.asked.find(player.id()); asked != duels.asked.end()) {
        tellDropped(world, asked->second, player, cs_error::target_player_offline);
        duels.asked.erase(asked);
    }
    std::erase_if(duels.asked, [&](const auto& ask) { return ask.second == player.id(); });
    const auto found = duels.fighting.find(player.id());
    if (found == duels.fighting.end()) return;
    const uint32_t other = found->second;
    endTownDuelBattle(player);
    duels.fighting.erase(other);
    duels.fighting.erase(found);
    tellDropped(world, other, player, cs_error::target_player_offline);
}

const Feature challenges("town duels", [](Feature& feature) {
    feature.afterLogout(leave);
    feature.serve<Request::request_challenge>(requestChallenge);
    feature.serve<Request::response_challenge>(respond);
    feature.serve<Request::challenge_battle_result>(battleResult);
});

}  // namespace
}  // namespace legions::localserver
