#pragma once

#include "engine/object/component.h"
#include "protocol/messages/social.h"

namespace legions {

class DUModel;
class NavAgent;
class Room;

/// One character in town: the own avatar, another player's, or an NPC.
class RoomDu final : public Component {
public:
    static constexpr float RunSpeedOnfoot = 4.5f;
    static constexpr float RunSpeedOnMount = 6.75f;

    void initialize(const cs_room_du_info& duInfo, Room& room, bool isNpc);

    const cs_room_du_info& duInfo() const { return duInfo_; }
    uint32_t duId() const { return duInfo_.du_id; }
    /// 0 for a player.
    uint16_t npcId() const;
    const std::string& humanName() const { return duInfo_.name; }
    bool isNpc() const { return isNpc_; }
    bool isMe() const { return isMe_; }
    bool isOnMount() const;
    bool isWalking() const;
    float modelHeight() const { return modelHeight_; }
    DUModel& duModel() const { return *duModel_; }

    /// Puts the character on the nearest ground that can be walked on, or else at the city's spawn point.
    void setPos(float x, float z);

    void moveToPoint(Vec3 point);
    /// Stops two units short of the NPC, and opens what it offers.
    void moveToNPC(const RoomDu& npc, bool isOpenMailDirectly);
    void stopMove();
    void startRotate(Vec3 direction);

    void syncPos(const cs_room_du_pos& pos);
    void syncInfo(const cs_room_du_info& duInfo);

private:
    struct Errand {
        uint16_t npcId = 0;
        bool isOpenMailDirectly = false;
    };

    void update() override;

    void addAgent();
    void addCapsule();
    void resetAgentSpeed();
    void setErrand(std::optional<Errand> errand);
    void reachNpc(Errand errand);
    void faceForTalk(RoomDu& npc);
    Routine reportPositions();

    Ref<Room> room_;
    cs_room_du_info duInfo_;
    Ref<NavAgent> agent_;
    Ref<DUModel> duModel_;
    bool isNpc_ = false;
    bool isMe_ = false;
    float modelHeight_ = 0;
    /// None unless the present walk goes to an NPC.
    std::optional<Errand> errand_;
};

}  // namespace legions
