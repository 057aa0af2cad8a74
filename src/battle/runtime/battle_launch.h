#pragma once

#include <functional>
#include <string>

#include "protocol/records_fwd.h"
#include "tables/enums.h"

namespace legions {

using BattleResultCallback = std::function<void(const cs_battle_result&)>;

/// What the battle manager needs of a launch record. The whole record, with each mode's data, derives from it.
class BattleLaunch {
public:
    virtual ~BattleLaunch() = default;

    /// Unless it has started already: asks for the battle record, and hands it to the battle manager.
    virtual void start(bool isFully) = 0;
    /// Whether its battle begins once the scene is loaded, without a formation screen.
    virtual bool startsAtOnce() const { return isReplay || type == E_g_battle_type::first_battle; }

    bool isStart() const { return isStart_; }
    /// A record is made for one battle, and its start is never taken back: whatever it is given, it is started.
    void isStart(bool) { isStart_ = true; }

    E_g_battle_type type = E_g_battle_type::story_battle;
    /// Also true for the first battle.
    bool isReplay = false;
    /// Whether the local player attacks.
    bool isOffensive = true;
    std::uint16_t battleId = 0;
    /// The scene of the battlefield.
    std::string map = "chibizhizhan";
    BattleResultCallback resultCB;

private:
    bool isStart_ = false;
};

/// What the battle manager needs of the formation screen, a component of the battle scene.
class IFormationScreen {
public:
    virtual ~IFormationScreen() = default;

    /// Opens the screen. `opened`, which may be empty, is called when its opening has finished.
    virtual void Initialize(std::function<void()> opened) = 0;
    /// Hands its models and powers over to the battle manager, and removes its objects.
    virtual void DestoryObjects() = 0;
    /// The player has started, and the screen stands until the battle comes.
    virtual bool awaitsBattle() const = 0;
};

}  // namespace legions
