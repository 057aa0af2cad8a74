#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "protocol/messages/battle_result.h"
#include "script/fixed/vector2.h"
#include "simulation/simulation_fwd.h"

namespace legions {

/// One side of a battle: its legions, and the source and the log of its inputs.
class BattlePlayer {
public:
    /// `info` and `inputLogs` belong to the field.
    BattlePlayer(BattleField& field, const cs_battle_player_info& info, bool isOffensive, bool isLocal,
                 cs_battle_input_logs& inputLogs);
    ~BattlePlayer();

    BattleField& bf() const { return bf_; }
    const cs_battle_player_info& info() const { return info_; }
    bool isOffensive() const { return isOffensive_; }
    bool isLocal() const { return isLocal_; }
    const cs_battle_input_logs& inputLogs() const { return inputLogs_; }

    /// In order of creation. A dead legion stays listed until the next logic frame begins.
    const std::vector<BattleLegion*>& legions() const { return legions_; }
    /// Room for `legions` in its lists, before the battle runs.
    void keepRoom(std::size_t legions);
    /// One list that every call refills: copy it to keep it.
    const std::vector<BattleLegion*>& aliveLegions() const;
    std::vector<BattleLegion*> aliveLegions_execludeMirrorLegions() const;
    /// The first living legion of that hero, or null.
    BattleLegion* findLegion(int templateId) const;
    /// The side's health as a share of the health its line-up can have, from 0 to 1.
    float getHpPercent() const;

    /// The player's command to cast the legion's active skill; it is performed in a later logic frame.
    void uiTryCastLegionActiveSkill(BattleLegion& legion);

    // For the field and the scripts.
    /// Loads the scripts of the side's records, then puts their legions on the field.
    void createLegions();
    void updateFrame();
    /// The inputs that a replay plays, which it logs again as they come.
    void setReplayInputLogs(cs_battle_input_logs logs);
    std::optional<cs_battle_input> consumeFrameInput();
    void logFrameInput(const cs_battle_input& input);
    BattleLegion& sendScriptReinforcement(const BattleLegionData& data, BattleLine* line, FP::Vector2 pos);
    BattleLegion& createMirrorLegion(BattleLegion& creator, const BattleLegion& target);
    void releaseScripts();

private:
    struct Placement {
        BattleLine* line;
        FP::Vector2 pos;
    };

    /// Where the record puts a legion of this side; logs an error and gives none for a place off the field.
    std::optional<Placement> placementOf(const cs_battle_legion_info& record) const;
    BattleLegion& addLegion(const BattleLegionData& data, Placement place, bool isReinforcement, BattleLegion* creator);
    std::optional<cs_battle_input> consumeFrameInput_fromInputlogs(std::vector<cs_battle_input_log>& logs) const;

    BattleField& bf_;
    const cs_battle_player_info& info_;
    bool isOffensive_;
    bool isLocal_;
    std::vector<BattleLegion*> legions_;
    std::vector<std::unique_ptr<BattleLegionData>> legionsData_;
    cs_battle_input_logs& inputLogs_;
    cs_battle_input_logs replayInputLogs_;
    mutable std::vector<BattleLegion*> aliveLegions_;
    std::vector<cs_battle_input> battleInputs_byUI_;
    float hp_total_ = 0.0f;
};

}  // namespace legions
