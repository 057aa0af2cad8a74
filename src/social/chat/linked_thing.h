#pragma once

#include <string>

#include "core/util/sort_util.h"
#include "ui/text/rich_text_util.h"

namespace legions {

/// What a chat link shows of a hero, item, equipment or treasure: its rarity, the given name and its name's key.
LinkedThing linkedThingOf(const IComItemInfo& thing, std::string shown);
/// The same under its own name.
LinkedThing linkedThingOf(const IComItemInfo& thing);

}  // namespace legions
