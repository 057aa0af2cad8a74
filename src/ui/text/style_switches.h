#pragma once

#include "ui/text/ui_text.h"

namespace legions {

/// Gives the text on its node one of several styles.
class UITextState final : public Component {
public:
    void SetStates(int index);
    void describe(Fields& f) override;

private:
    std::vector<std::shared_ptr<UITextStyle>> states_;
};

/// Shows by a text's style whether the player has enough of something.
class UICommonStyle final : public Component {
public:
    void Set(bool value);
    void describe(Fields& f) override;

private:
    std::shared_ptr<UITextStyle> enough_;
    std::shared_ptr<UITextStyle> unEnough_;
    Ref<UIText> target_;
};

}  // namespace legions
