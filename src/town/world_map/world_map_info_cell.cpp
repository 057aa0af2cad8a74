/*
 * Fills one list entry as a chapter or a city, by the map's mode, and has the map make its marker.
 * `Initialize` must come first, since the row it stores is read by the click and the choice of a
 * city. A click glides the camera to the row's point, then opens the chapter or sends the city's
 * id through the map to all cells.
 */
#include "town/world_map/world_map_info_cell.h"

#include "tables/rows.h"
#include "town/world_map/guide_arrow.h"
#include "town/world_map/world_map.h"
#include "town/world_map/world_map_point.h"
#include "ui/dialogs/ui_dlg_mgr.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(WorldMap_InfoCell);

void WorldMap_InfoCell::describe(Fields& f) {
    f.field("m_WorldMap", worldMap_);
    f.field("m_SiegeCombat", siegeCombat_);
    f.field("m_Arrow", arrow_);
    f.field("m_Title", title_);
    f.field("m_Desc", desc_);
    f.field("cityName", cityName_);
    f.method("OnPointerClick", &WorldMap_InfoCell::OnPointerClick);
}

void WorldMap_InfoCell::Initialize(const g_world_map& row) {
    info_ = &row;
    WorldMap::inst()->m_IsSiegeCombat() ? showCity() : showChapter();
    // A chapter still to come gets no marker, and `point_` stays empty. City cells never stop
    // here, which `OnPointClickCity` relies on.
    if (isStillToCome()) return;
    point_ = &WorldMap::inst()->addPoint();
    point_->Initialize(row);
}

bool WorldMap_InfoCell::isStillToCome() const {
    // If the last locked row has id 7, this is true for the cell of row 8.
    return !WorldMap::inst()->m_IsSiegeCombat() && info_->id == WorldMap::inst()->lastGuidID() + 1;
}

void WorldMap_InfoCell::showChapter() {
    const g_story_stage& stage = g_story_stage_k.at(info_->value0);
    worldMap_->setActive(true);
    title_->setText(isStillToCome() ? "guide_stage_title_not_open" : stage.title);
    desc_->setText(isStillToCome() ? "ui_worldMap_nonentityBattle" : stage.name);
    followGuideStage(*arrow_, info_->value0);
}

void WorldMap_InfoCell::showCity() {
    siegeCombat_->setActive(true);
    // The marker reports a missing row.
    const g_alliance_battle_city* city = g_alliance_battle_city_k.find(info_->value0);
    if (!city) return;
    cityName_->setText(city->name);
    WorldMapHooks::cityCellMade(*siegeCombat_, *city);
}

void WorldMap_InfoCell::OnPointClickCity(uint16_t rowId) {
    const bool isChosen = rowId == info_->id;
    isChosen ? point_->city().Show() : point_->city().Hide();
    showArrow(isChosen);
}

void WorldMap_InfoCell::OnPointerClick() {
    if (isStillToCome()) return UIDlgMgr::showMessage("ui_worldMap_nonentityBattle_clickTips");
    // Captures the row and not the cell, and asks for the map again on arrival, so the callback
    // needs nothing of this cell.
    WorldMap::inst()->playerTeleportToPoint(WorldMap::pointOf(*info_), [row = info_] {
        WorldMap& map = *WorldMap::inst();
        map.m_IsSiegeCombat() ? map.OnPointClickCity(row->id) : map.OpenWindows(*row);
    });
}

}  // namespace legions
