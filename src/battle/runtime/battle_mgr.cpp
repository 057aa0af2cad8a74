/*
 * Takes a launch record through the formation screen to a running battle. InitializeBattleEmBattle
 * stores the record, attaches the scene's listeners, then opens the formation screen or starts the
 * record at once. When a battle record arrives, an InitializeRunTimeBattle overload passes its
 * set-up to runBattle, which clears the formation away, sets up the field and creates the frame
 * driver. The manager owns the one field from its construction on, and the driver only borrows it.
 */
#include "battle/runtime/battle_mgr.h"

#include "base/failure.h"
#include "battle/runtime/battle_frame_driver.h"
#include "battle/runtime/session_battle_link.h"
#include "core/config/client_build.h"
#include "core/reports/report_manager.h"
#include "engine/runtime/time.h"
#include "flow/back_key.h"
#include "protocol/codec/streams.h"
#include "script/files/lua_file.h"
#include "simulation/field/battle_field.h"
#include "ui/dialogs/ui_dlg_mgr.h"

namespace legions {
namespace {

Ref<BattleMgr> instance;

void setShown(const Ref<Node>& part, bool isShown) {
    if (part) part->setActive(isShown);
}

/// The field does not own a listener that is a component: both go with the scene.
template <class Listener>
void attachFromScene(const Node& scene, std::shared_ptr<Listener>& slot) {
    // The pointer is built with an empty owner, so it never deletes the component. When the scene
    // has no such listener, the slot keeps what it held, for instance a listener put there by the
    // initCommonResources hook.
    if (const Ref<Listener> found = scene.findDown<Listener>(Among::All)) slot = {std::shared_ptr<void>(), &*found};
}

/// The tutorial of a battle leads every touch, and the back key would leave it behind.
const BackKeyRule whileGuiding(BackKeyStep::Blocked, [] {
    const Ref<Node> guide = instance ? instance->battleGuideMgr() : nullptr;
    return guide && guide->activeInTree();
});

// A report carries the current battle as an encoded replay, or no bytes when there is no current
// field.
const auto reportedBattle = ReportHooks::currentBattleField.fill(
    [] { return BattleField::inst() ? codec::encode(BattleField::inst()->recordReplay()) : Bytes(); });

}  // namespace

LEGIONS_COMPONENT(BattleMgr);

BattleMgr::BattleMgr() : bf_(std::make_unique<BattleField>()) {}

BattleMgr::~BattleMgr() = default;

void BattleMgr::describe(Fields& f) {
    f.field("m_RunTimeBattle", m_RunTimeBattle_);
    f.optional("battle_EmBattle", battle_EmBattle_);
    f.optional("battleHUDMgr", battleHUDMgr_);
    f.optional("battleGuideMgr", battleGuideMgr_);
    f.optional("BattleCameraMask", BattleCameraMask_);
    f.field("Canvas_1136x640", Canvas_1136x640_);
}

Ref<BattleMgr> BattleMgr::inst() {
    return instance;
}

void BattleMgr::onCreate() {
    instance = this;
    for (const auto& part :
         {battle_EmBattle_, m_RunTimeBattle_, battleGuideMgr_, BattleCameraMask_, Canvas_1136x640_}) {
        setShown(part, false);
    }
    setShown(battleHUDMgr_, true);
}

void BattleMgr::update() {
    // While a battle runs, the field renders.
    if (info_ && (!driver_ || isFinish())) bf_->listeners().stage->renderIdle(Time::delta());
}

void BattleMgr::onDestroy() {
    // The driver holds a plain pointer to the field, so it must forget it before the field is
    // destroyed below.
    if (driver_) driver_->stop();
    // Clears the pointer only if it is still this manager's, so that one created in the meantime
    // stays reachable.
    if (instance && &*instance == this) instance = nullptr;
    bf_->destroy();
}

BattleLaunch& BattleMgr::launch() const {
    if (!info_) fail("BattleMgr has no launch record");
    return *info_;
}

bool BattleMgr::isFinish() const {
    return driver_ && driver_->isFinish();
}

void BattleMgr::InitializeBattleEmBattle(std::shared_ptr<BattleLaunch> info) {
    // Stored first, because InitCommonResources already asks the record whether it starts at once.
    info_ = std::move(info);
    InitCommonResources();
    if (info_->type == E_g_battle_type::study) {
        // A study battle opens the formation like others, but its guide starts only when the
        // opening has finished, and not if the manager is gone by then. Battle 7 starts the guide
        // "Battle_Study_7".
        openFormation(whileAlive(this, [this] {
            bf_->listeners().guide->startGuideBattle(fmt::format("Battle_Study_{}", info_->battleId));
        }));
    } else if (info_->startsAtOnce()) {
        info_->start(false);
    } else {
        openFormation(nullptr);
    }
}

void BattleMgr::InitCommonResources() {
    // The hook fills its slots before the scene is searched, so a scene component of the same
    // interface takes precedence.
    BattleHooks::initCommonResources(*this, !info_->startsAtOnce());
    attachListeners();
}

// Runs at the launch and again when a battle is set up. The second run overwrites a slot with what
// the scene holds then.
void BattleMgr::attachListeners() {
    BattleListeners& to = bf_->listeners();
    const auto attach = [this](auto&... slots) { (attachFromScene(node(), slots), ...); };
    attach(to.audMgr, to.stage, to.hudMgr, to.panel_bottom, to.dlgMgr);
    attach(to.starting, to.countdown, to.panel_top, to.uiTipsMgr, to.stopping, to.guide);
}

void BattleMgr::openFormation(std::function<void()> opened) {
    setShown(battle_EmBattle_, true);
    const Ref<IFormationScreen> formation = node().findDown<IFormationScreen>(Among::All);
    if (!formation) fail("The battle scene has no formation screen");
    formation->Initialize(std::move(opened));
}

void BattleMgr::InitializeRunTimeBattle(const cs_battle_field_info& info, BattleResultCallback resultCB) {
    // The record is captured by value, so the routine does not depend on the caller's copy.
    start(runBattle([this, info] { bf_->Initialize(info); }, std::move(resultCB)));
}

void BattleMgr::InitializeRunTimeBattle(const cs_battle_rtspvp_info& info, BattleResultCallback resultCB) {
    // This overload needs a launch record, and launch() fails without one.
    launch().isStart(true);
    const auto initialize = [this, info] {
        bf_->Initialize(info, makeSessionBattleLink(), LockStepSettings::fromGlobalVars());
    };
    start(runBattle(initialize, std::move(resultCB)));
}

void BattleMgr::InitializeRunTimeBattle(const cs_battle_pvp_info& info, BattleResultCallback resultCB,
                                        const std::function<void()>&, std::function<void()> peerDisconnected) {
    // The session's own loss is the reconnection's business; the rival's ends the duel for this side.
    peerDisconnected_ = std::move(peerDisconnected);
    InitializeRunTimeBattle(cs_battle_rtspvp_info{info.bf_info}, std::move(resultCB));
}

void BattleMgr::rivalDisconnected() {
    // Emptied before the call, so a second notice does nothing, and isDuelFought() is false from
    // here on.
    if (const auto told = std::exchange(peerDisconnected_, nullptr)) {
        bf_->setPause(true);
        told();
    }
}

// A battle the server fought may follow a formation of the player's, which must come down as for any other battle.
void BattleMgr::InitializeRunTimeBattle(const cs_battle_replay_info& info, BattleResultCallback resultCB) {
    start(runBattle([this, info] { bf_->Initialize(info); }, std::move(resultCB)));
}

// The formation goes first, because DestoryObjects hands over the models that the battle may take.
// After the set-up a frame passes, and only then are the models nobody took destroyed and the
// driver created.
Routine BattleMgr::runBattle(std::function<void()> initialize, BattleResultCallback resultCB) {
    if (const auto formation = node().findDown<IFormationScreen>(Among::All)) formation->DestoryObjects();
    setShown(battle_EmBattle_, false);
    // A failed set-up must not leave the waiting screen up.
    const bool isSetUp = guarded("BattleMgr.InitializeRunTimeBattle", [&] { setUpField(initialize); });
    co_await nextFrame();
    delAllLegionModelInfo();
    // Without a driver the field is not updated, so after a failed set-up resultCB is never
    // called.
    if (isSetUp) CreateBattleFrameDriver(std::move(resultCB));
    UIDlgMgr::hideWaiting();
}

void BattleMgr::showRunTimeBattle() {
    for (const auto& part : {Canvas_1136x640_, battleHUDMgr_, m_RunTimeBattle_}) setShown(part, true);
    if (!m_RunTimeBattle_) return;
    for (Node* child : m_RunTimeBattle_->childrenNow()) child->setActive(true);
}

void BattleMgr::setUpField(const std::function<void()>& initialize) {
    showRunTimeBattle();
    attachListeners();
    LuaFile::SetResourceDirectory(ClientBuild::resourceDirectory().string());
    // Made current before initialize, so that code reaching the field through BattleField::inst()
    // during the set-up finds this one.
    bf_->makeCurrent();
    initialize();
}

void BattleMgr::CreateBattleFrameDriver(BattleResultCallback resultCB) {
    driver_ = &Node::create("BattleFrameDriver", &node()).add<BattleFrameDriver>();
    driver_->drive(*bf_, std::move(resultCB));
}

std::shared_ptr<void> BattleMgr::takeModel(const std::string& name) {
    // An unknown name just gets an empty queue here, and so yields null. Models come out in the
    // order they were added.
    std::deque<KeptModel>& kept = legionModelInfo_[name];
    if (kept.empty()) return nullptr;
    std::shared_ptr<void> model = std::move(kept.front().model);
    // Dropping the entry also drops its destroy function, so a model handed out now belongs to the
    // caller and delAllLegionModelInfo no longer touches it.
    kept.pop_front();
    return model;
}

void BattleMgr::delAllLegionModelInfo() {
    // The map is emptied before the loop, so a destroy function that adds or takes a model cannot
    // disturb the iteration.
    for (const auto& [name, models] : std::exchange(legionModelInfo_, {})) {
        for (const KeptModel& kept : models) kept.destroy();
    }
}

}  // namespace legions
