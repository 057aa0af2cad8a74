// The battles of tests/replays/. Between them they use every sample script.

#include <iostream>

#include "base/math/random.h"
#include "base/system/files.h"
#include "protocol/codec/streams.h"
#include "simulation/headless/headless_battle.h"
#include "simulation/records/battle_records.h"
#include "tools/battle_cli/battle_command.h"

namespace legions {
namespace {

using Type = E_g_battle_type;

/// The hero ids are by place in the formation; 0 leaves a place empty.
cs_battle_player_info army(std::uint8_t level, std::initializer_list<int> heroIds) {
    std::vector<BattleEDHero> lineUp;
    // Every place gets the army's level, empty ones too; in {0, 13045} the first place is empty
    // and the second holds hero 13045.
    for (const int id : heroIds) lineUp.push_back({.id = id, .level = level});
    return makeArmy(lineUp);
}

std::vector<std::pair<std::string, cs_battle_field_info>> sampleBattles() {
    // The fixed seed starts the same sequence at each run. The braced list below is evaluated in
    // its written order, so moving or inserting a battle can change the draws of those after it.
    Random random(1);
    const auto host = army(
        10, {15002, 15001, 15005, 14002, 14005, 13061, 14007, 14006, 13002, 12057, 14001, 15003, 15004, 14003, 14004});
    const auto rivals = army(
        14, {12056, 13052, 13045, 13063, 15002, 12059, 14002, 15005, 14006, 13061, 12055, 13048, 13062, 12058, 15003});
    return {
        {"skirmish",
         makeBattleRecord(Type::story_battle, 1, army(1, {0, 13045, 13052, 0, 0, 0, 0, 14001, 12055}), random)},
        {"relief",
         makeBattleRecord(Type::story_battle, 2, army(5, {0, 15002, 15001, 13002, 0, 0, 13048, 14004, 13062}), random)},
        {"warlord", makeBattleRecord(Type::climb, 3, host, random)},
        {"waves", makeBattleRecord(Type::trial_exp, 4, army(4, {0, 14006, 14002, 14007, 0, 0, 15003, 15004}), random)},
        {"thirty_legions", makeBattleRecord(Type::arena, "chibizhizhan", host, rivals, random)},
    };
}

int recordBattles(std::span<const std::string> arguments) {
    // There is exactly one argument, as the command is registered with "FOLDER".
    const std::filesystem::path folder = arguments[0];
    loadBattleResources(packedContentFolder() / "resources");
    for (const auto& [name, battle] : sampleBattles()) {
        const cs_battle_replay_info replay = playAndRecord(battle);
        // The outcome is taken from running the finished replay, not from the fight that recorded
        // it, so the two files of a battle belong together.
        const std::string outcome = runReplay(replay).summary() + "\n";
        writeFile(folder / (name + ".replay"), codec::asChars(codec::encode(replay)));
        writeFile(folder / (name + ".outcome"), outcome);
        std::cout << name << ": " << outcome;
    }
    return 0;
}

// Constructing this static object registers the command, and `recordBattles` is reached only
// through it.
const BattleCommand command("record", "FOLDER", "fights the sample battles anew, and writes their replays and outcomes",
                            recordBattles);

}  // namespace
}  // namespace legions
