#pragma once

#include <functional>
#include <vector>

#include "heroes/heroes_fwd.h"
#include "heroes/picker/select_options.h"

namespace legions {

/// The picker's options for a place of the wishing tree: one hero at a time, of the tree's least rarity or above, a
/// normal one, and none whose template another place holds already.
SelectOptions wishPickerOptions(TemplateIds taken, std::function<void(HeroPtr)> done);

/// The heroes whose bonds the chosen ones share, in the table's order; each once per chosen hero that names it.
TemplateIds SeraphHeroList(const std::vector<HeroPtr>& chosen);

/// Whether the tree takes this hero, beside those whose templates are taken.
bool SelectFilter(const HeroState& hero, const TemplateIds& taken);

}  // namespace legions
