#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "protocol/messages/battle_result.h"
#include "protocol/messages/realtime_pvp.h"
#include "simulation/simulation_fwd.h"

namespace legions {

/// The way from a real-time battle to the game server: one operation for each client push.
class IBattleLink {
public:
    virtual ~IBattleLink() = default;

    virtual std::uint64_t serverMilliseconds() const = 0;
    virtual void sendPing(const cs_pvp_ping& ping) = 0;
    virtual void sendNewInput(const cs_pvp_newInput& input) = 0;
    virtual void sendInputAccept(const cs_pvp_inputAccept& accept) = 0;
    virtual void sendInputDecline(const cs_pvp_inputDecline& decline) = 0;
    virtual void sendFinished() = 0;
};

struct LockStepSettings {
    static LockStepSettings fromGlobalVars();

    bool isPing = false;
    int pingInterval = 0;
    /// An input that comes too late is moved to the receiver's next frame, instead of being sent again.
    bool optimizedDecline = false;
};

/// Makes both clients of a real-time battle perform each command in the same logic frame. A command is scheduled a
/// few frames ahead and sent to the rival, and the field does not enter that frame until the rival has answered.
class BattleNetwork {
public:
    BattleNetwork(BattleField& field, const cs_battle_field_info& info, std::shared_ptr<IBattleLink> link,
                  LockStepSettings settings);

    /// Frames run while the frame number is below it.
    std::uint32_t currentMaxFrame() const { return currentMaxFrame_; }
    /// The command that was sent and is not answered yet.
    const std::optional<cs_battle_input_log>& pendingLocalInput() const { return pendingLocalInput_; }
    /// Whether an accepted command for the legion still waits for its frame.
    bool isPending(int legionGuid) const;
    int inputDelay() const { return inputDelay_; }

    // The server's pushes.
    void syncMaxFrame(std::uint32_t frame) { currentMaxFrame_ = frame; }
    void pvp_newInput(cs_battle_input_log log);
    void pvp_inputAccept();
    void pvp_inputDecline(const cs_pvp_inputDeclined& declined);
    void finished_remote();
    /// Whether the rival's side of the battle has ended too.
    bool hasRemoteFinished() const { return finished_remote_; }

    // For the field, its players and its legions.
    void ping();
    void newLocalInput(const cs_battle_input& input);
    void finished_local();
    void markActiveSkillShowed() { hasActiveSkillShowedSinceLastPing_ = true; }
    std::vector<cs_battle_input_log>& localInputs() { return localInputs_; }
    std::vector<cs_battle_input_log>& remoteInputs() { return remoteInputs_; }
    void debugLog(std::string_view text) const;

private:
    /// Schedules the pending command one delay from now and sends it.
    void sendPending();
    void commitPending();
    void changeDelay(int change);
    void logAnswer(std::string_view answer) const;

    BattleField& bf_;
    std::shared_ptr<IBattleLink> link_;
    LockStepSettings settings_;
    /// The least delay in frames, and the step by which the delay grows and shrinks.
    int init_input_delay_;
    int inputDelay_;
    std::optional<cs_battle_input_log> pendingLocalInput_;
    std::uint32_t currentMaxFrame_ = 1'000'000;
    std::vector<cs_battle_input_log> localInputs_;
    std::vector<cs_battle_input_log> remoteInputs_;
    bool finished_local_ = false;
    bool finished_remote_ = false;
    bool hasActiveSkillShowedSinceLastPing_ = false;
};

}  // namespace legions
