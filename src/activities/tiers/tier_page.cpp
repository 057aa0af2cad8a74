#include "activities/tiers/tier_page.h"

#include "player/activities/activity_state.h"
#include "ui/text/ui_text.h"

namespace legions {

void TierPage::describe(Fields& f) {
    f.field("Time", time_);
    f.field("Desc", desc_);
    f.field("TierList", list_);
}

void TierPage::follow(E_g_activity_type type) {
    type_ = type;
    fill();
    ps().feature<Activities>().eventActivityNew.subscribe(this, [this](E_g_activity_type begun) {
        if (begun == type_) fill();
    });
}

void TierPage::fill() {
    showDescription();
    list_->show(tiers(), words());
}

void TierPage::showDescription() {
    desc_->setText(description());
}

// The time is written before the page hides: a closed run keeps its last count in view until the hub drops the tab.
void TierPage::update() {
    if (const auto& end = endTimer()) time_->setText(end->remainDayStr());
    if (!isOpen()) node().setActive(false);
}

}  // namespace legions
