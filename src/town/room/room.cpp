/*
 * Keeps the characters of the town: dus_ holds all of them by id, npcs_ the NPCs by their own
 * number as well, and the label manager is told of each change. Characters come from the server's
 * player list and its pushes. The own avatar is adopted when the list is answered; until then
 * player_ is empty, and clicks and label updates do nothing. The change of scene waits on player_
 * and hasFailed_.
 */
#include "town/room/room.h"

#include <utility>

#include "base/failure.h"
#include "base/log.h"
#include "core/game_mgr.h"
#include "core/session/session.h"
#include "core/session/svr_push_msg.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/runtime/time.h"
#include "engine/world/camera.h"
#include "flow/flow_hooks.h"
#include "flow/scene_refused.h"
#include "player/functions/func_util.h"
#include "player/guide_line/guide_line.h"
#include "player/state/player_state.h"
#include "tables/rows.h"
#include "town/characters/room_du.h"
#include "town/labels/room_hud_mgr.h"
#include "town/room/room_camera.h"
#include "town/room/room_operations.h"
#include "town/town_hooks.h"
#include "ui/previews/character_previews.h"

namespace legions {
namespace {

constexpr float kAboveTheTown = 100;

Ref<Room> inst_;

// Pushes that come while there is no town are dropped; the list asked for at the next entry brings
// the characters.
const SvrPushMsg<cs_s_push_type::room_login> handle_room_login([](const cs_room_du_info& duInfo) {
    if (inst_) inst_->login(duInfo, false);
});
const SvrPushMsg<cs_s_push_type::room_logout> handle_room_logout([](const cs_uint32& duId) {
    if (inst_) inst_->logout(duId.value);
});
const SvrPushMsg<cs_s_push_type::room_sync_pos> handle_room_sync_pos([](const cs_room_du_pos& pos) {
    if (inst_) inst_->syncPos(pos);
});
const SvrPushMsg<cs_s_push_type::room_sync_display> handle_room_sync_display([](const cs_room_du_info& duInfo) {
    if (inst_) inst_->syncInfo(duInfo);
});

/// Failing ends the change of scene, which would otherwise wait for ever.
const auto arrival = FlowHooks::townHasAvatar.fill([] {
    if (inst_ && inst_->hasFailed()) throw SceneRefused("the server has not let the player into the town");
    // False here means still waiting: setup has not failed, but the avatar has not been adopted.
    return inst_ && inst_->player();
});

const auto previews = findRoomCharacter.fill([](uint32_t duId) { return inst_ ? inst_->getDuInfo(duId) : nullptr; });

const auto shortcuts = FuncUtil::moveToNpc.fill([](uint16_t npcId) {
    // An NPC that stands in the town is walked to; for any other, the window of its function opens
    // at once.
    if (inst_ && inst_->isNpcExist(npcId)) return inst_->moveToNpc(npcId);
    FuncUtil::OpenWindowByFunctionType(E_g_function{g_npc_k.at(npcId).function_type});
});

}  // namespace

LEGIONS_COMPONENT(Room);

void Room::describe(Fields& f) {
    f.field("roomHudMgr", roomHudMgr);
    f.field("arrow", arrow);
    f.field("autoPathing", autoPathing);
    f.field("cameraControl", cameraControl_);
}

Ref<Room> Room::inst() {
    return inst_;
}
Camera& Room::roomCamera() const {
    return cameraControl_->camera();
}

void Room::onCreate() {
    arrow->setActive(false);
    autoPathing->setActive(false);
    // Set before the setup, so that the hooks can reach the room and read hasFailed_ even when
    // initialize breaks off.
    inst_ = this;
    hasFailed_ = !guarded("setting up the town", [this] { initialize(); });
}

void Room::initialize() {
    PlayerState& player = PlayerState::current();
    const g_city& city = g_city_k.at(player.cityId);
    DUSpawnPos = calcPos(city.spawn_pos_x, city.spawn_pos_z);

    // The login goes out ahead of the request for the list, because playersArrived takes a list
    // without the own avatar as a failure.
    RoomOperations::loginRoom();
    player.feature<RoomOperations>().getRoomPlayers(whileAlive(this, &Room::playersArrived));

    GuideLine& guides = player.feature<GuideLine>();
    guide_current_ = guides.curGuideState();
    createNpcs();
    guides.eventUpdateGuide.subscribe(this, &Room::onGuideUpdated);
    TownHooks::eventNewMysticShopItems.subscribe(this, &Room::TryCreateMysticNPC);
}

void Room::onDestroy() {
    logInfo("The town goes away.");
    const auto game = GameMgr::inst();
    // The server is told only while the game goes on and the session is connected; otherwise the
    // town just goes.
    if (game && !game->isDestroying() && game->session().connected()) RoomOperations::logoutRoom();
}

void Room::lateUpdate() {
    if (!player_ || !GameMgr::inst() || GameMgr::inst()->isDestroying()) return;
    // The camera follows even while the town is covered, so it is in place when the town shows
    // again.
    cameraControl_->follow(*player_);
    // Behind a window that covers the town, nothing of it is drawn: the labels wait, and catch up when it shows.
    if (roomCamera().cullingMask == LayerMask::none()) {
        unseenSeconds_ += Time::delta();
        return;
    }
    // The time spent unseen is added once and reset: after three covered frames of 0.02 seconds, a
    // visible one of 0.02 passes 0.08.
    roomHudMgr->updateHUDs(roomCamera(), *player_, Time::delta() + std::exchange(unseenSeconds_, 0.0f));
}

void Room::playersArrived(const Verdict&, const cs_room_players& list) {
    // Each login is guarded by itself, so one broken entry does not keep out the rest, among them
    // perhaps the own avatar.
    for (const cs_room_du_info& duInfo : list.players) guarded("a player in town", [&] { login(duInfo, false); });
    // A push may have brought the own avatar ahead of the list.
    const Ref<RoomDu> avatar = getDu(PlayerState::current().playerId());
    if (avatar) adoptPlayer(*avatar);
    // The verdict is not looked at: whether the own avatar stands in the town decides alone.
    hasFailed_ = !avatar;
}

void Room::adoptPlayer(RoomDu& avatar) {
    player_ = avatar;
    cameraControl_->attachTo(avatar);
    // The other listeners are switched off before the avatar gets its own; in the reverse order
    // the new one would be switched off too.
    for (const Ref<SoundListener>& listener : Node::findAllAnywhere<SoundListener>()) listener->setEnabled(false);
    avatar.node().add<SoundListener>();
}

// Returns the new character, or nothing when the id is already present. For a player that is
// normal, since a push and the list may both name them; for an NPC it is logged.
Ref<RoomDu> Room::login(const cs_room_du_info& duInfo, bool isNpc) {
    const uint16_t npcId = fromDuIdToNpcId(duInfo.du_id);
    if (isInRoom(duInfo.du_id)) {
        if (isNpc) logError("Room.login npc already exist, npcId is {}", npcId);
        return nullptr;
    }
    const std::string name = isNpc ? "NPC:" + std::to_string(npcId) : std::to_string(duInfo.du_id);
    RoomDu& du = Node::create(name, &node()).add<RoomDu>();
    du.initialize(duInfo, *this, isNpc);
    dus_[duInfo.du_id] = du;
    if (isNpc) npcs_[npcId] = du;
    roomHudMgr->login(du);
    return du;
}

void Room::logout(uint32_t duId) {
    const Ref<RoomDu> du = getDu(duId);
    if (!du) return;
    // The label goes first, and the NPC's number is read while the character still exists. Both
    // maps must lose the entry, or a later login with this id would be refused.
    roomHudMgr->logout(duId);
    if (du->isNpc()) npcs_.erase(du->npcId());
    du->node().destroy();
    dus_.erase(duId);
}

void Room::syncPos(const cs_room_du_pos& pos) {
    if (const Ref<RoomDu> du = getDu(pos.du_id)) du->syncPos(pos);
}

void Room::syncInfo(const cs_room_du_info& duInfo) {
    const Ref<RoomDu> du = getDu(duInfo.du_id);
    if (!du) return;
    du->syncInfo(duInfo);
    roomHudMgr->syncInfo(duInfo);
}

Ref<RoomDu> Room::getDu(uint32_t duId) const {
    const auto found = dus_.find(duId);
    return found == dus_.end() ? nullptr : found->second;
}

// The pointer leads into the character's own data, so it must not be kept beyond the character's
// logout.
const cs_room_du_info* Room::getDuInfo(uint32_t duId) const {
    const Ref<RoomDu> du = getDu(duId);
    return du ? &du->duInfo() : nullptr;
}

void Room::moveToNpc(uint16_t npcId, bool isOpenMailDirectly) {
    if (!player_) return;
    const Ref<RoomDu> npc = getNpc(npcId);
    if (!npc) return logWarning("Target npc not exist:{}", npcId);
    player_->moveToNPC(*npc, isOpenMailDirectly);
}

void Room::OnSceneClick(const PointerEvent& event) {
    LayerMask layers = LayerMask::of({LayerName_Road, LayerName_Npc});
    // Players can be hit only when the list hook is filled. Without it the ray passes through them
    // to the road or an NPC behind, and the last branch below, which calls the hook, is not
    // reached.
    if (TownHooks::showPlayerList) layers = layers.with(layerNamed(LayerName_Player));
    const Ray ray = roomCamera().screenPointToRay(event.position);
    const std::optional<RaycastHit> hit = Physics::raycast(ray, layers);
    if (!hit || !player_) return;

    // A hit without a character is the road.
    const Ref<RoomDu> du = hit->collider->node().find<RoomDu>();
    if (!du) {
        showArrow(hit->point);
        if (isDebugBuild()) logInfo("Move To Road:({}, {}, {})", hit->point.x, hit->point.y, hit->point.z);
        player_->moveToPoint(hit->point);
    } else if (du->isNpc()) {
        if (isDebugBuild()) logInfo("Move To NPC:{}", du->node().name());
        player_->moveToNPC(*du, false);
    } else {
        listCharactersOn(ray);
    }
}

void Room::listCharactersOn(const Ray& ray) const {
    std::vector<Ref<RoomDu>> characters;
    // Takes everyone along the ray, NPCs included, so characters who stand behind one another can
    // all be chosen from the list.
    for (const RaycastHit& hit : Physics::raycastAll(ray, LayerMask::of({LayerName_Player, LayerName_Npc})))
        characters.push_back(hit.collider->node().find<RoomDu>());
    TownHooks::showPlayerList(characters);
}

void Room::showArrow(Vec3 point) {
    // Switched off and on again at each click, even when it already shows, and moved while it is
    // off.
    arrow->setActive(false);
    arrow->setPosition(point);
    arrow->setActive(true);
}

// The ray starts at height 100 and is 200 long, so it finds roads between 100 and -100: a road at
// 3 gives 3. Where there is no road the result is 100, the height of the start.
float Room::calcYPos(float x, float z) {
    const Ray down{{x, kAboveTheTown, z}, {0, -1, 0}};
    const std::optional<RaycastHit> hit = Physics::raycast(down, LayerMask::of({LayerName_Road}), 2 * kAboveTheTown);
    return hit ? hit->point.y : kAboveTheTown;
}

}  // namespace legions
