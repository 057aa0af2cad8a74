#pragma once

#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

class UIText;
class WorldMap_Point;

/// An entry of the world map's list, a chapter or a city. It makes the entry's marker.
class WorldMap_InfoCell final : public Component {
public:
    void Initialize(const g_world_map& row);
    void OnPointClickCity(uint16_t rowId);
    void showArrow(bool shown) { arrow_->setActive(shown); }
    void describe(Fields& f) override;

private:
    void showChapter();
    void showCity();
    bool isStillToCome() const;
    void OnPointerClick();

    Ref<Node> worldMap_, siegeCombat_, arrow_;
    Ref<UIText> title_, desc_, cityName_;
    const g_world_map* info_ = nullptr;
    Ref<WorldMap_Point> point_;
};

}  // namespace legions
