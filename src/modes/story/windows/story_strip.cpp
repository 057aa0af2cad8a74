/*
 * Lays out the battles of one tab and their reward boxes at even distances, joins them with lines
 * and scrolls to the player's progress. InitBattles fixes the spacing first, since the position of
 * every node and line is reckoned from it, and adds nodes in order, because a node's place is the
 * count of those before it. The lines and the scroll position come last, as they need the complete
 * list. Later changes to a battle reach the strip through its cell, which lets it move the
 * highlight without a rebuild.
 */
#include "modes/story/windows/story_strip.h"

#include <algorithm>

#include "engine/graphics/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/story/story_state.h"
#include "ui/widgets/lists/cells.h"

namespace legions {
namespace {

// The battle to fight next is open, not yet won, and has nothing unwon before it. The first elite
// or hard battle may follow one of another kind; that one does not count against it here, as
// isLock() has already been asked.
bool IsCurBattle(const StoryBattleState& battle) {
    if (battle.isPassFirst() || battle.isLock()) return false;
    const auto before = StoryState::current().findBattle(battle.stage_id(), battle.before_battle_id());
    const bool beginsItsTab = before && (battle.isElite() || battle.isHard()) && before->Type() != battle.Type();
    return !before || beginsItsTab || before->isPassFirst();
}

}  // namespace

LEGIONS_COMPONENT(StoryStrip);

void StoryStrip::describe(Fields& f) {
    f.field("m_BattleCell", battleCell_);
    f.field("m_Line", line_);
    f.field("m_Line1Sprite", line1Sprite_);
    f.field("m_Line2Sprite", line2Sprite_);
    f.field("BattleCellStartPos", battleCellStartPos_);
    f.field("BattleCellNextPos", battleCellNextPos_);
    f.field("BattleCellMaxHeight", battleCellMaxHeight_);
}

void StoryStrip::InitBattles(const StoryStageState::Battles& battles, const StoryBattleTabHint* tabHint) {
    clearCells(node(), battleCell_->node());
    battleCells_.clear();
    // Set before the first addNode(), whose positionOf() multiplies by it.
    spacing_ = viewWidth() / static_cast<float>(cardsInView());
    for (int id = 1; const auto& battle : battles) {
        UI_Story_Battle_Cell& cell = addNode();
        cell.InitBattle(battle, id, IsCurBattle(*battle));
        cell.eventChanged.subscribe(this, [this, next = battle->next_battle_id1()](bool wonCurrent) {
            // The next battle may stand on another tab or not exist; cellOf() then gives null and
            // no node is highlighted.
            if (wonCurrent && cellOf(next)) cellOf(next)->SetHighlight();
            eventBattleChanged.raise();
        });
        // A box takes a place of its own but repeats the battle's number: battle 1 with a box and
        // then battle 2 fill three places, numbered 1, 1, 2.
        if (battle->boxRewardId() != 0) {
            addNode().InitBox(battle, id, tabHint ? tabHint->BoxCellHints.at(battle->index()) : nullptr);
        }
        ++id;
    }
    UiRect::of(node()).setSize({spacing_ * static_cast<float>(battleCells_.size()), battleCellMaxHeight_});
    addLines();
    scrollToProgress();
}

float StoryStrip::viewWidth() const {
    return UiRect::of(node()).parentRect()->width();
}

int StoryStrip::cardsInView() const {
    // With the default positions the cards are designed 183 apart. A view 1000 wide then holds
    // round(5.46) = 5 cards, and the spacing becomes 200. At least one card is kept, so the
    // spacing never divides by zero.
    const float designed = std::abs(battleCellStartPos_.x - battleCellNextPos_.x);
    return std::max(1, static_cast<int>(std::lround(viewWidth() / designed)));
}

Ref<UI_Story_Battle_Cell> StoryStrip::cellOf(uint8_t battleIndex) const {
    for (const auto& cell : battleCells_) {
        if (!cell->isRewardBox() && cell->state().index() == battleIndex) return cell;
    }
    return nullptr;
}

Vec2 StoryStrip::positionOf(size_t place) const {
    // The half centres a card in its place: at a spacing of 200, places 0 and 1 lie at 100 and
    // 300. Odd places take the second height, which makes the zigzag.
    return {spacing_ * (static_cast<float>(place) + 0.5f),
            place % 2 == 1 ? battleCellNextPos_.y : battleCellStartPos_.y};
}

UI_Story_Battle_Cell& StoryStrip::addNode() {
    UI_Story_Battle_Cell& cell = addCell(node(), *battleCell_);
    UiRect::of(cell).setAnchoredPosition(positionOf(battleCells_.size()));
    battleCells_.emplace_back(&cell);
    return cell;
}

void StoryStrip::addLines() {
    // Written as i + 1 < size so that an empty strip does not wrap the unsigned size around.
    for (size_t i = 0; i + 1 < battleCells_.size(); ++i) {
        Image& line = addCell(node(), *line_);
        // The path takes its look from the node it leads to; for a box that is the battle which
        // earns it.
        line.setSprite(battleCells_[i + 1]->state().isLock() ? line2Sprite_ : line1Sprite_);
        UiRect::of(line).setAnchoredPosition((positionOf(i) + positionOf(i + 1)) / 2.0f);
        line.node().setLocalEuler({0, 0, i % 2 == 0 ? 45 : -45});
        line.node().setSiblingIndex(static_cast<int>(i));
    }
}

void StoryStrip::scrollToProgress() {
    size_t target = 0;
    for (size_t place = 0; place < battleCells_.size(); ++place) {
        const StoryBattleState& battle = battleCells_[place]->state();
        // Compared by address, so a last battle and the box sharing its state both count as last.
        const bool isLast = &battle == &battleCells_.back()->state();
        if (IsCurBattle(battle) || battle.isPassFirst() || (isLast && !battle.isLock())) target = place;
    }
    // The view begins at a card's place, and so holds whole cards; the one that the player has got to stands in its
    // middle, unless an end of the strip comes first.
    const int shown = cardsInView();
    const int last = std::max(static_cast<int>(battleCells_.size()) - shown, 0);
    // With 12 places, 5 shown and target 7, the view begins at 7 - 2 = 5. For target 11 it would
    // begin at 9, but is held at 12 - 5 = 7.
    const int first = std::clamp(static_cast<int>(target) - (shown - 1) / 2, 0, last);
    UiRect::of(node()).setAnchoredPosition({-spacing_ * static_cast<float>(first), 0});
}

}  // namespace legions
