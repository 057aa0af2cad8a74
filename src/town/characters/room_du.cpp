/*
 * Runs one town character: its model, its place on walkable ground, its walks and its talks with
 * NPCs. A walk gives the agent a destination and starts the run animation, and that animation is
 * also what update() takes as the sign of walking, so animation, path and errand have to change
 * together. On arrival with an errand, control passes through reachNpc, which stops the avatar,
 * opens the offer and turns it. The own avatar also reports its position in a routine of its own.
 */
#include "town/characters/room_du.h"

#include "base/log.h"
#include "base/math/random.h"
#include "base/text/strings.h"
#include "core/game_mgr.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/object/layers.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/world/camera.h"
#include "player/functions/func_util.h"
#include "player/state/player_state.h"
#include "player/talk/talk_data.h"
#include "tables/rows.h"
#include "town/characters/du_model.h"
#include "town/room/room.h"
#include "town/room/room_camera.h"
#include "town/town_hooks.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/sound/ui_sound_mgr.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {
namespace {

constexpr float kTalkingDistance = 2;
/// How far beside an NPC the avatar stands while they talk, out of the camera's way.
constexpr float kAsideDistance = 2.8f;
constexpr float kReportedDistance = 2;
constexpr float kRotateDuration = 0.3f;

// When this is false, arriving at an NPC opens nothing and plays no sound, but the avatar still
// stops and turns.
bool isScreenFree() {
    const Ref<UIWindowMgr> windows = UIWindowMgr::inst();
    return windows && !windows->getTopWindow() && !windows->isOpeningWindow() && !UIDlgMgr::isLoading();
}

// The first match wins. A mail NPC opens the mails here only if the walk asked for it; otherwise
// it goes on to the later cases.
void openOffer(Room& room, const g_npc& npc, bool isOpenMailDirectly) {
    const E_g_function function{npc.function_type};
    if (isOpenMailDirectly && function == E_g_function::mail) {
        TownHooks::openMails();
    } else if (function == E_g_function::alliance_task_talk) {
        UIWindowMgr::open("UI_AllianceTask_QA");
    } else if (npc.is_biont == 1) {
        UIWindowMgr::open("UI_Talk", UI_Talk::NpcData(npc.id));
        room.cameraControl().focusNpc(*room.getNpc(npc.id));
    } else {
        FuncUtil::OpenWindowByFunctionType(function);
    }
}

void playTalkSound(const g_npc& npc) {
    if (npc.talk_sound.empty()) return;
    const std::vector<std::string> sounds = split(npc.talk_sound, '|');
    // For "a|b|c" the range is 0 to 3, and the 3 must be left out, being past the end.
    UISoundMgr::Play(UISoundMgr::PlayType::OneShotSound,
                     sounds[Random::shared().range(0, static_cast<int>(sounds.size()))]);
}

}  // namespace

// The order matters: setPos, duId() and npcId() read the room and the record, addAgent asks the
// model about a mount, and addCapsule measures its body.
void RoomDu::initialize(const cs_room_du_info& duInfo, Room& room, bool isNpc) {
    room_ = room;
    duInfo_ = duInfo;
    isNpc_ = isNpc;
    isMe_ = duId() == PlayerState::current().playerId();
    if (!isMe_) node().setLayer(layerNamed(isNpc ? Room::LayerName_Npc : Room::LayerName_Player));

    duModel_ = node().add<DUModel>();
    duModel_->createModel(duInfo, node(), isNpc ? DUModel::Type::Npc : DUModel::Type::RoomDu);
    setPos(duInfo.pos_x, duInfo.pos_z);
    const float yaw = isNpc ? g_npc_k.at(npcId()).yaw : isMe_ ? 180 : Random::shared().range(0.0f, 360.0f);
    node().setEuler({0, yaw, 0});
    addAgent();
    addCapsule();
    if (isMe_) start(reportPositions());
}

void RoomDu::addAgent() {
    agent_ = node().add<NavAgent>();
    agent_->acceleration = 80;
    agent_->angularSpeed = 800;
    resetAgentSpeed();
}

/// Taps must find the character, not its model, so the model's shape moves up here.
void RoomDu::addCapsule() {
    CapsuleCollider& capsule = node().add<CapsuleCollider>();
    const Node& body = duModel_->transform_role();
    if (const Ref<CapsuleCollider> own = body.find<CapsuleCollider>()) {
        // The new capsule is outside the body's scale, so that is multiplied in: a height of 2 on
        // a body scaled 1.5 gives 3.
        capsule.height = own->height * body.localScale().y;
        capsule.radius = own->radius * body.localScale().x;
        own->destroyNow();
    }
    capsule.center = {0, capsule.height / 2, 0};
    modelHeight_ = capsule.height;
}

uint16_t RoomDu::npcId() const {
    return isNpc_ ? fromDuIdToNpcId(duId()) : 0;
}
bool RoomDu::isOnMount() const {
    return duModel_->isOnMount();
}
// False also before initialize has made the model, so an early update() does nothing.
bool RoomDu::isWalking() const {
    return duModel_ && duModel_->animState() == DUModel::AnimState::run;
}
void RoomDu::resetAgentSpeed() {
    agent_->speed = isOnMount() ? RunSpeedOnMount : RunSpeedOnfoot;
}

void RoomDu::setPos(float x, float z) {
    const Vec3 wanted = Room::calcPos(x, z);
    const std::optional<Vec3> ground = NavSurface::samplePosition(wanted, 1);
    if (!ground) {
        logError("Move to DUSpawnPos, the duId is {0}, the wrong pos is {1}", duId(),
                 fmt::format("({}, {}, {})", x, wanted.y, z));
    }
    node().setPosition(ground.value_or(room_->DUSpawnPos));
}

void RoomDu::moveToPoint(Vec3 point) {
    duModel_->playAnim_run();
    agent_->setDestination(point);
    setErrand(std::nullopt);
}

void RoomDu::moveToNPC(const RoomDu& npc, bool isOpenMailDirectly) {
    moveToPoint(npc.node().position());
    // Set after moveToPoint, which clears the errand of any earlier walk.
    setErrand(Errand{npc.npcId(), isOpenMailDirectly});
}

void RoomDu::stopMove() {
    // The joystick calls this each frame while it is held without a direction, so a standing
    // character must cost nothing.
    if (!isWalking()) return;
    duModel_->playAnim_idle();
    agent_->resetPath();
    setErrand(std::nullopt);
}

void RoomDu::setErrand(std::optional<Errand> errand) {
    errand_ = errand;
    if (isMe_) room_->showAutoPathing(errand.has_value());
}

// A position from the server becomes a walk there, not a jump.
void RoomDu::syncPos(const cs_room_du_pos& pos) {
    moveToPoint(Room::calcPos(pos.pos_x, pos.pos_z));
}

void RoomDu::syncInfo(const cs_room_du_info& duInfo) {
    // The model comes first, since resetAgentSpeed asks it whether there is a mount now.
    duModel_->syncInfo(duInfo);
    duInfo_ = duInfo;
    resetAgentSpeed();
}

void RoomDu::update() {
    if (!isWalking() || !GameMgr::inst() || GameMgr::inst()->isDestroying()) return;
    const float remaining = agent_->remainingDistance();
    // With an errand the walk ends with two units or less to go, say 1.9; without one it goes on
    // to 0.
    if (errand_ && remaining <= kTalkingDistance) return reachNpc(*errand_);
    if (remaining == 0) duModel_->playAnim_idle();
}

// The errand is taken by value, because stopMove clears errand_, from which the caller passes it.
void RoomDu::reachNpc(Errand errand) {
    stopMove();
    const Ref<RoomDu> npc = room_->getNpc(errand.npcId);
    if (!npc) return logError("NPC disappeared:{}", errand.npcId);

    const g_npc& row = g_npc_k.at(errand.npcId);
    if (isScreenFree()) {
        openOffer(*room_, row, errand.isOpenMailDirectly);
        playTalkSound(row);
    }
    if (row.is_biont == 1) return faceForTalk(*npc);
    // Height is left out so that the avatar does not tilt, and a zero vector gives no direction to
    // turn to.
    const Vec3 way = (npc->node().position() - node().position()) * Vec3(1, 0, 1);
    if (way != Vec3(0)) node().setRotation(lookRotation(way));
}

/// The camera comes close to the NPC from where it looks at the town, and never turns: so the NPC turns to it, and
/// the avatar stands aside, turned to the NPC, to be out of the picture.
void RoomDu::faceForTalk(RoomDu& npc) {
    const Vec3 npcAt = npc.node().position();
    // The avatar keeps to the side it came from: at x 3, with the NPC at 5, it tries 5 - 2.8 = 2.2
    // first, then 7.8. Without ground at either it stays where it is.
    const float side = node().position().x < npcAt.x ? -1.0f : 1.0f;
    for (const float aside : {side, -side}) {
        if (const auto ground = NavSurface::samplePosition(npcAt + Vec3(aside * kAsideDistance, 0, 0), 0.5f)) {
            node().setPosition(*ground);
            break;
        }
    }
    const Vec3 way = (npcAt - node().position()) * Vec3(1, 0, 1);
    if (way != Vec3(0)) node().setRotation(lookRotation(way));
    const Vec3 toCamera = -room_->roomCamera().node().forward() * Vec3(1, 0, 1);
    // A camera that looks straight down gives no level direction; the NPC then turns to the avatar
    // instead.
    npc.startRotate(toCamera == Vec3(0) ? -way : toCamera);
}

void RoomDu::startRotate(Vec3 direction) {
    // An earlier turn still under way would fight with the new one over the rotation.
    killTweens(node());
    tweenEuler(node(), toEuler(lookRotation(direction)), kRotateDuration).ease(Ease::Linear);
}

Routine RoomDu::reportPositions() {
    for (Vec3 reported = node().position();;) {
        co_await seconds(1);
        // Measured from the last place reported, so slow steps add up: 1.5 units in one second
        // send nothing, and 1.5 more the same way make 3, which is sent.
        if (glm::distance(node().position(), reported) <= kReportedDistance) continue;
        reported = node().position();
        GameMgr::netPush<cs_c_push_type::room_sync_pos>({duId(), reported.x, reported.z});
    }
}

}  // namespace legions
