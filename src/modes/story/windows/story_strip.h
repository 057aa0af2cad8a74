#pragma once

#include "modes/story/windows/story_cells.h"

namespace legions {

class Sprite;

/// The battles of one tab as a zigzag of nodes joined by paths, on the content of a horizontal scroll view; each card
/// stands in the middle of a place of its own, of which the view shows a whole number.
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
    float viewWidth() const;
    /// As many as the view holds whole at about the designed distance apart.
    int cardsInView() const;

    Ref<UI_Story_Battle_Cell> battleCell_;
    Ref<Image> line_;
    std::shared_ptr<Sprite> line1Sprite_, line2Sprite_;
    Vec2 battleCellStartPos_{80, -100};
    Vec2 battleCellNextPos_{263, -220};
    float battleCellMaxHeight_ = 208;
    std::vector<Ref<UI_Story_Battle_Cell>> battleCells_;
    /// The distance from one card to the next, which the view's width holds a whole number of times, so that a view
    /// that begins at a card's place ends at one too.
    float spacing_ = 0;
};

}  // namespace legions
