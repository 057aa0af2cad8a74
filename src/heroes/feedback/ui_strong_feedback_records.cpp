#include "heroes/feedback/ui_strong_feedback.h"
#include "heroes/model/hero_state.h"

namespace legions::UI_StrongFeedback {

HeroSnapshots::HeroSnapshots(const HeroState& before, const HeroState& after) {
    setHisData(before);
    setCurData(after);
}

void HeroSnapshots::setHisData(const HeroState& hero) {
    hisData = hero.Copy(true);
}

void HeroSnapshots::setCurData(const HeroState& hero) {
    curData = hero.Copy(true);
}

}  // namespace legions::UI_StrongFeedback
