#pragma once

#include "engine/object/component.h"
#include "protocol/records_fwd.h"

namespace legions {

class Camera;
class RoomDu;
class RoomHUD_2D;

/// Keeps a label for each character in town.
class RoomHUDMgr final : public Component {
public:
    void describe(Fields& f) override;

    void login(RoomDu& du);
    void logout(uint32_t duId);
    void syncInfo(const cs_room_du_info& duInfo);

    /// These give an empty Ref for a character without a label.
    Ref<RoomHUD_2D> find(uint32_t duId) const;
    Ref<RoomHUD_2D> showArrow(uint32_t duId);

    /// After the camera has moved: places the labels, the nearer ones over the farther, which rise above them or fade,
    /// gliding there for as many seconds as have passed since the last time.
    void updateHUDs(const Camera& camera, const RoomDu& avatar, float seconds);

private:
    /// The shown labels from the farthest, so that the nearest are drawn over the others and the others make room.
    void layOut(const std::vector<RoomHUD_2D*>& farthestFirst, float seconds);

    Ref<RoomHUD_2D> hudTemplate_2D_;
    std::vector<Ref<RoomHUD_2D>> hudsList_;  ///< In the order of their making.
};

}  // namespace legions
