/*
 * Keeps two clients in step by agreeing on the frame in which each command runs. A local command
 * is sent with a frame some way ahead and stays pending until the answer comes; then it moves to
 * the local inputs, from which the player takes it when the field reaches that frame. Commands
 * from the rival are checked against the current frame and put among the remote inputs. The delay
 * adapts to how early or late the answers show commands to be.
 */
#include "simulation/field/battle_network.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "base/math/rounding.h"
#include "simulation/battle_debug.h"
#include "simulation/field/battle_field.h"
#include "tables/table_util.h"

namespace legions {
namespace {

constexpr float framesPerSecond = 8.0f;
constexpr float delaySecondsPerMultiple = 0.5f;

}  // namespace

LockStepSettings LockStepSettings::fromGlobalVars() {
    return {TableUtil::GetGlobalVarInt(E_g_global_var::pvp_is_ping) == 1,
            TableUtil::GetGlobalVarInt(E_g_global_var::pvp_ping_interval),
            TableUtil::GetGlobalVarInt(E_g_global_var::pvp_optimizedDecline_isOpen) == 1};
}

// The multiple becomes a delay in frames: a multiple of 2 gives 2 * 8 * 0.5 = 8 frames.
BattleNetwork::BattleNetwork(BattleField& field, const cs_battle_field_info& info, std::shared_ptr<IBattleLink> link,
                             LockStepSettings settings)
    : bf_(field),
      link_(std::move(link)),
      settings_(settings),
      init_input_delay_(toInteger<std::int16_t>(info.pvp_multiple * framesPerSecond * delaySecondsPerMultiple)),
      inputDelay_(init_input_delay_) {}

bool BattleNetwork::isPending(int legionGuid) const {
    // The current frame counts as waiting too, since its input may not have been consumed yet.
    return std::ranges::any_of(localInputs_, [&](const cs_battle_input_log& log) {
        return log.input.legionGuid == legionGuid && log.frame >= bf_.frameId();
    });
}

void BattleNetwork::ping() {
    const std::int64_t frame = bf_.frameId();
    // An interval of 0 means a single ping at frame 0, and testing for it first avoids a division
    // by zero.
    const bool isDue = settings_.pingInterval == 0 ? frame == 0 : frame % settings_.pingInterval == 0;
    if (!settings_.isPing || !isDue) return;
    cs_pvp_ping record;
    record.currentLocalServerTS = link_->serverMilliseconds();
    record.currentFrameId = bf_.frameId();
    record.hasActiveSkillShowedSinceLastPing = std::exchange(hasActiveSkillShowedSinceLastPing_, false);
    link_->sendPing(record);
    bf_.resetAccFrameTime();
}

void BattleNetwork::newLocalInput(const cs_battle_input& input) {
    if (finished_local_ || finished_remote_) return;
    pendingLocalInput_ = cs_battle_input_log();
    pendingLocalInput_->input = input;
    sendPending();
    debugLog(fmt::format("new local input sended. frame={}", pendingLocalInput_->frame));
}

void BattleNetwork::sendPending() {
    // The frame is counted from now, so a resent command gets a new frame and not its old one.
    pendingLocalInput_->frame = bf_.frameId() + static_cast<std::uint32_t>(inputDelay_);
    cs_pvp_newInput record;
    record.frame = bf_.frameId();
    record.log = *pendingLocalInput_;
    link_->sendNewInput(record);
}

void BattleNetwork::pvp_newInput(cs_battle_input_log log) {
    if (finished_remote_) return;
    debugLog(fmt::format("remote input received. frame={}", log.frame));
    // The frame must still lie ahead: at frame 100 a command for 101 is accepted, while one for
    // 100 is too late.
    if (bf_.frameId() < log.frame) {
        remoteInputs_.push_back(log);
        cs_pvp_inputAccept accept;
        accept.frame = bf_.frameId();
        link_->sendInputAccept(accept);
        return debugLog(fmt::format("remote input accepted. frame={}", log.frame));
    }
    cs_pvp_inputDecline decline;
    decline.frame = bf_.frameId();
    if (settings_.optimizedDecline) {
        // Both sides must use the same new frame, so the one stored here is also sent back. At
        // frame 100 a late command moves to 101.
        decline.frameId_cast = log.frame = bf_.frameId() + 1;
        remoteInputs_.push_back(log);
    }
    link_->sendInputDecline(decline);
    debugLog(fmt::format("remote input declined. frame={}", log.frame));
}

void BattleNetwork::pvp_inputAccept() {
    logAnswer("local input accepted.");
    if (finished_local_ || !pendingLocalInput_) return;
    // The slack must be read before commitPending empties the pending command. With a least delay
    // of 4 and a current delay of 8, a command sent at frame 100 is due at 108; if accepted at
    // 102, its slack of 6 exceeds 4 and the delay drops back to 4.
    const std::uint32_t slack = pendingLocalInput_->frame - bf_.frameId();
    commitPending();
    if (std::cmp_greater(slack, init_input_delay_) && inputDelay_ > init_input_delay_) changeDelay(-init_input_delay_);
}

void BattleNetwork::pvp_inputDecline(const cs_pvp_inputDeclined& declined) {
    if (!settings_.optimizedDecline) logAnswer("local input declined.");
    if (finished_local_ || !pendingLocalInput_) return;
    if (settings_.optimizedDecline) {
        // The rival has already stored the command under this frame, so it is committed without
        // being sent again.
        pendingLocalInput_->frame = declined.frameId_cast;
        return commitPending();
    }
    // The delay grows before the resend, so that the new frame lies farther ahead than the same
    // delay would put it.
    changeDelay(init_input_delay_);
    sendPending();
    debugLog(fmt::format("local input resended. frame={}", pendingLocalInput_->frame));
}

void BattleNetwork::commitPending() {
    localInputs_.push_back(*pendingLocalInput_);
    pendingLocalInput_.reset();
}

void BattleNetwork::changeDelay(int change) {
    inputDelay_ += change;
    debugLog(fmt::format("input delay={}", inputDelay_));
}

void BattleNetwork::finished_local() {
    finished_local_ = true;
    link_->sendFinished();
}

void BattleNetwork::finished_remote() {
    // With nothing pending, an answer that still arrives is ignored.
    pendingLocalInput_.reset();
    finished_remote_ = true;
}

void BattleNetwork::logAnswer(std::string_view answer) const {
    debugLog(pendingLocalInput_ ? fmt::format("{} frame={}", answer, pendingLocalInput_->frame) : std::string(answer));
}

void BattleNetwork::debugLog(std::string_view text) const {
    BattleDebug::log("BattleNetwork({}):{}", bf_.frameId(), text);
}

}  // namespace legions
