#pragma once

#include <optional>

#include "engine/input/pointer_events.h"
#include "engine/math/rect.h"
#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

class ResourceLoader;
class StoryStageState;
class UIText;

/// The face of a chapter. A drag that starts on it moves the map, so it keeps the drag and passes the press on.
class WorldMap_Point_Guide final : public Component, public TapHandler, public PressHandler, public DragHandler {
public:
    void init(const g_world_map& row);
    void onPress(const PointerEvent& event) override;
    void onRelease(const PointerEvent& event) override;
    void onTap(const PointerEvent& event) override;
    void describe(Fields& f) override;

private:
    void RefreshStageByStars();

    Ref<ResourceLoader> heroIcon_;
    Ref<UIText> stage_, stageName_, maxStars_, curStars_;
    Ref<Node> arrow_, redDot_;
    Color fullColor_{0.56f, 0.88f, 0.48f, 1};
    const g_world_map* info_ = nullptr;
    std::shared_ptr<StoryStageState> sta_;
};

/// The face of a city of the siege war, with a bar of buttons.
class WorldMap_Point_SiegeCombat final : public Component, public TapHandler {
public:
    void Init(const g_world_map& row);
    /// Toggles the bar.
    void Show() { buttons_->setActive(!buttons_->activeSelf()); }
    void Hide() { buttons_->setActive(false); }
    void onTap(const PointerEvent& event) override;
    void describe(Fields& f) override;

private:
    void OnClickButtonLook();

    Ref<UIText> cityName_;
    Ref<ResourceLoader> icon_;
    Ref<Node> buttons_;
    const g_world_map* map_ = nullptr;
    const g_alliance_battle_city* city_ = nullptr;
};

/// A marker, which floats over its row's place on the map and shows the face of the row's kind.
class WorldMap_Point final : public Component {
public:
    void Initialize(const g_world_map& row);
    WorldMap_Point_SiegeCombat& city() const { return *city_; }
    bool isOf(const g_world_map& row) const { return row_ == &row; }
    /// Where a chapter's pin, with its name and stars, is drawn for the view as it stands; nothing for a city.
    std::optional<Rect> drawnPin() const;
    void describe(Fields& f) override;

private:
    void lateUpdate() override;

    Ref<WorldMap_Point_Guide> guide_;
    Ref<WorldMap_Point_SiegeCombat> city_;
    Vec3 worldPoint_{0};
    const g_world_map* row_ = nullptr;
};

}  // namespace legions
