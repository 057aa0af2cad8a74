#pragma once

#include <optional>

#include "base/text/enum_names.h"
#include "engine/object/component.h"
#include "engine/runtime/scenes.h"
#include "protocol/enums.h"
#include "tables/enums.h"
#include "ui/windows/open_data.h"

namespace legions {

class Verdict;

/// What to do once the home town has been entered.
struct EnterSceneCB {
    enum class Type { openWindow, refreshArenaList, goToMysteryShop };

    Type type = Type::openWindow;
    /// For `openWindow`.
    std::optional<OpenWindowParam> param{};
};

/// What a scene change needs of a battle's launch record.
struct BattleEntry {
    E_g_battle_type type{};
    std::string map;
    /// Hands the record to the battle manager, once the scenes are there.
    std::function<void()> begin;
};

LEGIONS_ENUM(EnterSceneTask, int32_t, none, enterHomeTown, enterHomeTownAndMainUI, enterWorldMap, enterBattle,
             loadLevel);

/// Takes the player from scene to scene, and back into the game after a lost connection. It lives on the game manager's
/// node. One change of town, world map, battle or level runs at a time: another that is asked for meanwhile is refused.
class GameFlow final : public Component {
public:
    /// Throws while there is no game manager.
    static GameFlow& inst();

    /// Starts the pump and the ping, then enters the first battle or the home town.
    void startGame(bool isRestart);
    /// The developer's start: creates a role of that name without the first battle.
    void TESTOneKeyStartGame(const std::string& pn);
    /// Tears everything down, the game manager included, and loads the login scene.
    void relogin();

    void enterHomeTown(std::optional<EnterSceneCB> cb = std::nullopt);
    void enterCreateRole();
    void createRoleSucceed();
    void initWorldMap(std::function<void()> entered = {}, bool isSiegeCombat = false);
    void initBattle(BattleEntry info, std::function<void()> entered = {});
    /// Loads the tables, then enters the battle that `makeEntry` describes; nothing when it gives none.
    void initBattleEd(std::function<std::optional<BattleEntry>()> makeEntry);
    /// A battle of the tools has no player and no town to go to: leaving it, or a battle that the tool could not
    /// begin, goes back to the tool's scene. False outside a tool's battle.
    bool backToTheTool();

    EnterSceneTask task() const { return task_; }
    /// Whether the battle was entered from the world map, to which its end then leads.
    bool isBackWorldMap() const { return isBackWorldMap_; }
    /// From 0 to 1 over all scenes of the change under way; none outside a change.
    std::optional<float> loadingProgress() const;
    bool isReconnecting() const { return isReconnecting_; }

    /// For the session, when it has lost its connection.
    void discCB();

private:
    // game_flow.cpp
    void startNetwork();
    void abandonChange();
    void roleCreationAnswered(const Verdict& verdict);

    // scene_changes.cpp
    void beginChange(EnterSceneTask task, const char* place, Routine steps);
    Routine runChange(Routine steps);
    Routine doEnterHomeTownAndMainUI();
    Routine doEnterHomeTown(std::optional<EnterSceneCB> cb);
    Routine doEnterHomeTown_();
    Routine doInitWorldMap(std::function<void()> entered, bool isSiegeCombat);
    Routine doInitBattle(std::function<void()> entered, BattleEntry info);
    Routine doLoadLevel(std::string scene, std::string context);
    void expectScenes(size_t count);
    Routine loadScene(std::string name, SceneMode mode);
    void loadLevel(std::string scene, std::string context);

    // reconnection.cpp
    void checkResources();
    Routine doRestartGame();
    Routine reconnGame();
    void tellSnapshotUnread(const std::string& failure);
    void giveUpRestart();
    Routine doRelogin();

    EnterSceneTask task_ = EnterSceneTask::none;
    RoutineHandle change_;
    std::vector<std::shared_ptr<SceneLoad>> asyncOperations_;
    size_t expectedScenes_ = 0;
    RoutineHandle netWorkRoutine_;
    RoutineHandle routine_ping_;
    bool isBackWorldMap_ = false;
    bool isReconnecting_ = false;
    /// The scene of the battle tool that entered the battle; empty for the game's battles.
    std::string toolScene_;
};

}  // namespace legions
