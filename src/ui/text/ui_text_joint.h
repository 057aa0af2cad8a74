#pragma once

#include "tables/rows_fwd.h"
#include "ui/text/ui_text.h"

namespace legions {

/// Shows a text with one character in each cell, such as a name written from top to bottom.
class UI_TextJoint final : public Component {
public:
    void Initialize(std::string_view text);
    /// Shows the hero's full name.
    void Initialize(const g_hero& hero);

    void describe(Fields& f) override;

private:
    Ref<UIText> singleText_;
};

}  // namespace legions
