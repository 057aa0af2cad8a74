#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "protocol/messages/battle_result.h"
#include "script/fixed/vector2.h"
#include "simulation/field/battle_line.h"
#include "simulation/field/random_num_pool.h"
#include "simulation/scripting/script_event.h"
#include "simulation/scripting/script_timer.h"
#include "simulation/view/battle_listeners.h"
#include "simulation/view/show_cache.h"

namespace legions {

class IBattleLink;
class KeptRoom;
struct LockStepSettings;

/// One battle. It advances in logic frames of 0.125 s, in fixed point, so that the same record and the same inputs
/// give the same battle on every machine; what is seen and heard of it is told to its listeners.
///
/// A field serves one battle. Legions keep their address and id until the field is gone, dead or not.
class BattleField {
public:
    static constexpr int LENGTH = 90;
    static constexpr int LINE_NUM = 5;
    static constexpr int LINE_SPACE = 65;
    static constexpr int LEGION_INIT_SPACE = 50;
    static constexpr int LEGION_INIT_MAX_ROW = 3;

    enum class BattleType { pve, pvp, replay };
    using EventType = BattleEventType;

    /// What a legion and its mirror legions did.
    struct LegionInfo {
        FP::Number dmg;
        int killNum = 0;
        FP::Number heal;
        FP::Number hurt;
    };
    /// The legions of one side, mirror legions apart, in order of creation.
    using SideStatistics = std::vector<std::pair<BattleLegion*, LegionInfo>>;

    BattleField();
    ~BattleField();
    BattleField(const BattleField&) = delete;
    BattleField& operator=(const BattleField&) = delete;

    /// The field that the player is looking at, or null. The simulation itself never uses it, so any number of
    /// fields can run beside that one.
    static BattleField* inst();
    void makeCurrent();
    /// Detaches the field from `inst` and tells the stage; the battle scene is going.
    void destroy();

    /// Replace listeners before `Initialize`.
    BattleListeners& listeners() { return listeners_; }
    const BattleListeners& listeners() const { return listeners_; }

    /// Sets up and starts a live battle, a replay, or a real-time battle that talks to its rival through `link`.
    void Initialize(cs_battle_field_info info);
    void Initialize(cs_battle_replay_info replay);
    void Initialize(cs_battle_rtspvp_info pvp, std::shared_ptr<IBattleLink> link, const LockStepSettings& settings);

    /// One rendered frame of `seconds`: at most one logic frame, then the render update.
    void update(float seconds);
    /// Null until the result screen has finished.
    const cs_battle_result* result() const { return state_ == State::Ended ? &result_ : nullptr; }
    /// True from the logic frame that decides the battle.
    bool isDecided() const { return state_ > State::Running; }

    const cs_battle_field_info& info() const { return info_; }
    /// The untouched record of a replay; null in any other battle.
    const cs_battle_replay_info* replayInfo() const { return replayInfo_ ? &*replayInfo_ : nullptr; }
    /// A record that plays this battle again as far as it has come.
    cs_battle_replay_info recordReplay() const;
    BattleType battleType() const { return battleType_; }
    bool isReplay() const { return battleType_ == BattleType::replay; }
    bool isRTSPVP() const { return battleType_ == BattleType::pvp; }
    /// Null unless the battle is a real-time one.
    BattleNetwork* netWork() const { return netWork_.get(); }
    bool isInitFinished() const { return isInitFinished_; }
    /// True until the opening ends.
    bool isBattleCryStage() const { return isBattleCryStage_; }

    static FP::Number deltaTime() { return FP::Number::fromRaw(512); }
    /// The number of logic frames run so far.
    std::uint32_t frameId() const { return frameId_; }
    FP::Number timeLeft() const { return timeLeft_; }
    FP::Number expendTimer() const { return duration_ - timeLeft_; }
    bool isPause() const { return isPause_; }
    void setPause(bool isPause) { isPause_ = isPause; }
    void resetAccFrameTime() { accFrameTime_ = 0.0f; }

    /// The way a side faces at the start.
    static FP::Vector2 getDir(bool isOffensive);
    /// The players exist once the legions stand; asking earlier throws.
    BattlePlayer& getOffPlayer(bool isOffensive) const;
    BattlePlayer& getLocalPlayer(bool isLocal) const { return getOffPlayer(isLocal == info_.isPlayerOff); }
    /// Both sides' legions in order of creation. The dead leave the list in the logic frame after their death.
    const std::vector<BattleLegion*>& legions() const { return legions_; }
    const std::vector<BattleLine>& lines() const { return lines_; }
    /// Each gives null when there is no such thing. Do not keep a dynamic object beyond the logic frame.
    BattleLine* findLine(int id);
    BattleObject* findObject(int guid) const;
    BattleLegion* findLegion(int guid) const;
    const BattleLegionData* findScriptLegion(int templateId) const;

    /// Ends a battle whose win condition is `ultra` at its next logic frame.
    void setUltraBattleEnd() { isUltraBattleEnd_ = true; }
    bool isUltraBattleEnd() const { return isUltraBattleEnd_; }
    /// The stars the local player earned (1 won, 2 few losses, 3 quick); empty until the battle is decided.
    const std::vector<std::uint8_t>& starIds() const { return starIds_; }

    const SideStatistics& getPlayerBS(bool isOff) const { return isOff ? legionInfos_off_ : legionInfos_def_; }
    /// How many enemy legions the side has killed.
    int getPlayerBSAllKillNum(bool isOff) const { return isOff ? offAllKillNum_ : defAllKillNum_; }
    /// The statistics of the legion or, for a mirror legion, of its creator.
    LegionInfo& getLegionInfo(const BattleLegion& legion);

    /// Releases the oldest batch of feedback that a skill held back.
    void playOneCache() { showCache_.playOneCache(); }
    /// The end of a skill's show: releases all that is still held back and lets the skill's victims die.
    void activeSkillFinished();

    /// Called at the end of every logic frame.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    /// Adds everything that can decide the rest of the battle, and nothing that depends on the side looking at it.
    void digest(StateDigest& digest) const;

    // For the simulation's own objects and the scripts.
    RandomNumPool& rnPool() { return rnPool_; }
    ShowCache& showCache() { return showCache_; }
    ScriptTimer& timer() { return timer_; }
    ScriptEventTrigger& eventTrigger() { return eventTrigger_; }
    /// Runs a script file and gives the function it returns; an empty one when that fails, which is logged.
    ScriptFunc seDoScript(const std::string& filename);
    int nextGuid() { return ++guidGen_; }
    /// A legion takes part at once, a dynamic object from the next logic frame. Both can be found at once.
    BattleLegion& addObject(std::unique_ptr<BattleLegion> legion);
    BattleDynObj& addObject(std::unique_ptr<BattleDynObj> object);
    void initBattleLegionDataCollectStat(BattleLegion& legion);
    void onDamageEvent(BattleObject& attacker, BattleLegion& victim, FP::Number amount);
    void onHealEvent(BattleLegion& healer, FP::Number amount);
    void onKillEvent(BattleObject& killer, BattleLegion& dead);
    void addBattleEvent_damage(const BattleLegion& legion, FP::Number amount);
    void addBattleEvent_heal(const BattleLegion& legion, FP::Number amount);
    void addBattleEvent_death(const BattleLegion& legion);
    void addBattleEvent_castActiveSkill(const BattleLegion& legion);

private:
    enum class State { Created, Starting, Running, FinalDlg, Stopping, Ended };

    void init(cs_battle_field_info info, BattleType type);
    void initPresentation();
    void initPanels();
    void keepRoomBeforeItRuns();
    void keepRoomForCasts(KeptRoom& room, std::size_t legions);
    void init_autoCastSkill();
    void start();
    void stateStarting();
    void stateRunning(float seconds);
    void stateFinalDlg(float seconds);
    void releaseScripts();
    void updateRender(float seconds);
    /// Moves the legions and objects to where this rendered frame shows them; nothing of the logic reads it.
    void renderFigures(float deltaScale);

    int getUpdateFrameCnt(float seconds);
    bool isNextFrameReady() const;
    void updateFrame();
    void updateObjects();
    void moveLegions();
    void updateLegions();
    void checkDeaths();
    void updateInterface();
    void updateFrame_tryCastActiveSkill();
    bool performInput(const BattlePlayer& sender, const cs_battle_input& input);
    void adopt(std::unique_ptr<BattleObject> object);

    bool checkFinish();
    bool finishWith(cs_battle_result_type type);
    bool isWinTargetDead();
    cs_battle_result_type compareRemainingHealth();
    void finish();
    void evalStar();
    void computeStarIds();
    void collectData();
    void generateRemainHPInfo(bool isOff);
    void addBattleEvent(const BattleLegion& legion, cs_battle_event_type type, int value);

    BattleListeners listeners_;
    cs_battle_field_info info_;
    std::optional<cs_battle_replay_info> replayInfo_;
    BattleType battleType_ = BattleType::pve;
    std::unique_ptr<BattleNetwork> netWork_;
    State state_ = State::Created;
    cs_battle_result result_;

    std::uint32_t frameId_ = 0;
    FP::Number duration_;
    FP::Number timeLeft_;
    float accFrameTime_ = 0.0f;
    float waitToStopingTimer_ = 2.0f;
    bool isPause_ = false;
    bool isBattleCryStage_ = true;
    bool isInitFinished_ = false;
    bool autoCastActiveSkill_off_ = false;
    bool autoCastActiveSkill_def_ = false;
    std::function<void()> frameObserver_;

    RandomNumPool rnPool_;
    std::unique_ptr<ScriptEnvironment> lua_;
    ScriptFunc startFunc_;
    ScriptTimer timer_;
    ScriptEventTrigger eventTrigger_;
    ShowCache showCache_;

    std::vector<BattleLine> lines_;
    std::unique_ptr<BattlePlayer> offensive_;
    std::unique_ptr<BattlePlayer> defensive_;
    std::vector<std::unique_ptr<BattleLegionData>> scriptLegions_;
    int guidGen_ = 0;
    /// Owns every object, at the index of its id; the place of a dynamic object is emptied when it is dropped.
    std::vector<std::unique_ptr<BattleObject>> guidToObjects_;
    std::vector<BattleObject*> objects_;
    std::vector<BattleObject*> objects_new_;
    std::vector<BattleLegion*> legions_;

    BattleLegion* winTargetBU_ = nullptr;
    bool isUltraBattleEnd_ = false;
    std::vector<std::uint8_t> starIds_;
    SideStatistics legionInfos_off_;
    SideStatistics legionInfos_def_;
    int offAllKillNum_ = 0;
    int defAllKillNum_ = 0;
};

}  // namespace legions
