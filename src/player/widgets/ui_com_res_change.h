#pragma once

#include "engine/object/component.h"

namespace legions {

class UIText;
struct UITextStyle;

/// The coloured plus or minus amount that pops up at a `UI_ComRes`.
class UI_ComRes_Change final : public Component {
public:
    bool isShowing() const { return isShowing_; }

    /// Gives the seconds that it takes. A null style leaves the template's.
    float ShowChangeValue(int64_t changeValue, const std::shared_ptr<UITextStyle>& styleNum,
                          const std::shared_ptr<UITextStyle>& styleDesc);

    void describe(Fields& f) override;

private:
    void ResetChangeObj();

    Ref<Node> changeObj_;
    Ref<UIText> changeSymbol_, changeCount_, changeUint_;
    bool isShowing_ = false;
};

}  // namespace legions
