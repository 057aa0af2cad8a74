#pragma once

#include <variant>

#include "protocol/messages/hero.h"
#include "protocol/messages/values.h"

namespace legions {

/// What a link in the chat carries: an item's id, a guid, or a mount.
using ShareData = std::variant<cs_uint16, cs_ulong, cs_mount>;

class ISocialShareData {
public:
    virtual ~ISocialShareData() = default;
    virtual ShareData GetShareData() const = 0;
};

}  // namespace legions
