#pragma once

#include "engine/object/component.h"
#include "engine/routines/routine.h"

namespace legions {

class ScrollView;

/// The marks at the map's edges that tell of a box waiting on a level scrolled out of sight.
class UI_Expedition_LevelRedDot final : public Component {
public:
    struct LevelStat {
        Ref<Node> level;
        /// Where the node leaves the view on either side, in the scale of the view's normalised position.
        float left = 0;
        float right = 0;
    };

    /// Takes the places of the level nodes anew, after the map has been built.
    void Refresh();
    void describe(Fields& f) override;

private:
    void onEnable() override { start(watch()); }
    Routine watch();
    void showMarks();

    Ref<Node> grid_;
    Ref<ScrollView> scrollR_;
    Ref<Node> leftRedDot_, rightRedDot_;
    std::vector<LevelStat> levelL_;
};

}  // namespace legions
