/*
 * Writes a power after an optional localised word; a new `Initialize` first ends any following, so
 * the old source cannot overwrite the new figure.
 */
#include "player/widgets/ui_power_show.h"

#include "core/text/string_util.h"
#include "ui/text/ui_text.h"

namespace legions {

LEGIONS_COMPONENT(UI_PowerShow);

void UI_PowerShow::Initialize(std::string_view power, DescType type) {
    following_.cancelOwned();
    descType_ = type;
    SetHeroPower(power);
}

void UI_PowerShow::SetHeroPower(std::string_view power) {
    // Indexed by `DescType`, so the order must match the enumerators; `None` gives null and no
    // word.
    static constexpr const char* prefixes[] = {nullptr, "ui_power_desc_powerbrief", "ui_power_desc_power",
                                               "ui_power_desc_powerfullpower"};
    const char* prefix = prefixes[static_cast<int>(descType_)];
    node().get<UIText>().format("{0}{1}", prefix ? StringUtil::ToLocal(prefix) : "", power);
}

}  // namespace legions
