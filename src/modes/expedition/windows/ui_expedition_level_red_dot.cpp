/*
 * Lights a mark at the left or right edge of a scrolled map while a reward box lies wholly beyond
 * that edge. Refresh measures the level nodes into levelL_, and the routine started on enabling
 * compares those figures with the scroll position about five times a second. The figures are not
 * measured anywhere else, so Refresh has to run again after nodes move or widths change.
 */
#include "modes/expedition/windows/ui_expedition_level_red_dot.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/ui_rect.h"
#include "modes/expedition/windows/expedition_level.h"

namespace legions {

LEGIONS_COMPONENT(UI_Expedition_LevelRedDot);

void UI_Expedition_LevelRedDot::describe(Fields& f) {
    f.field("m_Grid", grid_);
    f.field("m_ScrollR", scrollR_);
    f.field("m_LeftRedDot", leftRedDot_);
    f.field("m_RightRedDot", rightRedDot_);
    f.method("Refresh", &UI_Expedition_LevelRedDot::Refresh);
}

void UI_Expedition_LevelRedDot::Refresh() {
    levelL_.clear();
    const float view = UiRect::of(*scrollR_).width();
    const float range = UiRect::of(*grid_).width() - view;
    // Without a range there is nothing to scroll and the divisions below would be by zero; the
    // list stays empty and watch idles.
    if (range <= 0) return;
    for (Node* child : grid_->childrenNow()) {
        if (!child->activeSelf() || !child->find<UI_Expedition_Level>()) continue;
        const UiRect& rect = UiRect::of(*child);
        const float x = rect.anchoredPosition().x;
        // The content is shifted by scrolled * range. With a range of 2000 and a view of 1000, a
        // node at x 2200 gets right = 0.6, so it is still hidden on the right while the position
        // is below 0.6.
        levelL_.push_back({child, (x + rect.width()) / range, (x - view) / range});
    }
}

Routine UI_Expedition_LevelRedDot::watch() {
    while (true) {
        if (levelL_.empty()) {
            co_await nextFrame();
            continue;
        }
        showMarks();
        co_await seconds(0.2);
    }
}

void UI_Expedition_LevelRedDot::showMarks() {
    const float scrolled = scrollR_->horizontalNormalizedPosition();
    bool left = false;
    bool right = false;
    for (const LevelStat& stat : levelL_) {
        if (!stat.level) continue;
        // The type is asked for on each pass, not stored by Refresh, so a level that changes its
        // type is noticed without measuring again.
        const Ref<UI_Expedition_Level> level = stat.level->find<UI_Expedition_Level>();
        if (!level || level->levelType() != UI_Expedition_Level::LevelType::RwdBox) continue;
        left = left || stat.left < scrolled;
        right = right || stat.right > scrolled;
    }
    leftRedDot_->setActive(left);
    rightRedDot_->setActive(right);
}

}  // namespace legions
