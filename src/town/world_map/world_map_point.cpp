/*
 * Keeps a marker over its world point by projecting that point to the screen, and fills one of two
 * faces, chapter or city, by the row's type. The chapter's face follows its stars through an
 * event, hands presses to the map and opens the chapter on a tap. A tap on a city goes to the map,
 * which has the list cells show or hide the cities' buttons, and then scrolls the list to that
 * city.
 */
#include "town/world_map/world_map_point.h"

#include "core/util/log_util.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/world/camera.h"
#include "modes/story/story_hints.h"
#include "modes/story/story_state.h"
#include "resources/loaders/resource_loader.h"
#include "tables/rows.h"
#include "town/world_map/guide_arrow.h"
#include "town/world_map/world_map.h"
#include "ui/popups/ui_rule.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"
#include "ui/windows/ui_window_mgr.h"

namespace legions {

LEGIONS_COMPONENT(WorldMap_Point);
LEGIONS_COMPONENT(WorldMap_Point_Guide);
LEGIONS_COMPONENT(WorldMap_Point_SiegeCombat);

void WorldMap_Point::describe(Fields& f) {
    f.field("m_Guide", guide_);
    f.field("m_City", city_);
}

void WorldMap_Point::Initialize(const g_world_map& row) {
    // The point lies on the ground, at height 0, like the camera's focus.
    worldPoint_ = {row.spawn_pos_x, 0, row.spawn_pos_z};
    row_ = &row;
    if (row.type == E_g_world_map_type::story_stage) {
        guide_->setActive(true);
        guide_->init(row);
    } else if (row.type == E_g_world_map_type::city) {
        city_->setActive(true);
        city_->Init(row);
    } else {
        LogUtil::LogErrorDebug("世界地图新加数据缺少逻辑！");
    }
}

std::optional<Rect> WorldMap_Point::drawnPin() const {
    // Only a chapter's face is measured; a city's marker yields nothing, and `moveToCamera` passes
    // over it.
    if (!guide_ || !guide_->node().activeSelf()) return std::nullopt;
    Rect drawn = UiRect::of(guide_->node()).worldBounds();
    for (Node* part : guide_->node().children()) {
        // Visible parts may reach beyond the face's own rectangle and widen it; hidden ones and
        // those without a UI rectangle do not count.
        if (!part->activeSelf() || !part->find<UiRect>()) continue;
        drawn = WorldMap::bothOf(drawn, UiRect::of(*part).worldBounds());
    }
    // The pin follows its point a frame late: from where the point is drawn now to where the view puts it.
    const Vec2 now(node().position());
    const Vec2 then(WorldMap::inst()->cam().worldToScreenPoint(worldPoint_));
    // If the marker is drawn at x 300 and its point now projects to 420, a rectangle from 280 to
    // 320 is returned as 400 to 440.
    return Rect{drawn.x - now.x + then.x, drawn.y - now.y + then.y, drawn.width, drawn.height};
}

void WorldMap_Point::lateUpdate() {
    node().setPosition({Vec2(WorldMap::inst()->cam().worldToScreenPoint(worldPoint_)), 0});
}

void WorldMap_Point_Guide::describe(Fields& f) {
    f.field("m_HeroIcon", heroIcon_);
    f.field("m_Stage", stage_);
    f.field("m_StageName", stageName_);
    f.field("m_Arrow", arrow_);
    f.field("m_MaxStars", maxStars_);
    f.field("m_CurStars", curStars_);
    f.field("m_Style_Max", fullColor_);
    f.field("m_RedDot", redDot_);
}

void WorldMap_Point_Guide::init(const g_world_map& row) {
    info_ = &row;
    // The id is narrowed to 8 bits, so chapter ids must not exceed 255. The state is used without
    // a check below, so the chapter must have one.
    sta_ = StoryState::current().findStage(static_cast<uint8_t>(row.value0));
    const g_story_stage& stage = g_story_stage_k.at(row.value0);
    stage_->setText(stage.id);
    stageName_->setText(stage.name);
    heroIcon_->SetPath("UI/HeroPortrait_337424/" + stage.world_map_icon);
    followGuideStage(*arrow_, row.value0);
    sta_->eventStarUpdate.subscribe(this, &WorldMap_Point_Guide::RefreshStageByStars);
    // The event tells only of later changes, so the first values are filled in here.
    RefreshStageByStars();
    UIUtil::HS_ListenHint(*redDot_, StoryBattleHint::ofStage(stage.id));
}

void WorldMap_Point_Guide::RefreshStageByStars() {
    curStars_->setText(sta_->curNormalStar());
    maxStars_->setText(sta_->totalNormalStar());
    // The colour is set but never taken back, which fits as long as a passed chapter stays passed.
    if (sta_->passedNormal()) curStars_->setColor(fullColor_);
}

void WorldMap_Point_Guide::onPress(const PointerEvent& event) {
    // The pin receives the press itself; without passing it on, the map's `isPointerDown` would
    // stay false and a drag begun on a pin would not move the map.
    WorldMap::inst()->onPress(event);
}

void WorldMap_Point_Guide::onRelease(const PointerEvent& event) {
    WorldMap::inst()->onRelease(event);
}

void WorldMap_Point_Guide::onTap(const PointerEvent& event) {
    // A press that turned into a drag moves the map and must not open the chapter.
    if (!event.dragging) WorldMap::inst()->OpenWindows(*info_);
}

void WorldMap_Point_SiegeCombat::describe(Fields& f) {
    f.field("m_CityName", cityName_);
    f.field("m_Icon", icon_);
    f.field("m_Buttons", buttons_);
    f.method("OnClickButtonLook", &WorldMap_Point_SiegeCombat::OnClickButtonLook);
}

void WorldMap_Point_SiegeCombat::Init(const g_world_map& row) {
    map_ = &row;
    city_ = g_alliance_battle_city_k.find(row.value0);
    // Leaves `city_` null, which the look button tests before it reads the rules.
    if (!city_) return logError("g_alliance_battle_city not find id:{}", row.value0);
    cityName_->setText(city_->name);
    icon_->SetPath("UI/City/" + city_->icon);
    WorldMapHooks::cityMarkerMade(node(), *city_);
}

void WorldMap_Point_SiegeCombat::onTap(const PointerEvent&) {
    WorldMap::inst()->OnPointClickCity(map_->id);
    // The city's id serves as its list position, counted from 1. The camera stays where it is,
    // unlike after a click in the list.
    WorldMap::inst()->ScrollRectCellMoveToCenter(static_cast<int>(map_->value0), 0.25f);
}

void WorldMap_Point_SiegeCombat::OnClickButtonLook() {
    if (!city_) return logError("WorldMap_Point_SiegeCombat City Is Null");
    UIWindowMgr::open("UI_Rule", Ruledata("WorldMap_City_Look_Title", city_->rule_desc));
}

}  // namespace legions
