// The battle of a real-time duel: each side's record, the inputs passed on between the two and the answers to them,
// the frame that both may run up to, and once both have finished, the battle replayed from the inputs that both
// accepted, which settles the duel. A bot fights through a battle of its own that the server steps.

#include "localserver/features/modes/pvp_battle.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "base/log.h"
#include "base/system/files.h"
#include "localserver/feature.h"
#include "localserver/features/heroes/sky_eye_tasks.h"
#include "localserver/features/modes/pvp_room.h"
#include "localserver/features/social/chat.h"
#include "localserver/features/tasks/season_pass.h"
#include "script/files/lua_file.h"
#include "simulation/field/battle_network.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "tables/rows.h"
#include "tables/table_util.h"

namespace legions::localserver {
namespace {

using Push = cs_s_push_type;
using Send = cs_c_push_type;
using Var = E_g_global_var;

/// A bot's battle runs at the logic's own pace.
constexpr double kBotFrameSeconds = 0.125;
/// How long the server waits for the second side's end once the first has finished; then the replay decides alone,
/// so that a side whose rival went silent is not left on its result screen for good.
constexpr double kSecondFinishSeconds = 30;

/// Points the script loader at the server's own content while a battle of the server's runs, and back after: a client
/// in the same process may have pointed it elsewhere.
class ServerScripts {
public:
    ServerScripts() : clients_(LuaFile::CurrentPathHook()) {
        LuaFile::SetResourceDirectory((packedContentFolder() / "resources").string());
    }
    ~ServerScripts() { LuaFile::SetPathHook(clients_); }
    ServerScripts(const ServerScripts&) = delete;
    ServerScripts& operator=(const ServerScripts&) = delete;

private:
    LuaFile::PathHook clients_;
};

struct BotBattle;

/// One side of the battle, 0 the attacker.
struct Side {
    uint32_t id = 0;
    /// The command sent and not yet answered by the rival.
    std::optional<cs_battle_input_log> pending;
    /// The commands that the rival accepted, at the frames where both perform them.
    std::vector<cs_battle_input_log> committed;
    std::optional<uint32_t> pingFrame;
    bool finished = false;
    /// The side's own heroes that fight, by their guids.
    std::vector<uint64_t> heroes;
    /// The public heroes that fight for it.
    size_t publicHeroes = 0;
};

struct Duel {
    uint32_t serial = 0;
    /// As the attacker sees it.
    cs_battle_field_info record;
    std::array<Side, 2> sides;
    /// Shared with what a request keeps of the duels, so that a refusal can put them back.
    std::shared_ptr<BotBattle> bot;
    uint32_t maxFrame = 0;
    bool settling = false;
    /// A town duel counts for nothing: its end is only told.
    bool friendly = false;
};

struct PvpBattles {
    /// By the duel's number.
    std::map<uint32_t, Duel> duels;
    uint32_t serials = 0;
    /// The number of the town duel each player fights, by the player's id; above those of the matches.
    std::map<uint32_t, uint32_t> townDuels;
    uint32_t townDuelNumbers = 0x80000000;
    /// A test's change to each match's record.
    std::function<void(cs_battle_field_info&)> shape;
};

PvpBattles& battlesOf(World& world) {
    return world.data<PvpBattles>();
}

void onNewInput(World& world, uint32_t matchId, int side, const cs_pvp_newInput& input);
void onAccept(World& world, uint32_t matchId, int side, const cs_pvp_inputAccept& accept);
void onDecline(World& world, uint32_t matchId, int side, const cs_pvp_inputDecline& decline);
void onFinished(World& world, uint32_t matchId, int side);
void onPing(World& world, uint32_t matchId, int side, const cs_pvp_ping& ping);

/// The bot's way to the duel: what its battle sends goes where a client's pushes go.
class BotLink final : public IBattleLink {
public:
    BotLink(World& world, uint32_t matchId, int side) : world_(world), matchId_(matchId), side_(side) {}

    std::uint64_t serverMilliseconds() const override { return uint64_t{world_.now()} * 1000; }
    void sendPing(const cs_pvp_ping& ping) override { onPing(world_, matchId_, side_, ping); }
    void sendNewInput(const cs_pvp_newInput& input) override { onNewInput(world_, matchId_, side_, input); }
    void sendInputAccept(const cs_pvp_inputAccept& accept) override { onAccept(world_, matchId_, side_, accept); }
    void sendInputDecline(const cs_pvp_inputDecline& decline) override { onDecline(world_, matchId_, side_, decline); }
    void sendFinished() override { onFinished(world_, matchId_, side_); }

private:
    World& world_;
    uint32_t matchId_;
    int side_;
};

/// A bot's side: its own battle, in which it casts as soon as a skill is ready.
struct BotBattle {
    int side = 0;
    BattleField field;

    BattleNetwork& network() { return *field.netWork(); }
};

Duel* duelOf(World& world, uint32_t matchId) {
    auto& duels = battlesOf(world).duels;
    const auto found = duels.find(matchId);
    return found == duels.end() ? nullptr : &found->second;
}

/// The number of the player's match, or of his town duel; 0 for neither.
uint32_t duelNumberOf(const Player& player) {
    if (const uint32_t matchId = pvpMatchId(player)) return matchId;
    const auto& town = battlesOf(player.world()).townDuels;
    const auto found = town.find(player.id());
    return found == town.end() ? 0 : found->second;
}

/// The duel of the player with the player's side, or null.
Duel* duelOf(const Player& player, int* side = nullptr) {
    Duel* duel = duelOf(player.world(), duelNumberOf(player));
    if (duel && side) *side = duel->sides[0].id == player.id() ? 0 : 1;
    return duel;
}

Player* playerOf(World& world, const Duel& duel, int side) {
    Player* player = world.findPlayerById(duel.sides[side].id);
    return player && !player->isBot() ? player : nullptr;
}

/// The one of the two whose clock runs the bot: the bot has none of its own.
Player* keeperOf(World& world, const Duel& duel) {
    Player* off = playerOf(world, duel, 0);
    return off ? off : playerOf(world, duel, 1);
}

// What reaches a side: a client hears a push, the bot's battle is told directly.

void tellNewInput(World& world, Duel& duel, int side, const cs_battle_input_log& log) {
    if (duel.bot && duel.bot->side == side) return duel.bot->network().pvp_newInput(log);
    if (Player* player = playerOf(world, duel, side)) player->push<Push::pvp_battle_newInput>(log);
}

void tellAccepted(World& world, Duel& duel, int side, uint32_t frame) {
    if (duel.bot && duel.bot->side == side) return duel.bot->network().pvp_inputAccept();
    if (Player* player = playerOf(world, duel, side)) player->push<Push::pvp_battle_inputAccept>({frame});
}

void tellDeclined(World& world, Duel& duel, int side, const cs_pvp_inputDeclined& declined) {
    if (duel.bot && duel.bot->side == side) return duel.bot->network().pvp_inputDecline(declined);
    if (Player* player = playerOf(world, duel, side)) player->push<Push::pvp_battle_inputDecline>(declined);
}

void tellFinished(World& world, Duel& duel, int side) {
    if (duel.bot && duel.bot->side == side) return duel.bot->network().finished_remote();
    if (Player* player = playerOf(world, duel, side)) player->push<Push::pvp_battle_finished>();
}

void tellMaxFrame(World& world, Duel& duel, uint32_t frame) {
    for (int side = 0; side < 2; ++side) {
        if (duel.bot && duel.bot->side == side) {
            duel.bot->network().syncMaxFrame(frame);
        } else if (Player* player = playerOf(world, duel, side)) {
            player->push<Push::pvp_sync_max_frame>({frame});
        }
    }
}

void onNewInput(World& world, uint32_t matchId, int side, const cs_pvp_newInput& input) {
    Duel* duel = duelOf(world, matchId);
    if (!duel || duel->settling) return;
    duel->sides[side].pending = input.log;
    tellNewInput(world, *duel, 1 - side, input.log);
}

/// The rival has taken the side's command at its frame: both perform it there.
void onAccept(World& world, uint32_t matchId, int side, const cs_pvp_inputAccept& accept) {
    Duel* duel = duelOf(world, matchId);
    if (!duel || duel->settling) return;
    Side& sender = duel->sides[1 - side];
    if (!sender.pending) return logWarning("local server: a duel's input accepted that nobody sent");
    sender.committed.push_back(*std::exchange(sender.pending, std::nullopt));
    tellAccepted(world, *duel, 1 - side, accept.frame);
}

/// The rival came too late for the frame: it has moved the command to its next frame, or the sender sends it again.
void onDecline(World& world, uint32_t matchId, int side, const cs_pvp_inputDecline& decline) {
    Duel* duel = duelOf(world, matchId);
    if (!duel || duel->settling) return;
    Side& sender = duel->sides[1 - side];
    if (!sender.pending) return logWarning("local server: a duel's input declined that nobody sent");
    if (LockStepSettings::fromGlobalVars().optimizedDecline) {
        cs_battle_input_log moved = *sender.pending;
        moved.frame = decline.frameId_cast;
        sender.committed.push_back(moved);
    }
    sender.pending.reset();
    tellDeclined(world, *duel, 1 - side,
                 {.frame_whenRivalDecline = decline.frame, .frameId_cast = decline.frameId_cast});
}

/// Both sides may run one interval past the slower one, and one frame more, in which the slower one pings again.
void onPing(World& world, uint32_t matchId, int side, const cs_pvp_ping& ping) {
    Duel* duel = duelOf(world, matchId);
    if (!duel || duel->settling) return;
    duel->sides[side].pingFrame = ping.currentFrameId;
    const auto& [off, def] = duel->sides;
    if (!off.pingFrame || !def.pingFrame) return;
    const auto interval = static_cast<uint32_t>(std::max(1, LockStepSettings::fromGlobalVars().pingInterval));
    const uint32_t frame = std::min(*off.pingFrame, *def.pingFrame) + interval + 1;
    if (frame <= duel->maxFrame) return;
    duel->maxFrame = frame;
    tellMaxFrame(world, *duel, frame);
}

/// The battle as both sides fought it, from the inputs that both accepted.
cs_battle_replay_info replayOf(const Duel& duel) {
    cs_battle_replay_info replay{.bf_info = duel.record};
    replay.bf_info.isPlayerOff = true;
    replay.off_input_logs.logs = duel.sides[0].committed;
    replay.def_input_logs.logs = duel.sides[1].committed;
    return replay;
}

/// Tells both sides of a town duel who won, and forgets it.
void endTownDuel(World& world, uint32_t number, const std::array<Player*, 2>& players, bool attackersWon) {
    PvpBattles& battles = battlesOf(world);
    battles.duels.erase(number);
    for (int side = 0; side < 2; ++side) {
        if (!players[side]) continue;
        battles.townDuels.erase(players[side]->id());
        players[side]->push<Push::pvp_battle_result>({.isWin = attackersWon == (side == 0)});
    }
}

/// Replays the battle, tells both sides its outcome and ends the duel.
/// A battle won with none of the public heroes, or with them alone, counts toward the season's aims of those wins.
void countWinByHeroes(Player* winner, const Side& side) {
    if (!winner) return;
    if (side.publicHeroes == 0 && !side.heroes.empty()) countAmassAims(*winner, E_g_amass_aim_type::pvp_win_noPublic);
    if (side.publicHeroes != 0 && side.heroes.empty()) countAmassAims(*winner, E_g_amass_aim_type::pvp_win_onlyPublic);
}

void settle(World& world, uint32_t matchId, uint32_t serial) {
    Duel* duel = duelOf(world, matchId);
    if (!duel || duel->serial != serial) return;
    cs_battle_replay_info replay = replayOf(*duel);
    const cs_battle_result result = [&] {
        const ServerScripts scripts;
        return runReplay(replay).result;
    }();
    // A command whose frame another took was performed a frame or more later: the kept replay tells where, as the
    // clients' own records do.
    replay.off_input_logs = result.off_input_logs;
    replay.def_input_logs = result.def_input_logs;
    const bool attackersWon = result.type == cs_battle_result_type::off_win;
    std::array<Player*, 2> players{world.findPlayerById(duel->sides[0].id), world.findPlayerById(duel->sides[1].id)};
    if (duel->friendly) return endTownDuel(world, matchId, players, attackersWon);
    for (int side = 0; side < 2; ++side)
        if (players[side]) countSkyEyeDeed(*players[side], duel->sides[side].heroes, SkyEyeDeed::duel);
    const Side winners = duel->sides[attackersWon ? 0 : 1];
    battlesOf(world).duels.erase(matchId);
    if (players[0]) endPvpMatch(*players[0]);
    std::array<uint64_t, 2> replayIds{};
    for (int side = 0; side < 2; ++side) {
        if (!players[side]) continue;
        // Each watches it again from his own side.
        cs_battle_replay_info own = replay;
        own.bf_info.isPlayerOff = side == 0;
        replayIds[side] = keepLocalReplay(*players[side], std::move(own));
    }
    settlePvpBattle(players, attackersWon, replayIds);
    countWinByHeroes(players[attackersWon ? 0 : 1], winners);
}

/// Settled after the message that ends the battle, since the bot's battle may be inside its own frame now.
void settleLater(World& world, Duel& duel, uint32_t matchId, double seconds) {
    Player* keeper = keeperOf(world, duel);
    if (!keeper) return;
    keeper->after(seconds, [matchId, serial = duel.serial](Player& self) {
        Duel* due = duelOf(self.world(), matchId);
        if (!due || due->serial != serial) return;
        due->settling = true;
        settle(self.world(), matchId, serial);
    });
}

void onFinished(World& world, uint32_t matchId, int side) {
    Duel* duel = duelOf(world, matchId);
    if (!duel || duel->settling) return;
    duel->sides[side].finished = true;
    tellFinished(world, *duel, 1 - side);
    const bool both = duel->sides[0].finished && duel->sides[1].finished;
    if (both) duel->settling = true;
    settleLater(world, *duel, matchId, both ? 0 : kSecondFinishSeconds);
}

/// One logic frame of the bot's battle, and the next one scheduled, until it has ended.
void stepBot(Player& keeper, uint32_t matchId, uint32_t serial) {
    Duel* duel = duelOf(keeper.world(), matchId);
    if (!duel || duel->serial != serial || !duel->bot || duel->settling) return;
    BattleField& field = duel->bot->field;
    {
        const ServerScripts scripts;
        castWhenReady(field);
        stepBattle(field);
    }
    // Stepping may have settled and removed the duel.
    duel = duelOf(keeper.world(), matchId);
    if (!duel || duel->serial != serial || field.isDecided()) return;
    keeper.after(kBotFrameSeconds, [matchId, serial](Player& self) { stepBot(self, matchId, serial); });
}

BattleEDHero publicHero(uint16_t heroId) {
    BattleEDHero hero{.id = heroId};
    for (const g_pvp_publicHeros& row : g_pvp_publicHeros_k) {
        if (row.hero_id != heroId) continue;
        hero.passively_skill0 = row.skill1_id;
        hero.passively_skill1 = row.skill2_id;
        hero.passively_skill2 = row.skill3_id;
    }
    return hero;
}

/// A side's legions from its boxes, under its name.
cs_battle_player_info armyOf(const Player& player, const PvpPicks& picks) {
    std::vector<BattleEDHero> lineUp(picks.size());
    for (size_t place = 0; place < picks.size(); ++place) {
        const PvpPick& pick = picks[place];
        if (pick.heroId == 0) continue;
        const auto own = std::ranges::find(player.state.heros, pick.guid, &cs_hero::guid);
        lineUp[place] = own != player.state.heros.end() ? toBattleEDHero(*own) : publicHero(pick.heroId);
    }
    cs_battle_player_info army = makeArmy(lineUp);
    army.name = player.state.player_info.name;
    army.player_id = player.id();
    army.icon_index = player.state.player_info.icon_index;
    if (const auto* role = g_role_info_k.find(player.state.player_info.role_id)) army.icon = role->player_icon;
    return army;
}

std::string mapOfDuels() {
    const auto battleId = static_cast<uint16_t>(std::max(0, TableUtil::GetGlobalVarInt(Var::pvp_battle_id)));
    const g_battle* battle = g_battle_k.find(battleId);
    return battle ? battle->map : "chibizhizhan";
}

void startBot(World& world, Duel& duel, uint32_t matchId, int side) {
    auto bot = std::make_shared<BotBattle>();
    bot->side = side;
    cs_battle_rtspvp_info own{.bf_info = duel.record};
    own.bf_info.isPlayerOff = side == 0;
    {
        const ServerScripts scripts;
        bot->field.Initialize(own, std::make_shared<BotLink>(world, matchId, side), LockStepSettings::fromGlobalVars());
    }
    duel.bot = std::move(bot);
    if (Player* keeper = keeperOf(world, duel)) {
        keeper->after(kBotFrameSeconds,
                      [matchId, serial = duel.serial](Player& self) { stepBot(self, matchId, serial); });
    }
}

template <class Body, class Handle>
auto fromClient(Handle handle) {
    return [handle](Player& player, const Body& body) {
        int side = 0;
        if (duelOf(player, &side)) handle(player.world(), duelNumberOf(player), side, body);
    };
}

const Feature pvpBattle("pvp battle", [](Feature& feature) {
    feature.onPush<Send::pvp_battle_newInput>(fromClient<cs_pvp_newInput>(onNewInput));
    feature.onPush<Send::pvp_battle_inputAccept>(fromClient<cs_pvp_inputAccept>(onAccept));
    feature.onPush<Send::pvp_battle_inputDecline>(fromClient<cs_pvp_inputDecline>(onDecline));
    feature.onPush<Send::pvp_ping>(fromClient<cs_pvp_ping>(onPing));
    feature.onPush<Send::pvp_battle_finished>([](Player& player) {
        int side = 0;
        if (duelOf(player, &side)) onFinished(player.world(), duelNumberOf(player), side);
    });
});

}  // namespace

void startPvpBattle(World& world, uint32_t attacker, uint32_t defender, const PvpPicks& offPicks,
                    const PvpPicks& defPicks) {
    Player* off = world.findPlayerById(attacker);
    Player* def = world.findPlayerById(defender);
    if (!off || !def) return;
    cs_battle_field_info record = makeBattleRecord(E_g_battle_type::pvp, mapOfDuels(), armyOf(*off, offPicks),
                                                   armyOf(*def, defPicks), world.random);
    record.pvp_multiple = static_cast<float>(std::max(1, TableUtil::GetGlobalVarInt(Var::pvp_battle_multiple)));
    startPvpBattle(world, attacker, defender, std::move(record));
    Duel* duel = duelOf(world, pvpMatchId(*off));
    if (!duel) return;
    // A public hero's pick holds his template where an own hero's holds the guid.
    for (int side = 0; side < 2; ++side) {
        const Player& player = side == 0 ? *off : *def;
        for (const PvpPick& pick : side == 0 ? offPicks : defPicks) {
            if (pick.heroId == 0) continue;
            if (std::ranges::count(player.state.heros, pick.guid, &cs_hero::guid) > 0) {
                duel->sides[side].heroes.push_back(pick.guid);
            } else {
                ++duel->sides[side].publicHeroes;
            }
        }
    }
}

void startPvpBattle(World& world, uint32_t attacker, uint32_t defender, cs_battle_field_info record) {
    Player* off = world.findPlayerById(attacker);
    Player* def = world.findPlayerById(defender);
    if (!off || !def) return;
    const uint32_t matchId = pvpMatchId(*off);
    PvpBattles& battles = battlesOf(world);
    if (battles.shape) battles.shape(record);
    Duel& duel = battles.duels[matchId];
    duel = Duel{.serial = ++battles.serials, .record = std::move(record)};
    duel.sides[0].id = attacker;
    duel.sides[1].id = defender;
    for (int side = 0; side < 2; ++side) {
        Player* player = side == 0 ? off : def;
        if (player->isBot()) {
            startBot(world, duel, matchId, side);
            continue;
        }
        cs_battle_rtspvp_info own{.bf_info = duel.record};
        own.bf_info.isPlayerOff = side == 0;
        player->push<Push::pvp_bp_finish>(own);
    }
}

void shapePvpBattles(World& world, std::function<void(cs_battle_field_info&)> shape) {
    battlesOf(world).shape = std::move(shape);
}

bool pvpBattleOn(const Player& player) {
    const Duel* duel = duelOf(player);
    return duel && !duel->settling;
}

void endPvpBattle(Player& player) {
    battlesOf(player.world()).duels.erase(pvpMatchId(player));
}

void startTownDuelBattle(World& world, uint32_t attacker, uint32_t defender, const cs_battle_field_info& record) {
    PvpBattles& battles = battlesOf(world);
    const uint32_t number = ++battles.townDuelNumbers;
    Duel& duel = battles.duels[number];
    duel = Duel{.serial = ++battles.serials, .record = record, .friendly = true};
    duel.sides[0].id = attacker;
    duel.sides[1].id = defender;
    battles.townDuels[attacker] = battles.townDuels[defender] = number;
}

bool inTownDuel(const Player& player) {
    return battlesOf(player.world()).townDuels.contains(player.id());
}

void endTownDuelBattle(Player& player) {
    PvpBattles& battles = battlesOf(player.world());
    const auto found = battles.townDuels.find(player.id());
    if (found == battles.townDuels.end()) return;
    const uint32_t number = found->second;
    if (const Duel* duel = duelOf(player.world(), number)) {
        for (const Side& side : duel->sides) battles.townDuels.erase(side.id);
    }
    battles.duels.erase(number);
}

bool giveUpTownDuel(Player& giver) {
    PvpBattles& battles = battlesOf(giver.world());
    const auto found = battles.townDuels.find(giver.id());
    if (found == battles.townDuels.end()) return false;
    const uint32_t number = found->second;
    const Duel* duel = duelOf(giver.world(), number);
    if (!duel) return false;
    World& world = giver.world();
    const std::array<Player*, 2> players{world.findPlayerById(duel->sides[0].id),
                                         world.findPlayerById(duel->sides[1].id)};
    const bool giverAttacks = duel->sides[0].id == giver.id();
    endTownDuel(world, number, players, !giverAttacks);
    return true;
}

size_t pvpBotBattles(World& world) {
    return static_cast<size_t>(
        std::ranges::count_if(battlesOf(world).duels, [](const auto& entry) { return entry.second.bot != nullptr; }));
}

}  // namespace legions::localserver
