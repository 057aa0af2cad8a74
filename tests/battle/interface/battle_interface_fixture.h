#pragma once

#include <gmock/gmock.h>

#include "support/game/battle_journey.h"

namespace legions {

/// A battle, by default the sample one, from the moment its panels have slid in.
class BattleInterface : public Journey {
public:
    void begin() {
        logIn();
        enter(sampleBattleRecord());
    }
    void enter(const cs_battle_field_info& record) {
        field = &enterBattle(*this, record);
        waitForPanels(*this, *field);
    }
    void enterAs(E_g_battle_type type) {
        cs_battle_field_info record = sampleBattleRecord();
        record.battle_type = idOf(type);
        enter(record);
    }
    void leave() {
        tap("otherBattleBack");
        tapText("Yes");
        settle();
    }

    template <class Listener>
    Listener& part() const {
        return *field->listeners().find<Listener>();
    }
    BattleLegion& hero(int id) const { return *field->getLocalPlayer(true).findLegion(id); }
    BattleLegion& enemy() const { return *field->getLocalPlayer(false).aliveLegions().front(); }
    static BattleHUDLegion& barOf(const BattleLegion& legion) { return *BattleHUD::barOf(legion); }

    /// Heroes of the sample battle: an archer whose skill covers a circle, a rider who tramples a strip, an alchemist
    /// who strikes at random, and a foot soldier.
    static constexpr int archer = 14001;
    static constexpr int rider = 15002;
    static constexpr int alchemist = 15003;
    static constexpr int infantry = 15001;
    static constexpr Vec2 openGround{568, 420};

    BattleField* field = nullptr;
};

}  // namespace legions
