#pragma once

#include "modes/story/windows/story_cells.h"

namespace legions {

class Sprite;

/// The battles of one tab as a zigzag of nodes joined by paths, on the content of a horizontal scroll view.
class StoryStrip final : public Component {
public:
    /// Rebuilds the strip, and scrolls it to where the player has got to. `tabHint` may be null.
    void InitBattles(const StoryStageState::Battles& battles, const StoryBattleTabHint* tabHint);

    /// The node of that battle, or null.
    Ref<UI_Story_Battle_Cell> cellOf(uint8_t battleIndex) const;

    Event<> eventBattleChanged;

    void describe(Fields& f) override;

private:
    UI_Story_Battle_Cell& addNode();
    void addLines();
    void scrollToProgress();
    Vec2 positionOf(size_t place) const;

    Ref<UI_Story_Battle_Cell> battleCell_;
    Ref<Image> line_;
    std::shared_ptr<Sprite> line1Sprite_, line2Sprite_;
    Vec2 battleCellStartPos_{80, -100};
    Vec2 battleCellNextPos_{263, -220};
    float battleCellMaxWight_ = 202;
    float battleCellMaxHeight_ = 208;
    std::vector<Ref<UI_Story_Battle_Cell>> battleCells_;
};

}  // namespace legions
