#pragma once

#include <deque>
#include <map>

#include "base/events/hook.h"
#include "battle/runtime/battle_launch.h"
#include "engine/object/component.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class BattleFrameDriver;

/// The manager of the battle scene: it takes a launch through the formation screen to a running battle.
///
/// A component anywhere in the scene that implements one of the interfaces of battle_listeners.h is attached to the
/// field by itself. See docs/battle_simulation.md.
class BattleMgr final : public Component {
public:
    using Powers = std::map<std::uint16_t, std::int64_t>;

    BattleMgr();
    ~BattleMgr() override;
    void describe(Fields& f) override;

    /// Empty outside the battle scene.
    static Ref<BattleMgr> inst();

    /// The entry once the scene is loaded: opens the formation screen, or starts a replay at once.
    void InitializeBattleEmBattle(std::shared_ptr<BattleLaunch> info);

    /// Each runs a battle, and calls `resultCB` (which may be empty) once, when the result screen has finished.
    void InitializeRunTimeBattle(const cs_battle_field_info& info, BattleResultCallback resultCB);
    void InitializeRunTimeBattle(const cs_battle_replay_info& info, BattleResultCallback resultCB);
    void InitializeRunTimeBattle(const cs_battle_rtspvp_info& info, BattleResultCallback resultCB);
    /// A duel's record, fought in lock step from its field as the real-time duels' is. `peerDisconnected` runs once,
    /// when the rival is told to have left.
    void InitializeRunTimeBattle(const cs_battle_pvp_info& info, BattleResultCallback resultCB,
                                 const std::function<void()>& disconnected, std::function<void()> peerDisconnected);
    /// The rival of the duel fought has left it.
    void rivalDisconnected();
    /// A duel between two players is being fought.
    bool isDuelFought() const { return peerDisconnected_ != nullptr; }

    /// The launch record, as its whole type; throws when there is none, or one of another type.
    template <class Launch = BattleLaunch>
    Launch& info() const {
        return dynamic_cast<Launch&>(launch());
    }
    /// It exists from the start, and is set up when a battle record arrives.
    BattleField& bf() const { return *bf_; }
    /// True once the result has been delivered.
    bool isFinish() const;

    /// The scene's parts; each is empty when the scene has none.
    Ref<Node> battle_EmBattle() const { return battle_EmBattle_; }
    Ref<Node> battleHUDMgr() const { return battleHUDMgr_; }
    Ref<Node> battleGuideMgr() const { return battleGuideMgr_; }
    Ref<Node> BattleCameraMask() const { return BattleCameraMask_; }

    /// The powers that the formation screen leaves for the result screen: of each side, and of each hero by its id.
    void SetPowers(bool isOff, std::int64_t power) { (isOff ? off_ : def_) = power; }
    std::int64_t GetPower(bool isOff) const { return isOff ? off_ : def_; }
    Powers& offLegionsPower() { return offLegionsPower_; }
    Powers& defLegionsPower() { return defLegionsPower_; }

    /// Keeps a model of the formation screen for the battle to take over. One that is not taken gets `destroy()`.
    template <class Model>
    void addLegionModelInfo(const std::string& name, std::shared_ptr<Model> model) {
        legionModelInfo_[name].push_back({model, [model] { model->destroy(); }});
    }
    /// Hands out the first model kept under the name, or null. `Model` is the type it was added as.
    template <class Model>
    std::shared_ptr<Model> getDisposableModel(const std::string& name) {
        return std::static_pointer_cast<Model>(takeModel(name));
    }
    void delAllLegionModelInfo();

private:
    struct KeptModel {
        std::shared_ptr<void> model;
        std::function<void()> destroy;
    };

    void onCreate() override;
    void update() override;
    void onDestroy() override;

    BattleLaunch& launch() const;
    void InitCommonResources();
    void attachListeners();
    void openFormation(std::function<void()> opened);
    void showRunTimeBattle();
    Routine runBattle(std::function<void()> initialize, BattleResultCallback resultCB);
    void setUpField(const std::function<void()>& initialize);
    void CreateBattleFrameDriver(BattleResultCallback resultCB);
    std::shared_ptr<void> takeModel(const std::string& name);

    Ref<Node> m_RunTimeBattle_;
    Ref<Node> battle_EmBattle_;
    Ref<Node> battleHUDMgr_;
    Ref<Node> battleGuideMgr_;
    Ref<Node> BattleCameraMask_;
    Ref<Node> Canvas_1136x640_;

    std::shared_ptr<BattleLaunch> info_;
    std::unique_ptr<BattleField> bf_;
    Ref<BattleFrameDriver> driver_;
    std::int64_t off_ = 0;
    std::int64_t def_ = 0;
    Powers offLegionsPower_;
    Powers defLegionsPower_;
    std::map<std::string, std::deque<KeptModel>> legionModelInfo_;
    std::function<void()> peerDisconnected_;
};

namespace BattleHooks {

/// The launch record is known, and nothing is shown yet. The presentation makes its camera and renderers here, and
/// puts the listeners that are no components of the scene into `mgr.bf().listeners()`. The camera starts in the
/// formation view when `isFormationView`.
LEGIONS_HOOK(initCommonResources, void(BattleMgr& mgr, bool isFormationView));

}  // namespace BattleHooks
}  // namespace legions
