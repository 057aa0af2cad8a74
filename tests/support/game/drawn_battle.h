/*
 * Brings a test into a running battle, then gives it both the simulated legions and what is drawn
 * for them. The constructor does the waiting, so test bodies start with the march under way.
 */
#pragma once

#include "battle/presentation/battle_stage.h"
#include "battle/presentation/camera/battle_camera.h"
#include "battle/presentation/legion/battle_legion_show.h"
#include "simulation/field/battle_field.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "support/game/journey.h"
#include "support/game/sample_battle.h"

namespace legions {

/// The sample battle, just after the camera has flown in.
class DrawnBattle : public Journey {
public:
    DrawnBattle() {
        logIn();
        // Set before the wait below, whose condition reads it through field().
        field_ = &enterBattle(*this);
        // Needs both: the simulation past frame 0, and the camera under the player's control.
        waitUntil([this] { return field().frameId() > 0 && camera().playerCtrl(); }, "the march");
    }

    BattleField& field() const { return *field_; }
    static BattleStage& stage() { return *BattleStage::inst(); }
    static BattleCamera& camera() { return stage().camera(); }

    /// The player's spearmen in the middle lane, and an enemy.
    BattleLegion& lancers() const { return *field().getLocalPlayer(true).findLegion(15005); }
    // The enemy side must still have a legion, since front() of an empty list is undefined.
    BattleLegion& enemy() const { return *field().getLocalPlayer(false).legions().front(); }
    static BattleLegionShow& showOf(const BattleLegion& legion) { return *legion.showAs<BattleLegionShow>(); }
    static int soldiersOf(const BattleLegion& legion) {
        return static_cast<int>(showOf(legion).soldierClusters().size());
    }

private:
    BattleField* field_;
};

}  // namespace legions
