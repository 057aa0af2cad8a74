#pragma once

#include <map>

#include "core/refusals/refusal.h"
#include "engine/input/pointer_events.h"
#include "engine/object/component.h"
#include "engine/world/geometry.h"
#include "protocol/enums.h"
#include "protocol/records_fwd.h"

namespace legions {

class Camera;
class GuideState;
class RoomCamera;
class RoomDu;
class RoomHUD_2D;
class RoomHUDMgr;

/// An NPC's character id is the complement of its own id, which keeps it apart from the players' ids.
constexpr uint32_t fromNpcIdToDuId(uint16_t npcId) {
    return ~uint32_t{npcId};
}
constexpr uint16_t fromDuIdToNpcId(uint32_t duId) {
    return static_cast<uint16_t>(~duId);
}

/// The manager of the home town: who is in it, players and NPCs, and what a tap on it does. See docs/town.md.
class Room final : public Component {
public:
    static constexpr const char* LayerName_Road = "Road";
    static constexpr const char* LayerName_Player = "RoomPlayer";
    static constexpr const char* LayerName_Npc = "RoomNPC";

    void describe(Fields& f) override;

    /// Empty while no town is loaded.
    static Ref<Room> inst();

    /// The own avatar; empty until the server has listed it.
    Ref<RoomDu> player() const { return player_; }
    /// The server has refused its list, or left the own avatar out of it.
    bool hasFailed() const { return hasFailed_; }

    Camera& roomCamera() const;
    RoomCamera& cameraControl() const { return *cameraControl_; }

    // Characters. Ids that are not in town are passed over.

    /// Empty when the character is there already.
    Ref<RoomDu> login(const cs_room_du_info& duInfo, bool isNpc);
    void logout(uint32_t duId);
    void syncPos(const cs_room_du_pos& pos);
    void syncInfo(const cs_room_du_info& duInfo);
    bool isInRoom(uint32_t duId) const { return dus_.contains(duId); }
    Ref<RoomDu> getDu(uint32_t duId) const;
    const cs_room_du_info* getDuInfo(uint32_t duId) const;

    // NPCs.

    const std::map<uint16_t, Ref<RoomDu>>& npcs() const { return npcs_; }
    bool isNpcExist(uint16_t npcId) const { return npcs_.contains(npcId); }
    Ref<RoomDu> getNpc(uint16_t npcId) const { return getDu(fromNpcIdToDuId(npcId)); }
    void createNpc(uint16_t npcId);
    void destroyNpc(uint16_t npcId);
    void TryCreateMysticNPC();

    /// Walks the own avatar there, and opens what the NPC offers.
    void moveToNpc(uint16_t npcId, bool isOpenMailDirectly = false);

    // The scene.

    void OnSceneClick(const PointerEvent& event);
    void showAutoPathing(bool shown) { autoPathing->setActive(shown); }
    void showArrow(Vec3 point);

    /// On the road; the height is 100 where there is none.
    static Vec3 calcPos(float x, float z) { return {x, calcYPos(x, z), z}; }
    static float calcYPos(float x, float z);

    Ref<RoomHUDMgr> roomHudMgr;
    Ref<Node> arrow;
    Ref<Node> autoPathing;
    /// Where a character goes whose own place cannot be walked on.
    Vec3 DUSpawnPos{0};

private:
    void onCreate() override;
    void onDestroy() override;
    void lateUpdate() override;

    // room.cpp
    void initialize();
    void playersArrived(const Verdict& verdict, const cs_room_players& list);
    void adoptPlayer(RoomDu& avatar);
    void listCharactersOn(const Ray& ray) const;

    // room_npcs.cpp
    void createNpcs();
    void loginNpc(uint16_t npcId);
    void addAndRemoveNpcsByGuide(const GuideState* first, const GuideState* last);
    void checkAndCreateNpc(uint16_t npcId);
    void checkAndDestroyNpc(uint16_t npcId);
    void onGuideUpdated(const GuideState* guide);
    void checkNpcArrow();

    Ref<RoomCamera> cameraControl_;
    std::map<uint32_t, Ref<RoomDu>> dus_;
    /// While `context_init_` is set, the entries are placeholders without a character.
    std::map<uint16_t, Ref<RoomDu>> npcs_;
    bool context_init_ = true;
    Ref<RoomDu> player_;
    bool hasFailed_ = false;
    const GuideState* guide_current_ = nullptr;
    Ref<RoomHUD_2D> HUDShowingArrow_;
    /// How long the town has been out of sight, for its labels to catch up on.
    float unseenSeconds_ = 0;
};

}  // namespace legions
