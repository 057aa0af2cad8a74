/*
 * Runs an endless alpha tween on the node's graphic, by default from enabling until disabling. The
 * tween is built at the first start and kept, so later starts resume or restart it.
 */
#include "ui/effects/ui_breathe.h"

#include "engine/ui/canvas/graphic.h"

namespace legions {

LEGIONS_COMPONENT(UI_Breathe);

void UI_Breathe::describe(Fields& f) {
    f.field("MinAlpha", minAlpha_);
    f.field("MaxAlpha", maxAlpha_);
    f.field("Duration", duration_);
    f.field("AutoBreathe", autoBreathe_);
    f.field("EnableReStart", enableReStart_);
    f.field("DisableNoPause", disableNoPause_);
    f.field("UseCurve", useCurve_);
    f.field("Curve", curve_);
}

void UI_Breathe::onCreate() {
    // Has to be read before the first start, which overwrites the alpha with the minimum.
    baseAlpha_ = node().get<Graphic>().alpha();
}

void UI_Breathe::onEnable() {
    if (autoBreathe_) StartBreathe(enableReStart_);
}

void UI_Breathe::onDisable() {
    if (!disableNoPause_) PauseBreathe();
}

void UI_Breathe::StartBreathe(bool restart) {
    if (tweener_.isPlaying()) return;
    const Ref<Graphic> graphic = node().get<Graphic>();
    graphic->setAlpha(minAlpha_);
    if (tweener_) {
        tweener_ = restart ? tweener_.restart() : tweener_.play();
        return;
    }
    tweener_ = tweenValue(*this, minAlpha_, maxAlpha_, duration_, [graphic](float alpha) { graphic->setAlpha(alpha); });
    // Yoyo runs every second loop backwards. With a curve each loop starts over, so the curve
    // itself has to lead back if the alpha must not jump.
    tweener_.loops(-1, useCurve_ ? LoopType::Restart : LoopType::Yoyo);
    if (useCurve_) tweener_.ease(curve_);
}

void UI_Breathe::ResetAlpha() {
    node().get<Graphic>().setAlpha(baseAlpha_);
}

}  // namespace legions
