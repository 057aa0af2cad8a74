#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/text/enum_names.h"
#include "core/util/sort_util.h"
#include "ui/windows/open_data.h"

namespace legions {

/// What the share window offers, one page each.
LEGIONS_ENUM(ChatShareType, int32_t, emoji = 1, hero, heroPiece, prop, piece, equip, treasure);

/// Opens "UI_SocialShare". The callback gets the kind, the thing (none for an emoji) and its shown name, or the
/// emoji's picture name; the window closes after it.
struct SocialShareData : OpenData {
    std::function<void(ChatShareType, std::shared_ptr<IComItemInfo>, const std::string&)> OnChooseCallback;
};

}  // namespace legions
