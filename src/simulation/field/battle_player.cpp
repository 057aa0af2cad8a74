/*
 * Runs one side of a battle: it builds the legions from the side's records, answers questions
 * about those alive, and supplies the inputs that the side performs. The legions belong to the
 * field, while their data belongs to this class. A command from the interface goes to the network
 * if there is one, or else into a local queue. consumeFrameInput then takes inputs from the
 * replay, the network or that queue, in this order of preference, and logFrameInput writes them
 * down under the current frame.
 */
#include "simulation/field/battle_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_network.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/legion/battle_legion_data.h"

namespace legions {
namespace {

/// The `line` of a record that has no place in the line-up, such as a script legion.
constexpr int noLine = -1;

}  // namespace

BattlePlayer::BattlePlayer(BattleField& field, const cs_battle_player_info& info, bool isOffensive, bool isLocal,
                           cs_battle_input_logs& inputLogs)
    : bf_(field), info_(info), isOffensive_(isOffensive), isLocal_(isLocal), inputLogs_(inputLogs) {}

void BattlePlayer::createLegions() {
    for (const auto& record : info_.legions) legionsData_.push_back(std::make_unique<BattleLegionData>(bf_, record));
    for (const auto& data : legionsData_) {
        if (const auto place = placementOf(data->info())) {
            // Just the line-up counts towards the total. Reinforcements and mirror legions are
            // added later by other methods and leave it unchanged.
            hp_total_ += addLegion(*data, *place, false, nullptr).getStat(StatID::hp_max).toFloat();
        }
    }
}

// Defined here because destroying the unique_ptrs needs the complete BattleLegionData, which the
// header only declares.
BattlePlayer::~BattlePlayer() = default;

void BattlePlayer::keepRoom(std::size_t legions) {
    legions_.reserve(legions);
    legionsData_.reserve(legions);
    aliveLegions_.reserve(legions);
    // A cast of each legion; a replay makes room for all of its own.
    inputLogs_.logs.reserve(legions);
}

void BattlePlayer::setReplayInputLogs(cs_battle_input_logs logs) {
    replayInputLogs_ = std::move(logs);
    // Makes room for the replayed inputs, which are logged again while the battle runs.
    inputLogs_.logs.reserve(inputLogs_.logs.size() + replayInputLogs_.logs.size());
}

std::optional<BattlePlayer::Placement> BattlePlayer::placementOf(const cs_battle_legion_info& record) const {
    BattleLine* line = bf_.findLine(record.line);
    if (line && record.line_row >= 0 && record.line_row <= BattleField::LEGION_INIT_MAX_ROW) {
        return Placement{line, line->getSpawnPos(isOffensive_, record.line_row)};
    }
    BattleDebug::error(fmt::format("BattlePlayer: hero {} stands off the field, line {} row {}", record.template_id,
                                   int{record.line}, int{record.line_row}));
    return std::nullopt;
}

BattleLegion& BattlePlayer::addLegion(const BattleLegionData& data, Placement place, bool isReinforcement,
                                      BattleLegion* creator) {
    BattleLegion& legion =
        bf_.addObject(std::make_unique<BattleLegion>(*this, data, place.line, place.pos, isReinforcement, creator));
    legions_.push_back(&legion);
    return legion;
}

BattleLegion& BattlePlayer::sendScriptReinforcement(const BattleLegionData& data, BattleLine* line, FP::Vector2 pos) {
    BattleLegion& legion = addLegion(data, {line, pos}, true, nullptr);
    // The scripts start after the legion has joined the field and this side's list, so they can
    // find it there.
    legion.initScripts();
    return legion;
}

BattleLegion& BattlePlayer::createMirrorLegion(BattleLegion& creator, const BattleLegion& target) {
    auto owned = std::make_unique<BattleLegionData>(bf_, target.data());
    // The mirror gets data of its own, built from the target's, and keeping it here lets
    // releaseScripts reach it. The reference stays valid when the vector grows, because the vector
    // holds pointers.
    const BattleLegionData& data = *legionsData_.emplace_back(std::move(owned));
    const Placement outsideLanes{nullptr, target.spawnPos()};
    // A record without a line goes straight to the target's spawn position, which avoids the error
    // that placementOf would log. A record with a bad place logs that error and then falls back to
    // the same position.
    const Placement place = data.info().line == noLine ? outsideLanes : placementOf(data.info()).value_or(outsideLanes);
    BattleLegion& legion = addLegion(data, place, false, &creator);
    legion.initScripts();
    return legion;
}

void BattlePlayer::releaseScripts() {
    for (const auto& data : legionsData_) data->releaseScripts();
}

void BattlePlayer::updateFrame() {
    // Until this runs, dead legions are still listed, which is why the queries below test isDead
    // themselves.
    std::erase_if(legions_, [](const BattleLegion* legion) { return legion->isDead(); });
}

const std::vector<BattleLegion*>& BattlePlayer::aliveLegions() const {
    aliveLegions_.clear();
    for (BattleLegion* legion : legions_) {
        if (!legion->isDead()) aliveLegions_.push_back(legion);
    }
    return aliveLegions_;
}

std::vector<BattleLegion*> BattlePlayer::aliveLegions_execludeMirrorLegions() const {
    std::vector<BattleLegion*> alive = legions_;
    std::erase_if(alive, [](const BattleLegion* legion) { return legion->isDead() || legion->isMirrorLegion(); });
    return alive;
}

BattleLegion* BattlePlayer::findLegion(int templateId) const {
    for (BattleLegion* legion : legions_) {
        if (legion->info().template_id == templateId && !legion->isDead()) return legion;
    }
    return nullptr;
}

float BattlePlayer::getHpPercent() const {
    // Without a line-up there is no total to divide by.
    if (hp_total_ == 0.0f) return 0.0f;
    float health = 0.0f;
    for (const BattleLegion* legion : legions_) {
        if (!legion->isDead()) health += legion->hp().toFloat();
    }
    // Legions outside the total can push the share above 1: with a total of 3000, a full line-up
    // and a reinforcement of 1000 give 4000 / 3000, which is cut to 1.
    return std::clamp(health / hp_total_, 0.0f, 1.0f);
}

void BattlePlayer::uiTryCastLegionActiveSkill(BattleLegion& legion) {
    if (legion.isDead() || bf_.isReplay()) return;
    BattleNetwork* network = bf_.netWork();
    // One command at a time may await its answer, and a legion whose accepted command has not yet
    // run cannot be given another.
    if (network && (network->pendingLocalInput() || network->isPending(legion.guid()))) return;
    if (!isLocal_) return BattleDebug::error("BattlePlayer.uiTryCastLegionActiveSkill: Not Local!!!");

    cs_battle_input input;
    input.legionGuid = legion.guid();
    if (network) return network->newLocalInput(input);
    // Repeated presses for one legion leave a single entry in the queue.
    const bool isWaiting = std::ranges::any_of(
        battleInputs_byUI_, [&](const cs_battle_input& waiting) { return waiting.legionGuid == input.legionGuid; });
    if (!isWaiting) battleInputs_byUI_.push_back(input);
}

std::optional<cs_battle_input> BattlePlayer::consumeFrameInput() {
    if (bf_.isReplay()) return consumeFrameInput_fromInputlogs(replayInputLogs_.logs);
    if (BattleNetwork* network = bf_.netWork()) {
        const auto input = consumeFrameInput_fromInputlogs(isLocal_ ? network->localInputs() : network->remoteInputs());
        if (input) network->debugLog(fmt::format("apply input({})", isLocal_ ? "local" : "remote"));
        return input;
    }
    if (battleInputs_byUI_.empty()) return std::nullopt;
    // One command is taken per call, oldest first; the others wait for later calls.
    const cs_battle_input input = battleInputs_byUI_.front();
    battleInputs_byUI_.erase(battleInputs_byUI_.begin());
    return input;
}

std::optional<cs_battle_input> BattlePlayer::consumeFrameInput_fromInputlogs(
    std::vector<cs_battle_input_log>& logs) const {
    // Inputs for past frames are dropped, then the front one is given if it is due now. At frame
    // 20, logs for 18, 20 and 25 lose 18, yield 20 and keep 25. Only the front is compared, so the
    // list has to be in frame order.
    std::erase_if(logs, [&](const cs_battle_input_log& log) { return log.frame < bf_.frameId(); });
    if (logs.empty() || logs.front().frame > bf_.frameId()) return std::nullopt;
    const cs_battle_input input = logs.front().input;
    logs.erase(logs.begin());
    return input;
}

void BattlePlayer::logFrameInput(const cs_battle_input& input) {
    cs_battle_input_log& log = inputLogs_.logs.emplace_back();
    // A replay performs the input in exactly this frame, so it must be logged in the frame that
    // performs it.
    log.frame = bf_.frameId();
    log.input = input;
}

}  // namespace legions
