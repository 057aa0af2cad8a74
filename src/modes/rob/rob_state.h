#pragma once

#include <functional>
#include <vector>

#include "base/containers/ordered_map.h"
#include "base/events/event.h"
#include "base/text/enum_names.h"
#include "player/energy/energy_state.h"
#include "player/items/items.h"
#include "player/state/outcome.h"
#include "player/state/player_state.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/world_boss.h"
#include "tables/rows_fwd.h"

namespace legions {

/// Treasures completed from pieces taken from rivals: the pieces of each treasure, the protection against being robbed,
/// the rivals last offered and the history of robberies.
class RobState {
public:
    LEGIONS_MEMBER_ENUM(E_CanRob, int, ok, noPiece, alreadyHave, targetInvalid, notEnoutghEnergy, FunctionNotOpen,
                        invalidBattle, sweepNotOpen, multiSweepNotOpen);
    LEGIONS_MEMBER_ENUM(E_CanRobAnti, int, OK, NotEnoughRes, AboveMaxTime);

    static constexpr StatePlace place = after<EnergyManager, Items>();
    RobState(PlayerState& player, const cs_player_state& snapshot);

    uint32_t ts_antiEnd() const { return ts_antiEnd_; }
    /// The item rows of each treasure's pieces, by piece index.
    const OrderedMap<uint16_t, std::vector<const g_item*>>& g_treasurePiece() const { return treasurePiece_; }
    /// The treasures that the window lists: the common ones, and any of which a piece is held; by rarity, then id.
    std::vector<uint16_t> list_show() const;
    bool CheckFirstTreasurePieceNumIsZero() const;
    uint8_t AntiHourMax() const;
    /// The protection is running now.
    bool isProtected() const;

    E_CanRob canRob(uint16_t treasureId, uint8_t pieceIndex) const;
    /// A sweep's own unlock (one round and several unlock apart), then `canRob`.
    E_CanRob canSweep(const cs_rob_piece& piece, uint8_t count) const;
    /// Tells the player what a refusal means; true when the rob may go on.
    static bool canRob(E_CanRob check);
    E_CanRobAnti canRobAnti(uint8_t antiId) const;

    /// Whether the protection can be bought now, with its price or the stand-in in real diamonds.
    Verdict mayBuyAnti(uint8_t antiId) const;
    /// Sends nothing, and answers with the refusal, when the protection cannot be bought.
    void requestBuyAndUsePropert(Answer answered, uint8_t antiId) const;
    /// The rivals who hold the piece, dressed; or the refusal of the check or of the server.
    void requestPlayersList(uint16_t treasureId, uint8_t pieceIndex, VerdictWith<cs_rob_targetsList> answered);
    /// Computer rivals get a name, a role and a power of their level.
    static cs_rob_targetsList generateNpcInfo(cs_rob_targetsList list);
    static uint8_t randomRoleId();
    static std::string randomName(uint8_t roleId);

    /// Whether the piece can be robbed now.
    Verdict mayRob(const cs_rob_piece& piece) const;
    /// Each answers once: with the check's refusal and nothing sent, or with the server's answer.
    void startBattle(const cs_rob_targetIndex& target, VerdictWith<cs_rob_rewards> answered) const;
    void sweep(const cs_rob_sweep& sweep, VerdictWith<cs_rewards_sweep> answered) const;
    /// The key of the words that tell why a sweep played fewer rounds than it asked, once its answer is in: the energy
    /// ran out. None where all came, or where the piece was won, which the last round shows itself.
    std::string whySweepEnded(const cs_rob_sweep& sweep, const cs_rewards_sweep& played) const;
    /// Tells a refusal of a rob as `canRob` does, with the energy's own offer; true when there was one.
    static bool tellRefusal(const Verdict& verdict);

    const std::vector<cs_rob_report>& robReports() const { return robReports_; }
    std::vector<cs_rob_report>& robReports() { return robReports_; }
    /// The newest report, or null.
    const cs_rob_report* newestReport() const;

    void update(const cs_rob& record);
    void newRobReport(const cs_rob_report& report);

    Event<> event_update_protect;
    Event<const cs_rob_report&> eventNewRobReport;

private:
    PlayerState& ps_;
    uint32_t ts_antiEnd_ = 0;
    OrderedMap<uint16_t, std::vector<const g_item*>> treasurePiece_;
    std::vector<uint16_t> alwaysShowTpList_;
    cs_rob_targetsList targetsList_;
    std::vector<cs_rob_report> robReports_;
};

}  // namespace legions
