/*
 * Copies cell templates into containers, empties them again, and stripes their rows. `Stripes`
 * fills a short list up with blank rows of its own, which it keeps and reuses; they stay behind
 * the real rows, so the alternation runs on through them.
 */
#include "ui/widgets/lists/cells.h"

#include <algorithm>

#include "engine/ui/canvas/image.h"

namespace legions {

Node& addCell(Node& container, Node& cellTemplate) {
    Node& cell = cellTemplate.copy(&container);
    cell.setActive(true);
    return cell;
}

void clearCells(Node& container, const Node& cellTemplate) {
    for (Node* child : container.childrenNow()) {
        // The template may be a child of the container and must survive for the next filling.
        if (child == &cellTemplate) continue;
        child->setActive(false);
        child->setParent(nullptr);
        child->destroy();
    }
}

void Stripes::refresh() {
    // Blanks are children too, so they are hidden before counting, or those of the last call would
    // pass for rows.
    showBlanks(0);
    const auto shown = std::ranges::count_if(node().children(), &Node::activeSelf);
    // With `minRows_` 5 and 3 rows shown, 2 blanks follow. The difference is clamped while signed,
    // as a negative one would become a huge `size_t`.
    showBlanks(static_cast<size_t>(std::max<std::ptrdiff_t>(minRows_ - shown, 0)));
    size_t place = 0;
    for (Node* row : node().children()) {
        if (!row->activeSelf()) continue;
        if (const auto background = row->find<Graphic>()) background->setColor(colourAt(place, false));
        ++place;
    }
}

void Stripes::refresh(const std::vector<Ref<Node>>& rows, bool firstEven) {
    showBlanks(0);
    showBlanks(static_cast<size_t>(std::max<std::ptrdiff_t>(minRows_ - std::ssize(rows), 0)));
    for (size_t place = 0; place < rows.size(); ++place) {
        // A null row is skipped but still uses up its place, as a hidden one does.
        if (const auto background = rows[place] ? rows[place]->find<Graphic>() : nullptr)
            background->setColor(colourAt(place, firstEven));
    }
    paintBlanks(rows.size(), firstEven);
}

const Color& Stripes::colourAt(size_t place, bool firstEven) const {
    // Place 0 takes `odd_` unless `firstEven` is set; each further place swaps the colour.
    return (place % 2 == 0) != firstEven ? odd_ : even_;
}

void Stripes::paintBlanks(size_t place, bool firstEven) {
    for (const Ref<Node>& blank : blanks_) {
        if (!blank->activeSelf()) continue;
        blank->get<Image>().setColor(colourAt(place++, firstEven));
    }
}

void Stripes::showBlanks(size_t count) {
    // Drops blanks that were destroyed or taken out of the container, as `clearCells` does with
    // them, before the rest are counted and reused.
    std::erase_if(blanks_, [this](const Ref<Node>& blank) { return !blank || blank->parent() != &node(); });
    while (blanks_.size() < count) {
        Node& blank = Node::create("Blank", &node());
        blank.add<Image>().rect().setHeight(rowHeight_);
        blanks_.emplace_back(&blank);
    }
    for (size_t i = 0; i < blanks_.size(); ++i) {
        blanks_[i]->setActive(i < count);
        // Cells added since the last call stand behind the old blanks, so these move to the end
        // again.
        blanks_[i]->moveToLast();
    }
}

void Stripes::describe(Fields& f) {
    f.field("oddColor", odd_);
    f.field("evenColor", even_);
    f.field("minRows", minRows_);
    f.field("rowHeight", rowHeight_);
}

LEGIONS_COMPONENT(Stripes);

}  // namespace legions
