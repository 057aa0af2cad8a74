/*
 * Runs whole battles in a plain loop, with no display. runToEnd steps a field until it has a
 * result; playAndRecord adds commands before each step to produce a replay, and runReplay plays
 * one back while BattleDigest hashes the state, so that two runs can be compared.
 */
#include "simulation/headless/headless_battle.h"

#include "base/failure.h"
#include "script/files/lua_file.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "tables/index/table_loading.h"

namespace legions {
namespace {

// Slightly longer than a logic frame, which lasts 0.125 s at 8 frames per second.
constexpr float stepSeconds = 0.13f;
/// The frames that a result can count, and some for the opening and the end.
constexpr int maxSteps = 0xFFFF + 100;

}  // namespace

void loadBattleResources(const std::filesystem::path& resourceDirectory) {
    loadAllTables(resourceDirectory);
    LuaFile::SetResourceDirectory(resourceDirectory.string());
}

BattleDigest::BattleDigest(BattleField& field) : field_(field) {
    field.setFrameObserver([this] {
        // A fresh digest for each frame keeps an early difference from spreading to later frames;
        // whole_ chains them all.
        StateDigest frame;
        field_.digest(frame);
        frames_.push_back(frame.value());
        whole_.add(frame.value());
    });
}

BattleDigest::~BattleDigest() {
    // The observer holds a pointer to this object, so it must be removed before the object goes.
    field_.setFrameObserver(nullptr);
}

void stepBattle(BattleField& field) {
    field.update(stepSeconds);
}

cs_battle_result runToEnd(BattleField& field, const std::function<void()>& beforeStep) {
    for (int steps = 0; !field.result(); ++steps) {
        if (steps == maxSteps) fail("The battle has not ended after {} logic frames", field.frameId());
        if (beforeStep) beforeStep();
        stepBattle(field);
    }
    return *field.result();
}

void castWhenReady(BattleField& field) {
    BattlePlayer& player = field.getLocalPlayer(true);
    for (BattleLegion* legion : player.legions()) {
        if (!legion->isReadyToCast() || legion->isMirrorLegion()) continue;
        const auto targets = legion->previewActiveSkillTargets();
        // An empty target list holds the cast back, but no list at all does not. The command is
        // merely queued or sent, so the loop's list stays unchanged.
        if (!targets || !targets->empty()) player.uiTryCastLegionActiveSkill(*legion);
    }
}

std::string ReplayOutcome::summary() const {
    return fmt::format("result={} stars={} frames={} digest={:016x}", enumName(result.type), result.star,
                       result.frame_count, digest);
}

ReplayOutcome runReplay(const cs_battle_replay_info& replay) {
    BattleField field;
    // Attached before Initialize so that no frame is missed, and declared after the field so that
    // it is destroyed first.
    const BattleDigest digest(field);
    field.Initialize(replay);
    cs_battle_result result = runToEnd(field);
    return {std::move(result), digest.value(), digest.frames()};
}

cs_battle_replay_info playAndRecord(const cs_battle_field_info& record) {
    BattleField field;
    field.Initialize(record);
    runToEnd(field, [&] { castWhenReady(field); });
    return field.recordReplay();
}

}  // namespace legions
