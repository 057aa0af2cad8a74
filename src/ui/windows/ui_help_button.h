#pragma once

#include "engine/object/component.h"

namespace legions {

/// What the rules window is to show.
struct HelpText {
    /// A key.
    std::string title = "ui_help_title";
    /// A key; with `needsParsing` the prefix of numbered keys, and with neither flag a finished text.
    std::string content{};
    bool translate = true;
    bool needsParsing = false;

    /// As "helpTitle", "helpContent", "helpContenTranslate" and "helpNeedParseStr".
    void describeIn(Fields& f);
};

/// A button that opens the rules window.
class UI_HelpButton final : public Component {
public:
    void describe(Fields& f) override;
    void Init(HelpText help) { help_ = std::move(help); }
    void OnButtonClick();

private:
    void onCreate() override;

    HelpText help_;
};

}  // namespace legions
