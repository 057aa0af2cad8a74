#pragma once

#include <optional>
#include <vector>

#include "base/containers/kept_blocks.h"
#include "protocol/messages/battle_setup.h"
#include "simulation/legion/battle_state.h"
#include "simulation/legion/legion_stats.h"
#include "simulation/legion/switch_state.h"
#include "simulation/objects/battle_object.h"
#include "simulation/view/battle_listeners.h"

namespace legions {

enum class CacheKind;

/// One hero with his soldiers: a point on the battle plane that marches, fights, casts and dies. It deals no damage
/// by itself; its scripts do. The bodies are in the legion_*.cpp files, one for each concern below.
class BattleLegion final : public BattleObject {
public:
    using State = LegionState;
    using StatID = legions::StatID;
    using BattleStateID = legions::BattleStateID;
    using List = std::vector<BattleLegion*>;
    /// The lists that each legion keeps, in the blocks that the thread keeps.
    using KeptList = std::vector<BattleLegion*, KeptAllocator<BattleLegion*>>;
    using BattleStates = std::vector<BattleState, KeptAllocator<BattleState>>;

    /// The formation slots around a legion, to which melee attackers walk.
    static constexpr int SlotNum = 8;

    /// `line` may be null. The field completes the legion with `enterField`.
    BattleLegion(BattlePlayer& player, const BattleLegionData& data, BattleLine* line, FP::Vector2 spawnPos,
                 bool isReinforcement, BattleLegion* creator);
    /// A legion that joins mid-battle takes a block kept from the start (see `BattleField`) or from an earlier battle.
    static void* operator new(std::size_t size) { return keptBlocks::take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { keptBlocks::give(block, size); }
    /// Joins the lane, creates the show and the head-up display, and enters the first state.
    void enterField();
    /// Keeps room for `legions` that join later: their objects, data and lists.
    static void keepRoomForJoining(KeptRoom& room, std::size_t legions);
    /// Runs the legion's script initialisers, once.
    void initScripts();

    // Identity.
    BattleLegion* asLegion() override { return this; }
    BattlePlayer& player() const { return player_; }
    const BattleLegionData& data() const { return data_; }
    const cs_battle_legion_info& info() const { return info_; }
    /// Null once it has left its lane.
    BattleLine* line() const { return line_; }
    FP::Vector2 spawnPos() const { return spawnPos_; }
    bool isReinforcement() const { return isReinforcement_; }
    BattleLegion* creator() const { return creator_; }
    bool isMirrorLegion() const { return creator_ != nullptr; }
    /// Where the field keeps what the legion did among its side's legions; a mirror legion's deeds go to its creator.
    std::size_t statisticsIndex() const { return statisticsIndex_; }
    void setStatisticsIndex(std::size_t index) { statisticsIndex_ = index; }

    // Profession; `prof` is a value of E_g_profession.
    static std::optional<LegionProfession> professionOf(int prof);
    static bool IsInfantry(int prof) { return professionOf(prof) == LegionProfession::Infantry; }
    static bool IsLancer(int prof) { return professionOf(prof) == LegionProfession::Lancer; }
    static bool IsRider(int prof) { return professionOf(prof) == LegionProfession::Rider; }
    static bool IsRanged(int prof) { return professionOf(prof) == LegionProfession::Ranged; }
    static bool IsMedic(int prof) { return professionOf(prof) == LegionProfession::Medic; }
    static bool IsMelee(int prof) { return IsInfantry(prof) || IsLancer(prof) || IsRider(prof); }
    bool isInfantry() const { return legionProfession_ == LegionProfession::Infantry; }
    bool isLancer() const { return legionProfession_ == LegionProfession::Lancer; }
    bool isRider() const { return legionProfession_ == LegionProfession::Rider; }
    bool isRanged() const { return legionProfession_ == LegionProfession::Ranged; }
    bool isMedic() const { return legionProfession_ == LegionProfession::Medic; }
    bool isMelee() const { return isInfantry() || isLancer() || isRider(); }

    // Display.
    /// Both are null once the legion's death has been carried out.
    ILegionShow* show() const { return show_.get(); }
    ILegionHud* hud() const { return hud_.get(); }
    template <class Show>
    Show* showAs() const {
        return dynamic_cast<Show*>(show());
    }
    template <class Hud>
    Hud* hudAs() const {
        return dynamic_cast<Hud*>(hud());
    }
    bool hasHudPanel() const { return hud_ && hud_->hasPanel(); }
    /// Where it is drawn: between its places in the last two logic frames.
    glm::vec3 lerpPos() const { return lerpPos_; }
    glm::vec3 topPos() const { return {lerpPos_.x, height_.toFloat(), lerpPos_.z}; }
    /// Its soldiers keep their ranks while it moves, and break them while it fights.
    bool keepFormation() const { return keepFormation_; }
    bool isDisplayLine() const { return isDisplayLine_; }
    bool isDisplayText() const { return isDisplayText_; }
    bool isDisplayTalkBubble() const { return isDisplayTalkBubble_; }
    void setDisplaySettings(const std::string& key, bool value);
    void addIcon(const std::string& icon);
    void removeIcon(const std::string& icon);
    /// Makes `call` on the head-up panel, now or when a skill show releases it, if the panel exists by then. A battle
    /// that nothing watches makes nor keeps anything.
    template <class Call>
    void presentOnPanel(CacheKind kind, Call&& call) {
        if (isWatched()) presentOnPanelWhenWatched(kind, std::forward<Call>(call));
    }
    void updateRender(float deltaScale) override;
    bool isWatched() const;

    // Stats.
    FP::Number getStat(StatID id) const { return stats_.get(id); }
    FP::Number getStatBase(StatID id) const { return stats_.base(id); }
    void setStatMod(StatID id, FP::Number mod, FP::Number time, std::string name);
    /// Changes every modifier of that name, or removes them when `time` is not above 0.
    void resetStatMod(std::string name, StatID id, FP::Number mod, FP::Number time);

    // States.
    void updateFrame() override;
    State state() const { return state_; }
    /// True when the legion is in the state asked for afterwards. During another switch the request waits for it.
    bool switchState(SwitchState request);
    /// Leaves the request for the end of the state update that is running.
    void cacheSwitchState(SwitchState request) { switchStateCacheStack_updating_.push_back(std::move(request)); }
    bool isUpdatingState() const { return isUpdatingState_; }
    void startMarch_showLayer();
    void stunTimerResetToZero() { stunTimer_ = {}; }
    void provokedTimerResetToZero() { provokedTimer_ = {}; }
    bool isStuning() const { return state_ == State::Stun; }
    bool isProvoked() const { return provoker_ != nullptr; }
    BattleLegion* provoker() const { return provoker_; }
    bool isHealing() const { return state_ == State::Heal; }
    bool isAttacking() const { return attackTarget_ != nullptr; }
    bool isMoving() const { return canMove(); }
    bool canMove() const {
        if (beCaughtUp_) return false;
        if (state_ == State::March || state_ == State::Seek) return !isWaiting_;
        return state_ == State::Provoked && !attackTarget_;
    }
    void clearBeCaughtUp() { beCaughtUp_ = false; }
    void clearEnterAttackStateByIntercept() { enterAttackStateByIntercept_ = false; }

    // Movement and targets.
    FP::Vector2 pos2D() const override { return pos_; }
    FP::Vector2 dir2D() const override { return dir_; }
    /// Refused: a legion turns by itself.
    void setDir2D(FP::Vector2 dir) override;
    FP::Number height() const override { return height_; }
    FP::Number radius() const override { return radius_; }
    /// One step towards the target position.
    void move();
    /// One step towards a free slot around the move target.
    void moveToTarget();
    BattleLegion* moveTarget() const { return moveTarget_; }
    BattleLegion* attackTarget() const { return attackTarget_; }
    BattleLegion* healTarget() const { return healTarget_; }
    /// The melee enemies that have engaged it, in order of engagement.
    const KeptList& interceptors() const { return interceptors_; }
    bool isValidEnemy(const BattleLegion& other) const { return &other.player_ != &player_ && !other.isDead(); }
    bool isValidFriend(const BattleLegion& other) const { return &other.player_ == &player_ && !other.isDead(); }
    /// Hides the legion from its enemies; `onSprung` gets the enemy that it attacks from hiding.
    bool ambush_enter(FP::Number time, ScriptFunc onSprung);
    void ambush_end();
    bool ambushing() const { return ambushing_; }

    // Health, fury and tenacity.
    FP::Number hp() const { return hp_; }
    bool isDead() const { return hp_ <= FP::Number::N0; }
    bool isOutOfBattle() const override { return isDestroyed() || isDead(); }
    /// Dead, but on the field until the end of the frame or of the skill show.
    bool dieDelaying() const { return dieDelaying_; }
    bool isWounded() const { return !isDead() && hp_ < getStat(StatID::hp_max); }
    float getCurrentHpPercent() const;
    void setNormalAttackDamageFunc(ScriptFunc strike) { normalAttackDamageFunc_ = std::move(strike); }
    void takeDamage(BattleObject& attacker, FP::Number amount, bool isCritical, DamageType textType);
    /// `DamageType::None` shows no text.
    void takeHeal(BattleLegion& source, FP::Number amount, DamageType textType, bool isCritical);
    void evadeDamage(BattleObject* attacker);
    /// Carries out a pending death.
    void checkDie();
    static FP::Number maxFury() { return FP::Number::N100; }
    FP::Number currentFury() const { return currentFury_; }
    bool furyIsMax() const { return currentFury_ >= maxFury(); }
    float getCurrentFuryPercent() const;
    void updateFury(FP::Number amount);
    void normalAttackAddFury();
    FP::Number tenacity() const { return tenacity_; }
    float getCurrentTenacityPercent() const;
    void tenacity_unlock(FP::Number initial, FP::Number perSecond);
    void updateTenacity(FP::Number amount);

    // Buffs and debuffs.
    const BattleStates& battleStates() const { return battleStates_; }
    /// False when a rarer state of the same class and kind is there.
    bool addBattleState(BattleState state);
    void removeBattleState(const std::string& name, bool isBenefic);
    void removeBattleStates(bool isBenefic);
    void setBattleStateStatMod(const std::string& name, bool isBenefic, StatID id, FP::Number mod);
    void resetBattleStateLifeTime(const std::string& name, bool isBenefic, FP::Number lifeTime);
    bool getBattleStateTag(const std::string& tag) const;
    void battleStatesStatModForeach(bool isBenefic, const ScriptFunc& visit) const;

    // The active skill.
    /// Null, and the index -1, when it has none.
    const cs_battle_skill* activeSkill() const { return activeSkill_; }
    int activeSkillIndex() const { return activeSkillIndex_; }
    /// The legions the skill would hit now. Six rules draw from the battle's pool: outside a cast use the preview.
    List getActiveSkillTargets();
    /// The same into a list whatever it held, whose room a caller may keep from one cast to the next.
    void chooseActiveSkillTargets(List& into);
    /// The same without touching the battle; none for a rule that draws.
    std::optional<List> previewActiveSkillTargets();
    /// It has a skill and full fury, and is neither stunned nor sealed. It may still lack targets.
    bool isReadyToCast() const {
        return !isDead() && activeSkill_ && furyIsMax() && !isStuning() && activeSkillClosedTimer_ <= FP::Number::N0;
    }
    /// Chooses the targets, which may draw from the pool, and appends them to `targets` when that is given.
    bool canCastActiveSkill(List* targets);
    /// Sorts the targets as the skill asks, then casts on them.
    bool castActiveSkill(List& targets);
    void setActiveSkillShowLayerFunc(ScriptFunc show) { activeSkillShowLayerFunc_ = std::move(show); }
    /// The seconds for which the skill stays sealed.
    FP::Number activeSkillClosedTimer() const { return activeSkillClosedTimer_; }
    void setActiveSkillClosedTimer(FP::Number seconds);
    void removeActiveSkillClosedTimer();

    void digest(StateDigest& digest) const override;

private:
    /// The show and the display, or their silent forms once the legion has let go of them.
    ILegionShow& shown() const;
    ILegionHud& headUp() const;
    IBattleHud& hudMgr() const;
    void resetLerpPos();
    void showMoving();
    void statModAdd(StatID id, FP::Number mod);

    void updateTimers();
    void updateState();
    void drainSwitchRequests(std::vector<SwitchState>& requests, const char* listName);
    bool switchState_canEnter(const SwitchState& request) const;
    void switchState_(SwitchState request);
    void enterNextState();
    void startMarch(const SwitchState_March& request);
    void startSeek();
    void startAttack(const SwitchState_Attack& request);
    void startHeal(const SwitchState_Heal& request);
    void startDance(SwitchState_Dance request);
    void startProvoked(const SwitchState_Provoked& request);
    void startStun(const SwitchState_Stun& request);
    void startVictory();
    void resetCourse();
    void leaveLine();
    void stopFighting();
    void engage(const char* occasion);
    void updateAttackState();
    void updateAttack();
    void updateHeal();
    void updateDance();
    void triggerDanceEndCB();
    void enterProvoked(BattleLegion& provoker, FP::Number time);
    void chaseProvoker(const BattleLegion& provoker);
    void updateProvoked();
    void attackProvoker(BattleLegion& provoker);
    void provokedEnd();
    void updateStun();
    void recoverFromStun();

    void changeDir(FP::Vector2 dir);
    void face(const BattleLegion& other);
    void moveTo(FP::Vector2 point);
    void moveTo(BattleLegion& target);
    void wait();
    int findEmptySlotId(int preferred) const;
    bool isWithinReach(const BattleLegion& other, FP::Number extra) const;
    bool isInAtkRange(const BattleLegion& other) const { return isWithinReach(other, FP::Number::N0); }
    /// A fight once begun survives a little drift.
    bool isInAtkRange_whenAttacking(const BattleLegion& other) const { return isWithinReach(other, FP::Number::N2); }
    void lineToTarget(BattleLegion& target);
    void lineToTarget_turn(BattleLegion& target);
    void setAttackTarget(BattleLegion& target);
    void cancelAttackTarget();
    void intercept();
    void onIntercepted(BattleLegion& interceptor);
    BattleLegion* getFirstInterceptor() const;
    void ambush_trigger(BattleLegion& enemy);

    void updateMarch();
    void updateMarch_melee();
    void updateMarch_ranged();
    void updateSeek();
    void updateSeek_medic();
    BattleLegion* chooseEnemy() const;
    void rideAt(BattleLegion& target);
    void medicMoveTo(BattleLegion& target);

    void updateNormalAttack(BattleLegion& target);
    void onKilledBy(BattleObject& attacker);
    void showLayerTakeDamage(DamageType type, FP::Number amount, bool isCritical);
    void showLayerTakeHeal(DamageType type, FP::Number amount, bool isCritical);
    void refreshHpBar(float legionFraction, float armyFraction);
    void presentOnPanelWhenWatched(CacheKind kind, std::function<void(ILegionHud&)> call);
    void refreshFury();
    void speak(BattleSpeech occasion);
    void refreshTenacity();
    void doDie();

    void updateBattleStates();
    void removeBattleStateAt(std::size_t index);
    template <class IsDue>
    void removeBattleStatesIf(IsDue isDue);
    void battleStateChanged(bool isAdd, const BattleState& state);

    void LegionSort(List& targets) const;
    FP::Vector2 sortReference() const;
    ScriptArguments castArguments(const List& targets);
    void castActiveSkill_logicLayer(const List& targets);
    void castActiveSkill_showLayer(const List& targets);

    BattlePlayer& player_;
    const BattleLegionData& data_;
    const cs_battle_legion_info& info_;
    /// None for an unknown profession: such a legion stands still, and no melee legion picks it first.
    std::optional<LegionProfession> legionProfession_;
    BattleLine* line_;
    FP::Vector2 spawnPos_;
    bool isReinforcement_;
    BattleLegion* creator_;
    std::size_t statisticsIndex_ = 0;
    bool isInitScriptsCalled_ = false;
    LegionStats stats_;

    State state_ = State::March;
    bool isUpdatingState_ = false;
    bool isSwitching_ = false;
    std::vector<SwitchState> switchStateCacheStack_updating_;
    std::vector<SwitchState> switchStateCacheStack_switching_;
    FP::Number danceTimer_;
    ScriptFunc danceEndCB_;
    BattleLegion* provoker_ = nullptr;
    FP::Number provokedTimer_;
    FP::Number stunTimer_;

    FP::Vector2 pos_;
    FP::Vector2 dir_;
    /// The way to the legion faced last and its normalised form: a fighter faces the same foe from the same place
    /// frame after frame, and each normalisation takes a root. Not part of the state: it only saves work.
    FP::Vector2 facedWay_;
    FP::Vector2 facedDir_;
    FP::Number radius_;
    FP::Number height_;
    /// The `atk_dist` stat as it was when this frame's update began.
    FP::Number attackDist_;
    FP::Vector2 targetPos_;
    BattleLegion* moveTarget_ = nullptr;
    bool isWaiting_ = false;
    /// An attacker has reached it in this frame, so it stands.
    bool beCaughtUp_ = false;
    /// It has left its lane for good.
    bool seeked_ = false;
    BattleLegion* seekTarget_ = nullptr;
    bool needFlankAttack_ = false;
    FP::Number medicFollowCheckTimer_;
    BattleLegion* attackTarget_ = nullptr;
    BattleLegion* healTarget_ = nullptr;
    KeptList interceptors_;
    /// It was engaged in this frame, and does not strike back before the next.
    bool enterAttackStateByIntercept_ = false;
    bool ambushing_ = false;
    FP::Number ambushTimer_;
    ScriptFunc ambushCB_;

    FP::Number hp_;
    bool dieDelaying_ = false;
    FP::Number attackTimer_;
    ScriptFunc normalAttackDamageFunc_;
    FP::Number currentFury_;
    FP::Number tenacity_;
    bool tenacity_isUnlocked_ = false;
    FP::Number tenacity_up_per_second_;
    BattleStates battleStates_;

    int activeSkillIndex_ = -1;
    const cs_battle_skill* activeSkill_ = nullptr;
    bool isOneTargetSkill_ = true;
    FP::Number activeSkillClosedTimer_;
    ScriptFunc activeSkillShowLayerFunc_;

    std::shared_ptr<ILegionShow> show_;
    std::shared_ptr<ILegionHud> hud_;
    FP::Vector2 posFrom_;
    FP::Vector2 posTo_;
    glm::vec3 lerpPos_{0.0f};
    float posScale_ = 1.0f;
    bool keepFormation_ = true;
    BattleLegion* currentLineTarget_ = nullptr;
    bool isDisplayLine_ = true;
    bool isDisplayText_ = true;
    bool isDisplayTalkBubble_ = true;
};

}  // namespace legions
