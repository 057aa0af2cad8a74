#include "town/labels/room_hud_mgr.h"

#include "base/containers/sort.h"
#include "town/characters/room_du.h"
#include "town/labels/room_hud_2d.h"

namespace legions {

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

void RoomHUDMgr::updateHUDs(const Camera& camera, const RoomDu& avatar) {
    std::vector<std::pair<float, Node*>> shown;
    for (const Ref<RoomHUD_2D>& hud : hudsList_) {
        hud->showOrHide(camera, avatar);
        if (hud->isShowing()) shown.emplace_back(hud->du().node().position().z, &hud->node());
    }
    stableSort(shown, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int index = 0; const auto& [depth, label] : shown) {
        if (label->siblingIndex() != index) label->setSiblingIndex(index);
        ++index;
    }
}

}  // namespace legions
