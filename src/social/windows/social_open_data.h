#pragma once

#include <memory>
#include <string>

#include "base/text/enum_names.h"
#include "ui/windows/open_data.h"

namespace legions {

class SocialRole;

/// The tabs of "UI_Social".
LEGIONS_ENUM(SocialTab, int32_t, recent, follow, shield, mails);

/// Opens "UI_Social" on a tab.
struct SocialTabData : OpenData {
    SocialTab TabType = SocialTab::recent;
};

/// Opens "UI_Social" on the talk with a player, who joins the recent talks.
struct WhisperData : OpenData {
    std::shared_ptr<SocialRole> Role;
    /// Who asked, for the log.
    std::string Context;
};

}  // namespace legions
