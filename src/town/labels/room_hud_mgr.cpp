#include "town/labels/room_hud_mgr.h"

#include "base/containers/sort.h"
#include "engine/ui/screen.h"
#include "town/characters/room_du.h"
#include "town/labels/room_hud_2d.h"
#include "town/main_screen/ui_town_buttons.h"

namespace legions {
namespace {

/// How far a label rises above its character to clear a nearer one, and the space it leaves, in design units.
constexpr float kMaxRise = 32;
constexpr float kGap = 2;

/// The main screen's top is drawn over the town: a label under the top bar's buttons would mix with their captions,
/// and one under the player's head or the task area would show only in part.
std::vector<Rect> coveredAreas() {
    const Ref<UI_TownButtons> buttons = UI_TownButtons::Inst();
    return buttons ? buttons->coveringBounds() : std::vector<Rect>{};
}

}  // namespace

LEGIONS_COMPONENT(RoomHUDMgr);

void RoomHUDMgr::describe(Fields& f) {
    f.field("hudTemplate_2D", hudTemplate_2D_);
}

Ref<RoomHUD_2D> RoomHUDMgr::find(uint32_t duId) const {
    const auto found = std::ranges::find(hudsList_, duId, [](const Ref<RoomHUD_2D>& hud) { return hud->du().duId(); });
    return found == hudsList_.end() ? nullptr : *found;
}

void RoomHUDMgr::login(RoomDu& du) {
    if (find(du.duId())) return;
    RoomHUD_2D& hud = copyOf(*hudTemplate_2D_, hudTemplate_2D_->node().parent());
    hud.node().setName(hud.node().name() + std::to_string(du.duId()));
    hud.initialize(du);
    hudsList_.emplace_back(hud);
}

void RoomHUDMgr::logout(uint32_t duId) {
    const Ref<RoomHUD_2D> hud = find(duId);
    if (!hud) return;
    std::erase(hudsList_, hud);
    hud->node().destroy();
}

void RoomHUDMgr::syncInfo(const cs_room_du_info& duInfo) {
    if (const Ref<RoomHUD_2D> hud = find(duInfo.du_id)) hud->syncInfo(duInfo);
}

Ref<RoomHUD_2D> RoomHUDMgr::showArrow(uint32_t duId) {
    const Ref<RoomHUD_2D> hud = find(duId);
    if (hud) hud->ArrowShow();
    return hud;
}

void RoomHUDMgr::updateHUDs(const Camera& camera, const RoomDu& avatar, float seconds) {
    std::vector<std::pair<float, RoomHUD_2D*>> shown;
    for (const Ref<RoomHUD_2D>& hud : hudsList_) {
        hud->showOrHide(camera, avatar);
        if (hud->isShowing()) shown.emplace_back(hud->du().node().position().z, hud.get());
    }
    stableSort(shown, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<RoomHUD_2D*> farthestFirst;
    for (const auto& [depth, hud] : shown) farthestFirst.push_back(hud);
    layOut(farthestFirst, seconds);
}

void RoomHUDMgr::layOut(const std::vector<RoomHUD_2D*>& farthestFirst, float seconds) {
    std::vector<Rect> nearestFirst;
    for (int index = 0; RoomHUD_2D * hud : farthestFirst) {
        if (hud->node().siblingIndex() != index) hud->node().setSiblingIndex(index);
        ++index;
        nearestFirst.insert(nearestFirst.begin(), hud->shownBounds());
    }
    const std::vector<Rect> covered = coveredAreas();
    const auto clear = [&covered](const Rect& label) {
        return std::ranges::none_of(covered, [&](const Rect& area) { return label.overlaps(area); });
    };
    auto rooms =
        makeRoom(nearestFirst, {.maxRise = kMaxRise * Screen::scale(), .gap = kGap * Screen::scale(), .fits = clear});
    // One that stands under them where it is fades as well.
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (!rooms[i].fades && !clear({nearestFirst[i].x, nearestFirst[i].y + rooms[i].rise, nearestFirst[i].width,
                                       nearestFirst[i].height}))
            rooms[i] = {.rise = 0, .fades = true};
    }
    for (size_t i = 0; i < farthestFirst.size(); ++i) farthestFirst[i]->giveRoom(rooms[rooms.size() - 1 - i], seconds);
}

}  // namespace legions
