#pragma once

#include <string_view>

#include "engine/object/component.h"

namespace legions {

class Label;

/// Shrinks the font of the label on its node in steps until the text fits, whenever the text or its room changes.
class DynamicFontSize final : public Component {
public:
    int MinFontSize = 16;
    int MaxFontSize = 24;
    /// The sizes that are tried are its multiples below 60.
    int Step = 2;

    void DynamicSetFontSize();
    bool IsOverflow(std::string_view text, int fontSize) const;
    /// `current` itself when there is no smaller size; -1 stands for the label's size.
    int GetFontSizeLessthanCurrent(int current) const;
    int GetCompCanFillTextLineCount(int fontSize) const;

    void describe(Fields& f) override;

protected:
    void onCreate() override;
    void onEnable() override;

private:
    Label& label() const;
};

}  // namespace legions
