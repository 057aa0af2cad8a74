/*
 * Plays the pop-up of a gain or loss: the object is put back to its start, filled and coloured,
 * then run through one sequence that ends by hiding it. isShowing_ holds from the call to the end
 * of that sequence, and UI_ComRes reads it to find an idle pop-up.
 */
#include "player/widgets/ui_com_res_change.h"

#include "core/text/color_util.h"
#include "engine/ui/canvas/alpha_group.h"
#include "engine/ui/layout/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "ui/text/ui_text.h"
#include "ui/util/ui_tools.h"

namespace legions {

LEGIONS_COMPONENT(UI_ComRes_Change);

void UI_ComRes_Change::describe(Fields& f) {
    f.field("m_ChangeObj", changeObj_);
    f.field("m_ChangeSymbol", changeSymbol_);
    f.field("m_ChangeCount", changeCount_);
    f.field("m_ChangeUint", changeUint_);
}

void UI_ComRes_Change::ResetChangeObj() {
    UiRect& rect = UiRect::of(*changeObj_);
    // Starts 0.8 of its height below the place that the last move brings it to.
    rect.setAnchoredPosition({0, -0.8f * rect.height()});
    changeObj_->setActive(false);
    changeObj_->get<AlphaGroup>().setAlpha(0);
}

float UI_ComRes_Change::ShowChangeValue(int64_t changeValue, const std::shared_ptr<UITextStyle>& styleNum,
                                        const std::shared_ptr<UITextStyle>& styleDesc) {
    isShowing_ = true;
    ResetChangeObj();
    if (styleNum) {
        changeSymbol_->setStyle(styleNum);
        changeCount_->setStyle(styleNum);
    }
    if (styleDesc) changeUint_->setStyle(styleDesc);

    const bool gain = changeValue > 0;
    const std::string color = gain ? "#00FD33" : "#FF0000";
    changeSymbol_->setText(StringUtil::ToColor(gain ? "+" : "-", color));
    // The sign has its own text, so only the size goes in here: -250 gives a red minus and passes
    // 250.
    UITools::convertResourceCnt(*changeCount_, *changeUint_, static_cast<uint32_t>(std::abs(changeValue)), color);

    changeObj_->setActive(true);
    Sequence(*this)
        .append(tweenScale(*changeObj_, Vec3(1.7f), 0.1f))
        .join(tweenAlpha(changeObj_->get<AlphaGroup>(), 1, 0.1f))
        .append(tweenScale(*changeObj_, Vec3(1), 0.08f))
        .appendInterval(0.3f)
        .append(tweenAnchoredPosition(UiRect::of(*changeObj_), AxisY, 0, 0.2f))
        .appendCallback([this] {
            changeObj_->setActive(false);
            isShowing_ = false;
        });
    // The sum of the steps above, 0.1 + 0.08 + 0.3 + 0.2. UI_ComRes waits this long before it
    // rolls, so it has to change with them.
    return 0.68f;
}

}  // namespace legions
