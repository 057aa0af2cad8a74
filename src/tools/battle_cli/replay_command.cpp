/*
 * Registers two commands that run a battle again from an encoded replay file. Both go through
 * replayFile, which decodes the file and loads the resources before it runs the replay. They
 * differ only in what they print of the outcome: its summary, or one line for each frame.
 */
#include <iostream>

#include "base/failure.h"
#include "base/system/files.h"
#include "protocol/codec/streams.h"
#include "simulation/headless/headless_battle.h"
#include "tools/battle_cli/battle_command.h"

namespace legions {
namespace {

/// The arguments are FILE [RESOURCES].
ReplayOutcome replayFile(std::span<const std::string> arguments) {
    const auto bytes = readFile(arguments[0]);
    if (!bytes) fail("cannot read {}", arguments[0]);
    cs_battle_replay_info replay;
    if (!codec::decode(codec::asBytes(*bytes), replay)) fail("{} is no replay", arguments[0]);
    loadBattleResources(arguments.size() > 1 ? std::filesystem::path(arguments[1])
                                             : packedContentFolder() / "resources");
    return runReplay(replay);
}

int printOutcome(std::span<const std::string> arguments) {
    std::cout << replayFile(arguments).summary() << '\n';
    return 0;
}

int printFrames(std::span<const std::string> arguments) {
    const ReplayOutcome outcome = replayFile(arguments);
    // The count rises before it is printed, so the first frame is 1. Digests are padded to 16 hex
    // digits, which keeps the lines of two runs comparable by a plain text comparison.
    for (int frame = 0; const std::uint64_t digest : outcome.frameDigests) {
        std::cout << fmt::format("{} {:016x}\n", ++frame, digest);
    }
    return 0;
}

const BattleCommand replay("replay", "FILE [RESOURCES]",
                           "runs an encoded cs_battle_replay_info; prints its result and the digest of all its frames",
                           printOutcome);
const BattleCommand frames("frames", "FILE [RESOURCES]",
                           "prints the digest of each frame of a replay, to find where two runs part", printFrames);

}  // namespace
}  // namespace legions
