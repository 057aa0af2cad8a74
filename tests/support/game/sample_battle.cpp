/*
 * Builds fixed battle records and takes a client straight into them. The entering functions go
 * through enter, which wraps the record in a DirectLaunch, starts the battle through GameFlow and
 * settles the client. enterBattle and enterReplay then replace the listener that follows a
 * battle's end, and enterToTheResult leaves it in place. The field returned is the one that
 * fightToTheEnd plays out.
 */
#include "support/game/sample_battle.h"

#include <type_traits>

#include "base/math/random.h"
#include "battle/runtime/battle_mgr.h"
#include "core/config/client_build.h"
#include "flow/game_flow.h"
#include "script/files/lua_file.h"
#include "simulation/field/battle_field.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "support/flow/game_client.h"

namespace legions {
namespace {

// Starts the battle from a finished record, of a fight or of a replay, with no formation asked of
// the player.
template <class Record>
struct DirectLaunch final : BattleLaunch {
    void start(bool) override { BattleMgr::inst()->InitializeRunTimeBattle(record, nullptr); }

    Record record;
};

std::int64_t powerOf(const cs_battle_player_info& side) {
    std::int64_t power = 0;
    for (const cs_battle_legion_info& legion : side.legions) power += legion.power;
    return power;
}

template <class Record>
BattleField& enter(GameClient& client, const Record& record, bool isOffensive = true) {
    const auto launch = std::make_shared<DirectLaunch<Record>>();
    launch->record = record;
    launch->isOffensive = isOffensive;
    // Which is what skips the formation screen.
    launch->isReplay = true;
    // The callback shares ownership of the launch, which therefore outlives this function if it is
    // called later.
    GameFlow::inst().initBattle(
        {launch->type, launch->map, [launch] { BattleMgr::inst()->InitializeBattleEmBattle(launch); }});
    client.settle();
    if constexpr (std::is_same_v<Record, cs_battle_field_info>) {
        // The powers that the skipped formation screen would have noted.
        BattleMgr::inst()->SetPowers(true, powerOf(record.off_player));
        BattleMgr::inst()->SetPowers(false, powerOf(record.def_player));
    }
    return BattleMgr::inst()->bf();
}

BattleField& withoutResultScreen(BattleField& field) {
    // A bare IBattleStopping takes the place of the listener that would lead on to the report and
    // the result screen.
    field.listeners().stopping = std::make_shared<IBattleStopping>();
    return field;
}

}  // namespace

cs_battle_field_info sampleBattleRecord() {
    const auto hero = [](std::uint16_t id) { return BattleEDHero{.id = id, .level = 30}; };
    // The empty entries are gaps in the formation: nine places hold seven heroes.
    const BattleEDHero lineUp[] = {hero(14005), hero(15001), hero(15005), hero(14002), hero(15002),
                                   {},          hero(14001), {},          hero(15003)};
    // The sample player, as the server names them in a story battle.
    cs_battle_player_info army = makeArmy(lineUp);
    army.name = "Veteran";
    army.icon = "portrait_1";
    // The fixed seed makes each call build the same battle.
    Random random(1);
    return makeBattleRecord(E_g_battle_type::story_battle, 3, std::move(army), random);
}

cs_battle_field_info scoredBattleRecord() {
    cs_battle_field_info record = sampleBattleRecord();
    record.battle_id = 5;
    record.battle_type = idOf(E_g_battle_type::trial_money);
    record.data_collection_type = idOf(E_g_battle_data_collect_type::kill_hero_hp_percent);
    return record;
}

BattleField& enterBattle(GameClient& client, const cs_battle_field_info& record) {
    return withoutResultScreen(enter(client, record, record.isPlayerOff));
}

BattleField& enterToTheResult(GameClient& client, const cs_battle_field_info& record) {
    return enter(client, record, record.isPlayerOff);
}

BattleField& enterToTheResult(GameClient& client, const cs_battle_replay_info& replay) {
    return enter(client, replay);
}

BattleField& enterReplay(GameClient& client, const cs_battle_replay_info& replay) {
    return withoutResultScreen(enter(client, replay));
}

void fightToTheEnd(GameClient& client, BattleField& field) {
    // Casting begins only after the opening.
    client.waitUntil([&] { return !field.isBattleCryStage(); }, "the end of the opening");
    // A whole battle outlasts the client's usual patience, so it is raised to 9000 for this wait
    // and put back afterwards.
    const int patience = std::exchange(client.patience, 30 * 300);
    // The condition does the playing: each time it is asked, it first casts what is ready and then
    // looks whether the battle is decided.
    client.waitUntil([&] { return castWhenReady(field), field.isDecided(); }, "the end of the battle");
    client.patience = patience;
}

cs_battle_field_info oneSidedBattleRecord(bool attackersWin) {
    cs_battle_field_info record = sampleBattleRecord();
    // The losing side keeps only its first legion, and the other side stays whole: with
    // attackersWin it is the defender that shrinks.
    auto& losers = (attackersWin ? record.def_player : record.off_player).legions;
    losers.resize(1);
    return record;
}

cs_battle_replay_info oneSidedReplay() {
    // No client takes part here, so the scripts' directory is set before the battle is played.
    LuaFile::SetResourceDirectory(ClientBuild::resourceDirectory().string());
    return playAndRecord(oneSidedBattleRecord(true));
}

}  // namespace legions
