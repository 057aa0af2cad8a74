/*
 * Fills the label over a character's head from its record and the tables, and places it on the
 * screen. initialize has to come first, since placing the label reads the character it stores.
 * showOrHide then sets the position afresh from the camera and slides the label inwards, and
 * giveRoom adds its rise to that position. Calling giveRoom again without showOrHide in between
 * would pile one rise on another.
 */
#include "town/labels/room_hud_2d.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "player/functions/func_util.h"
#include "tables/rows.h"
#include "town/characters/room_du.h"
#include "ui/text/ui_text.h"

namespace legions {
namespace {

constexpr float kHudHeightOffset = 0.17f;
// Added for a rider, because modelHeight() is that of the body's capsule, measured once, and takes
// no account of a mount.
constexpr float kSaddleHeight = 0.5f;
constexpr float kShowingDistancePlayer = 5;
constexpr float kShowingDistanceNpc = 20;
constexpr Color kNpcNameColor{1, 0.85f, 0.4f, 1};
/// The town's column of function buttons runs down the right-hand side; a label under it could not be read.
constexpr float kRightButtonColumnWidth = 118;

}  // namespace

LEGIONS_COMPONENT(RoomHUD_2D);

void RoomHUD_2D::describe(Fields& f) {
    f.field("VipPanel", VipPanel);
    f.field("VipNum", VipNum);
    f.field("GuideStagePanel", GuideStagePanel);
    f.field("GuideStageIcon", GuideStageIcon);
    f.field("GuideStageLevel", GuideStageLevel);
    f.field("TitlePanel", TitlePanel);
    f.field("Title", Title);
    f.field("PlayerName", PlayerName);
    f.field("NpcIcon", NpcIcon);
    f.field("NpcArrow", NpcArrow);
    f.field("ArrowMoveDis", ArrowMoveDis);
}

void RoomHUD_2D::initialize(RoomDu& du) {
    du_ = du;
    // A player counts as function 0, which hides the icon just as it does for an NPC without a
    // function.
    const uint8_t function = du.isNpc() ? g_npc_k.at(du.npcId()).function_type : 0;
    NpcIcon->setActive(function != 0);
    if (function != 0) FuncUtil::SetSprite(*NpcIcon, E_g_function{function});
    if (du.isNpc()) PlayerName->setColor(kNpcNameColor);
    syncInfo(du.duInfo());
}

void RoomHUD_2D::syncInfo(const cs_room_du_info& duInfo) {
    showGuideStage(duInfo.guide_stage_id);
    VipPanel->setActive(duInfo.vip != 0);
    VipNum->format("ui_town_vip", duInfo.vip);
    showTitles(duInfo.titles);
    // A player's name is his own text: its markers are not expanded. A person of the town keeps the name the table
    // gave.
    if (du_ && du_->isNpc()) {
        PlayerName->setText(duInfo.name);
    } else {
        PlayerName->setPlainText(duInfo.name);
    }
}

/// The badge is that of the stage finished last; 0 means that all are.
void RoomHUD_2D::showGuideStage(uint8_t guideStageId) {
    // At stage 5 the badge is that of row 4. For 0 the table's size serves as the key of the last
    // stage, which relies on keys that run from 1 without gaps; at stage 1, row 0 is then not
    // found and the panel is hidden.
    const g_guide_stage* finished =
        g_guide_stage_k.find(guideStageId != 0 ? guideStageId - 1 : static_cast<int>(g_guide_stage_k.size()));
    GuideStagePanel->setActive(finished && !finished->rwd_icon.empty());
    if (!GuideStagePanel->activeSelf()) return;
    GuideStageIcon->setSprite(Sprite::named(finished->rwd_icon));
    GuideStageLevel->setText(finished->level);
}

void RoomHUD_2D::showTitles(const std::vector<cs_title>& titles) {
    size_t shown = 0;
    for (const cs_title& title : titles) {
        // A title without a row leaves no gap, and those beyond the last slot are dropped. With
        // three slots and no row for the second of three titles, slots 0 and 1 are filled and slot
        // 2 is hidden.
        const g_title* row = g_title_k.find(title.id, title.index);
        if (row && shown < Title.size()) Title[shown++]->setSprite(Sprite::named(row->icon));
    }
    for (size_t slot = 0; slot < Title.size(); ++slot) Title[slot]->setActive(slot < shown);
    TitlePanel->setActive(shown > 0);
}

void RoomHUD_2D::showOrHide(const Camera& camera, const RoomDu& avatar) {
    const std::optional<Vec2> point = screenPoint(camera, avatar);
    setActive(point.has_value());
    if (!point) return;
    // The position must be set before keepOnScreen, which measures the bounds where the label now
    // stands.
    node().setPosition(Vec3(*point, 0));
    keepOnScreen();
}

Rect RoomHUD_2D::shownBounds() const {
    // Starts as none, not as an empty rectangle, which would stretch the result to the screen's
    // corner. With no active child the result is a point without width, which keepOnScreen leaves
    // alone.
    std::optional<Rect> shown;
    for (const Node* part : node().children()) {
        if (!part->activeSelf()) continue;
        const Rect bounds = part->get<UiRect>().worldBounds();
        if (!shown) {
            shown = bounds;
            continue;
        }
        const Vec2 low = glm::min(shown->min(), bounds.min());
        const Vec2 high = glm::max(shown->max(), bounds.max());
        shown = Rect{low.x, low.y, high.x - low.x, high.y - low.y};
    }
    return shown.value_or(Rect{node().position().x, node().position().y, 0, 0});
}

/// A character near a side of the screen keeps its label whole: the label slides inwards by what would be cut off.
/// On the right the side is the edge of the button column, which covers the screen there.
void RoomHUD_2D::keepOnScreen() {
    const Rect shown = shownBounds();
    const float width = Screen::size().x - kRightButtonColumnWidth * Screen::scale();
    // A label wider than the free part cannot be made whole, and sliding it would only cut the
    // other side.
    if (shown.width <= 0 || shown.width > width) return;
    // At most one side can stick out, since the label fits. With a free width of 1684, a label
    // from 1600 to 1700 moves by -16, and one that starts at -12 moves by 12.
    const float shift = shown.x < 0 ? -shown.x : shown.xMax() > width ? width - shown.xMax() : 0;
    if (shift != 0) node().setPosition(node().position() + Vec3(shift, 0, 0));
}

void RoomHUD_2D::giveRoom(const LabelRoom& room, float seconds) {
    // The gliding state is kept in room_, since showOrHide overwrites the node's position.
    room_.follow(room, seconds);
    node().setPosition(node().position() + Vec3(0, room_.rise(), 0));
    AlphaGroup::of(node()).setAlpha(room_.alpha());
}

std::optional<Vec2> RoomHUD_2D::screenPoint(const Camera& camera, const RoomDu& avatar) const {
    const Vec3 feet = du_->node().position();
    const float reach = du_->isNpc() ? kShowingDistanceNpc : kShowingDistancePlayer;
    // Comparing z alone works only for a camera that looks towards growing z.
    if (feet.z <= camera.node().position().z || glm::distance(feet, avatar.node().position()) > reach) return {};

    const float height = du_->modelHeight() + kHudHeightOffset + (du_->isOnMount() ? kSaddleHeight : 0);
    const Vec3 point = camera.worldToScreenPoint(feet + Vec3(0, height, 0));
    const Vec2 screen = Screen::size();
    // z is the depth in front of the camera; a point behind it could otherwise land, mirrored,
    // within the screen.
    if (point.z <= 0 || point.x <= 0 || point.y <= 0 || point.x >= screen.x || point.y >= screen.y) return {};
    return Vec2(point);
}

void RoomHUD_2D::ArrowShow() {
    NpcArrow->setActive(true);
    // The tween is made once and then restarted from its beginning. A new relative one at each
    // show would start from wherever the arrow had paused, and the arrow would drift.
    if (bounce_) {
        bounce_.restart();
    } else {
        bounce_ = tweenLocalPosition(NpcArrow->child(0), ArrowMoveDis, 0.7f).relative().loops(-1, LoopType::Yoyo);
    }
}

void RoomHUD_2D::ArrowHide() {
    // Paused and not killed, so that ArrowShow can restart it.
    bounce_.pause();
    NpcArrow->setActive(false);
}

}  // namespace legions
