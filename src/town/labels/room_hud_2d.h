#pragma once

#include "engine/object/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout/making_room.h"
#include "protocol/records_fwd.h"

namespace legions {

class Camera;
class Image;
class RoomDu;
class UIText;

/// The label over a character's head. It is active only while it is in view.
class RoomHUD_2D final : public Component {
public:
    void describe(Fields& f) override;

    void initialize(RoomDu& du);
    void syncInfo(const cs_room_du_info& duInfo);
    void showOrHide(const Camera& camera, const RoomDu& avatar);

    RoomDu& du() const { return *du_; }
    bool isShowing() const { return node().activeSelf(); }
    /// What it shows on the screen, without the empty width of the label itself.
    Rect shownBounds() const;
    /// Rises or fades, gliding, to let the labels nearer the camera be read.
    void giveRoom(const LabelRoom& room, float seconds);

    /// The guide's bouncing arrow.
    void ArrowShow();
    void ArrowHide();

private:
    void showGuideStage(uint8_t guideStageId);
    void showTitles(const std::vector<cs_title>& titles);
    std::optional<Vec2> screenPoint(const Camera& camera, const RoomDu& avatar) const;
    void keepOnScreen();

    Ref<Node> VipPanel;
    Ref<UIText> VipNum;
    Ref<Node> GuideStagePanel;
    Ref<Image> GuideStageIcon;
    Ref<UIText> GuideStageLevel;
    Ref<Node> TitlePanel;
    std::vector<Ref<Image>> Title;
    Ref<UIText> PlayerName;
    Ref<Image> NpcIcon;
    Ref<Node> NpcArrow;
    Vec3 ArrowMoveDis{0};

    Ref<RoomDu> du_;
    Tween bounce_;
    EasedRoom room_;
};

}  // namespace legions
