#pragma once

#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace legions {

/// Fades the graphic on its node in and out without end.
class UI_Breathe final : public Component {
public:
    /// Does nothing while it is breathing.
    void StartBreathe(bool restart);
    void PauseBreathe() { tweener_.pause(); }

    /// Back to the opacity that the graphic had at first.
    void ResetAlpha();

    void describe(Fields& f) override;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    Tween tweener_;
    Curve curve_;
    float minAlpha_ = 0;
    float maxAlpha_ = 1;
    float duration_ = 1.4f;
    float baseAlpha_ = 1;
    bool autoBreathe_ = true;
    bool enableReStart_ = true;
    bool disableNoPause_ = false;
    bool useCurve_ = false;
};

}  // namespace legions
