#pragma once

#include "ui/windows/open_data.h"

namespace legions {

/// Opens "UI_Explain". Both texts are finished ones.
struct ExplainData : OpenData {
    ExplainData(std::string title = {}, std::string content = {}, bool isQuote = false)
        : Title(std::move(title)), Content(std::move(content)), IsQuote(isQuote) {}

    std::string Title;
    std::string Content;
    /// The popup is part of another screen, which shows it through `UIWindowMgr::CallOnOpen`.
    bool IsQuote;
};

}  // namespace legions
