#pragma once

#include "base/events/hook.h"
#include "engine/input/pointer_events.h"
#include "engine/math/rect.h"
#include "tables/rows_fwd.h"
#include "town/world_map/world_map_camera.h"

namespace legions {

class MeshRenderer;
class ScrollView;
class StoryBattleState;
class UI_FuncBtnGroup;
class UIText;
class WorldMap_InfoCell;
class WorldMap_Point;

/// The controller of the scene "world_map": the story's chapters, or the cities of the siege war, as a list and as
/// markers on the map. A new one is made on every visit.
class WorldMap final : public Component, public PressHandler {
public:
    /// Empty unless the world map is the present scene.
    static Ref<WorldMap> inst();

    /// One of these is called once, after the scene has been loaded.
    void InitializeWorldMap();
    void InitializeSiegeCombat();
    bool m_IsSiegeCombat() const { return isSiegeCombat_; }

    /// Returns to the home town.
    void close();

    /// Glides to a map point, blocking the map meanwhile. `cb` is dropped when another move begins, and when a window
    /// opens or closes on the way.
    void playerTeleportToPoint(Vec2 to, std::function<void()> cb, float waitDur = 0.25f, float dur = 0.5f);
    void moveToCamera(const g_world_map& row);
    static Vec2 pointOf(const g_world_map& row);
    /// The least rectangle that holds both.
    static Rect bothOf(const Rect& a, const Rect& b);

    /// Scrolls the list so that the entry at this position, counted from 1, comes to its middle.
    void ScrollRectCellMoveToCenter(int index, float dur);

    /// Opens the chapter of a story row.
    void OpenWindows(const g_world_map& row);
    /// That city shows or hides its buttons, and all others hide theirs.
    void OnPointClickCity(uint16_t rowId);
    static void openRob();

    void setCamerPlayerCtrl(bool allowed) { camera_->playerCtrl = allowed; }
    WorldMap_Camera& worldCamera() const { return *camera_; }
    Camera& cam() const { return camera_->cam(); }
    /// The id of the last story row that is locked; -1 for none.
    int lastGuidID() const { return lastGuidID_; }

    /// A new marker, for a cell to initialise.
    WorldMap_Point& addPoint();

    void onPress(const PointerEvent&) override { camera_->isPointerDown = true; }
    void onRelease(const PointerEvent&) override { camera_->isPointerDown = false; }
    void describe(Fields& f) override;

private:
    struct StoryBattleInfo {
        const g_world_map* m;
        const g_story_stage* b;
        /// The chapter's first battle; null when it has none.
        std::shared_ptr<StoryBattleState> s;

        bool isLock() const;
        bool isOpen() const;
    };

    void onCreate() override;
    void lateUpdate() override;
    void sortRows();
    WorldMap_InfoCell& CreateOneCell(const g_world_map& row);
    void addStage(const StoryBattleInfo& entry);
    void centreOnProgress();
    /// The part of the screen where the map is seen: below the title bar, above the buttons, left of the list.
    Rect mapInSight() const;
    /// How far a span moves, the least, to lie within the room; nothing when it is longer than the room.
    static float leastMoveInto(float from, float length, float roomFrom, float room);
    void showMask(const std::string& maskName);
    void OnClickRule();
    Routine moveRoutine(Vec2 to, std::function<void()> cb, float waitDur, float dur);
    Routine scrollRoutine(int index, float dur);

    Ref<Node> eventPanel_, closeBtn_, parent_, rule_, list_, topBar_;
    Ref<UIText> rightTitle_;
    Ref<ScrollView> scrollbar_;
    Ref<WorldMap_InfoCell> infoCell_;
    Ref<WorldMap_Point> point_;
    Ref<MeshRenderer> mr_;
    Ref<UI_FuncBtnGroup> bottomBtnGroup_;
    float xMin_ = -9.5f, xMax_ = 9.5f, zMin_ = -11, zMax_ = 11;
    float cameraAxisYaw_ = 0;
    float cameraDistMax_ = 6;

    Ref<WorldMap_Camera> camera_;
    bool isSiegeCombat_ = false;
    /// Those with a cell, in list order.
    std::vector<StoryBattleInfo> stages_;
    std::vector<StoryBattleInfo> prepareOpenStage_;
    std::vector<const g_world_map*> siegeCombats_;
    std::vector<Ref<WorldMap_InfoCell>> cells_;
    int lastGuidID_ = -1;
    RoutineHandle move_, scroll_;
};

namespace WorldMapHooks {

/// The siege war adds a city's phase, owner and buttons to its marker's face, and its marks to the city's list cell.
LEGIONS_HOOK(cityMarkerMade, void(Node& face, const g_alliance_battle_city&));
LEGIONS_HOOK(cityCellMade, void(Node& part, const g_alliance_battle_city&));

}  // namespace WorldMapHooks
}  // namespace legions
