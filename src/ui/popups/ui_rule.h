#pragma once

#include <string_view>

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Rule".
struct Ruledata : OpenData {
    Ruledata() = default;
    /// `title` is a key. `content` is the prefix of numbered keys, else a key, else a finished text.
    Ruledata(std::string_view title, std::string_view content, bool isTranslateContent = true,
             bool isNeedPinJie = false);

    std::string title;
    std::string content;
    bool isTranslateContent = false;
    bool isNeedPinJie = false;
};

}  // namespace legions
