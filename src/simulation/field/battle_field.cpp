// The field's set-up, its objects, and the states that it passes through frame by rendered frame.

#include "simulation/field/battle_field.h"

#include <fmt/format.h>

#include <utility>

#include "base/containers/kept_blocks.h"
#include "base/containers/sort.h"
#include "base/failure.h"
#include "simulation/battle_debug.h"
#include "simulation/field/battle_network.h"
#include "simulation/field/battle_player.h"
#include "simulation/legion/battle_legion.h"
#include "simulation/legion/battle_legion_data.h"
#include "simulation/objects/battle_dyn_obj.h"
#include "simulation/scripting/script_environment.h"
#include "tables/enums.h"

namespace legions {
namespace {

// The field that `inst` gives, or null. It is not owned: a field must clear it when it goes, but
// only if it still points to that field, as another may have become current since.
BattleField* currentField = nullptr;

constexpr float panelSlideSeconds = 0.5f;

/// Ids follow the order of creation, so every machine must create the legions in one order: by row, then by lane.
void sortLegion(cs_battle_field_info& info) {
    // Numbers the places row by row. With three lanes, lane 2 of row 1 would be 2 + 1 * 3 = 5,
    // just before lane 0 of row 2 at 6.
    const auto place = [](const cs_battle_legion_info& legion) {
        return legion.line + legion.line_row * BattleField::LINE_NUM;
    };
    for (cs_battle_player_info* side : {&info.off_player, &info.def_player}) {
        // The sort must be stable: legions that share a place keep the order of the record, so the
        // machines still agree on their ids.
        stableSort(side->legions, [&](const auto& a, const auto& b) { return place(a) < place(b); });
    }
}

/// The kinds of battle that the server fights out with nobody at the controls.
bool isFoughtUnattended(E_g_battle_type type) {
    using enum E_g_battle_type;
    return type == juezhan || type == first_battle || type == rob || type == rich || type == ava ||
           type == hegemony_auto;
}

}  // namespace

BattleField::BattleField() = default;

BattleField::~BattleField() {
    if (currentField == this) currentField = nullptr;
}

BattleField* BattleField::inst() {
    return currentField;
}

void BattleField::makeCurrent() {
    currentField = this;
}

// Withdraws the field from `inst` before the stage is torn down. The field object itself lives on
// until its owner deletes it.
void BattleField::destroy() {
    if (currentField == this) currentField = nullptr;
    listeners_.stage->destroy();
}

void BattleField::Initialize(cs_battle_field_info info) {
    init(std::move(info), BattleType::pve);
    start();
}

void BattleField::Initialize(cs_battle_replay_info replay) {
    // Copied whole before the moves below empty the parameter, so that `recordReplay` can later
    // give back the same recording.
    replayInfo_ = replay;
    init(std::move(replay.bf_info), BattleType::replay);
    // The players exist only once `init` has run, and they need their logs before `start` sets the
    // battle going.
    offensive_->setReplayInputLogs(std::move(replay.off_input_logs));
    defensive_->setReplayInputLogs(std::move(replay.def_input_logs));
    start();
}

void BattleField::Initialize(cs_battle_rtspvp_info pvp, std::shared_ptr<IBattleLink> link,
                             const LockStepSettings& settings) {
    // The network is built first because it reads the battle's record, which the next line moves
    // away.
    netWork_ = std::make_unique<BattleNetwork>(*this, pvp.bf_info, std::move(link), settings);
    init(std::move(pvp.bf_info), BattleType::pvp);
    start();
}

// A battle that is itself a replay returns the recording it was given; any other is put together
// from its record, with the legions already sorted, and the input logs in `result_`.
cs_battle_replay_info BattleField::recordReplay() const {
    if (replayInfo_) return *replayInfo_;
    cs_battle_replay_info replay;
    replay.bf_info = info_;
    replay.off_input_logs = result_.off_input_logs;
    replay.def_input_logs = result_.def_input_logs;
    return replay;
}

void BattleField::init(cs_battle_field_info info, BattleType type) {
    // The lanes are filled below and nowhere emptied here, so their presence shows that the field
    // has been set up before.
    if (!lines_.empty()) fail("BattleField: a field serves one battle");
    info_ = std::move(info);
    sortLegion(info_);
    battleType_ = type;
    initPresentation();

    duration_ = timeLeft_ = FP::Number::fromInt(info_.duration);
    rnPool_ = RandomNumPool(info_.randoms);
    // Comes before the legions and the scene's script, because `seDoScript` gives an empty
    // function while there is no environment.
    lua_ = std::make_unique<ScriptEnvironment>(*this);
    for (int id = 0; id < LINE_NUM; ++id) lines_.emplace_back(*this, id);
    offensive_ =
        std::make_unique<BattlePlayer>(*this, info_.off_player, true, info_.isPlayerOff, result_.off_input_logs);
    defensive_ =
        std::make_unique<BattlePlayer>(*this, info_.def_player, false, !info_.isPlayerOff, result_.def_input_logs);
    // The attackers' legions are created before the defenders'. Swapping the two calls would
    // change the ids.
    offensive_->createLegions();
    defensive_->createLegions();
    init_autoCastSkill();
    for (const cs_battle_legion_info& record : info_.script_legions) {
        if (record.template_id != 0) scriptLegions_.push_back(std::make_unique<BattleLegionData>(*this, record));
    }
    if (!info_.script.empty()) startFunc_ = seDoScript("scene/" + info_.script);
    // Must follow the creation of the legions and the script legions' data, since it sizes the
    // room by their counts.
    keepRoomBeforeItRuns();

    initPanels();
    isInitFinished_ = true;
}

void BattleField::initPresentation() {
    listeners_.audMgr->init(*this);
    listeners_.audMgr->playMusic(info_.bgm, true);
    for (const char* sound :
         {"battle_StartDrum", "battle_die_Mine", "battle_die_Enemy", "battle_ChongFeng_once", "battle_YingJi_once"}) {
        listeners_.audMgr->load2D(sound);
    }
    listeners_.stage->init(*this);
    showCache_.setWatched(listeners_.stage->isWatched());
    for (const char* effect :
         {"proj_arrow", "proj_yisheng", "proj_fangshi", "chenyan", "xiaobing_daoguang", "xiaobing_yanwu", "attacked"}) {
        listeners_.stage->loadVFX(effect);
    }
    listeners_.hudMgr->init(*this);
    listeners_.panel_bottom->init(*this);
    listeners_.dlgMgr->init(*this);
}

void BattleField::initPanels() {
    listeners_.starting->init(*this);
    listeners_.countdown->init(*this);
    listeners_.panel_top->init(*this);
    listeners_.uiTipsMgr->init(*this);
    listeners_.stopping->init(*this);
    listeners_.guide->init(*this);
}

// Live player battles and their replays leave both flags alone. Otherwise the side opposite the
// player casts by itself: with `isPlayerOff` set, that is the defence. In a replay of an
// unattended kind, such as `rob`, both sides do.
void BattleField::init_autoCastSkill() {
    const auto recordType = static_cast<E_g_battle_type>(info_.battle_type);
    if (isRTSPVP() || (isReplay() && recordType == E_g_battle_type::pvp)) return;
    const bool bothSides = isReplay() && isFoughtUnattended(recordType);
    autoCastActiveSkill_off_ = bothSides || !info_.isPlayerOff;
    autoCastActiveSkill_def_ = bothSides || info_.isPlayerOff;
}

void BattleField::start() {
    listeners_.starting->start();
    listeners_.stage->startRunTimeBattle();
    for (const BattlePlayer* player : {defensive_.get(), offensive_.get()}) {
        // An initialiser may add legions.
        for (std::size_t i = 0; i < player->legions().size(); ++i) player->legions()[i]->initScripts();
    }
    state_ = State::Starting;
}

// Gives an empty function before the environment exists and after `releaseScripts` has dropped it.
ScriptFunc BattleField::seDoScript(const std::string& filename) {
    return lua_ ? lua_->seDoScript(filename) : ScriptFunc();
}

// The state advances first and the picture is drawn from the outcome. Drawing goes on in every
// state, including before the start and after the end.
void BattleField::update(float seconds) {
    switch (state_) {
        case State::Starting: stateStarting(); break;
        case State::Running: stateRunning(seconds); break;
        case State::FinalDlg: stateFinalDlg(seconds); break;
        case State::Stopping:
            if (listeners_.stopping->isFinished()) state_ = State::Ended;
            break;
        case State::Created:
        case State::Ended: break;
    }
    updateRender(seconds);
    listeners_.dlgMgr->onFrameRendered();
}

void BattleField::stateStarting() {
    if (!listeners_.starting->isFinished()) return;
    listeners_.panel_top->show(panelSlideSeconds);
    listeners_.panel_bottom->show(panelSlideSeconds);
    // The member is emptied before the call, so the scene's function runs once and is not held
    // afterwards. It runs before the legions march, so what it adds to `legions_` marches with the
    // rest.
    std::exchange(startFunc_, {}).call();
    isBattleCryStage_ = false;
    for (BattleLegion* legion : legions_) legion->startMarch_showLayer();
    listeners_.audMgr->battleStart();
    state_ = State::Running;
}

void BattleField::stateRunning(float seconds) {
    if (listeners_.dlgMgr->isExec() || isPause_) return;
    // However many steps `getUpdateFrameCnt` reports, one rendered frame calls `updateFrame` at
    // most once. Time spent paused or under a dialog is not passed to it at all.
    if (getUpdateFrameCnt(seconds) > 0) updateFrame();
}

void BattleField::stateFinalDlg(float seconds) {
    // The wait runs down even while a dialog is open, but the dialog must close before the result
    // is shown. A wait of 1 second at 0.25 seconds a frame is over on the fourth frame.
    waitToStopingTimer_ -= seconds;
    if (waitToStopingTimer_ > 0.0f || listeners_.dlgMgr->isExec()) return;
    // The name is looked up only where the log is written.
    if (isDebugBuild()) BattleDebug::log("result={} start={}", enumName(result_.type), result_.star);
    // The state changes first, so that a result screen that fails to start is not started again every frame.
    state_ = State::Stopping;
    releaseScripts();
    listeners_.stopping->start(result_);
}

// The players and the script legions' data let go of their scripts first, while the environment
// still exists; the environment goes last.
void BattleField::releaseScripts() {
    offensive_->releaseScripts();
    defensive_->releaseScripts();
    for (const auto& data : scriptLegions_) data->releaseScripts();
    lua_.reset();
}

void BattleField::renderFigures(float deltaScale) {
    for (BattleObject* object : objects_) object->updateRender(deltaScale);
    for (BattleLegion* legion : legions_) legion->updateRender(deltaScale);
}

void BattleField::updateRender(float seconds) {
    // The share of a battle step that this rendered frame covers: with steps of 0.1 seconds, a
    // frame of 0.025 gives 0.25.
    const float deltaScale = seconds / deltaTime().toFloat();
    if (!isPause_) {
        listeners_.stage->doStep(seconds);
        // Figures are updated only when somebody watches and the battle is not paused, whereas the
        // stage renders in either case.
        if (listeners_.stage->isWatched()) renderFigures(deltaScale);
    }
    listeners_.stage->render(seconds, deltaScale, isPause_);
}

FP::Vector2 BattleField::getDir(bool isOffensive) {
    return {FP::Number::N0, isOffensive ? FP::Number::N1 : -FP::Number::N1};
}

BattlePlayer& BattleField::getOffPlayer(bool isOffensive) const {
    BattlePlayer* player = (isOffensive ? offensive_ : defensive_).get();
    if (!player) fail("BattleField: the players do not exist yet");
    return *player;
}

/// Legions join mid-battle (copies of others, reinforcements), scripts make objects all battle long, casts make lists,
/// and the frame that decides the battle makes its result: the room for all that is made now, with twice as many
/// legions again as the records hold, so that a battle that runs does not allocate.
void BattleField::keepRoomBeforeItRuns() {
    // For 10 legions on the field and 2 script records, 12 are recorded, 24 may join, and the
    // lists get room for 36 legions and 288 objects.
    const std::size_t recorded = legions_.size() + scriptLegions_.size();
    // Copies of legions, and waves of reinforcements from the script legions' records.
    const std::size_t joining = 2 * recorded;
    const std::size_t legions = recorded + joining;
    legions_.reserve(legions);
    // Each side gets room for the full number, as the joining legions may all belong to one of
    // them.
    offensive_->keepRoom(legions);
    defensive_->keepRoom(legions);
    for (BattleLine& line : lines_) line.keepRoom(legions);
    for (SideStatistics* side : {&legionInfos_off_, &legionInfos_def_}) side->reserve(legions);
    // Collects the requests for blocks; `reserve` must come after the last of them to cover them
    // all.
    KeptRoom room;
    BattleLegion::keepRoomForJoining(room, joining);
    // Projectiles come and go; their ids do not come back.
    constexpr std::size_t objectsPerLegion = 8;
    guidToObjects_.reserve(objectsPerLegion * legions);
    objects_.reserve(objectsPerLegion * legions);
    objects_new_.reserve(legions);
    room.add(sizeof(BattleDynObj), recorded);
    keepRoomForCasts(room, legions);
    room.reserve();
    // All three stars, earned in the frame that decides the battle.
    starIds_.reserve(3);
}

BattleLine* BattleField::findLine(int id) {
    return id >= 0 && std::cmp_less(id, lines_.size()) ? &lines_[static_cast<std::size_t>(id)] : nullptr;
}

BattleObject* BattleField::findObject(int guid) const {
    // A negative id turns into a huge index and fails the bounds check, so -1 gives null. An id
    // within bounds that has no object gives null as well.
    const auto index = static_cast<std::size_t>(guid);
    return index < guidToObjects_.size() ? guidToObjects_[index].get() : nullptr;
}

BattleLegion* BattleField::findLegion(int guid) const {
    BattleObject* object = findObject(guid);
    return object ? object->asLegion() : nullptr;
}

// Gives null when no record has the template, and the first in record order when several do.
const BattleLegionData* BattleField::findScriptLegion(int templateId) const {
    for (const auto& data : scriptLegions_) {
        if (data->info().template_id == templateId) return data.get();
    }
    return nullptr;
}

BattleLegion& BattleField::addObject(std::unique_ptr<BattleLegion> legion) {
    // The plain pointer is listed before ownership moves on. The legion enters the field last,
    // when `findLegion` can already find it by its id.
    BattleLegion& added = *legions_.emplace_back(legion.get());
    adopt(std::move(legion));
    added.enterField();
    return added;
}

BattleDynObj& BattleField::addObject(std::unique_ptr<BattleDynObj> object) {
    BattleDynObj& added = *object;
    // New objects wait in a list of their own, so a script may make one while `objects_` is being
    // walked.
    objects_new_.push_back(&added);
    adopt(std::move(object));
    return added;
}

// The table is indexed by id and owns the objects; ids skipped so far are left as null entries. An
// id must not be used twice, as the second object would destroy the first and leave the plain
// pointers to it dangling.
void BattleField::adopt(std::unique_ptr<BattleObject> object) {
    const auto index = static_cast<std::size_t>(object->guid());
    if (index >= guidToObjects_.size()) guidToObjects_.resize(index + 1);
    guidToObjects_[index] = std::move(object);
}

}  // namespace legions
