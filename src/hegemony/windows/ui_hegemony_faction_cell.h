#pragma once

#include <cstdint>

#include "engine/object/component.h"
#include "hegemony/windows/faction_palette.h"

namespace legions {

class ColorfulImage;
class Image;
class Node;
class UIText;

/// What every cell of a side shows: its name and icon on a ground of its colour, marked when it is the player's side.
class UI_Hegemony_FactionInfo_CellBase : public Component {
public:
    void describe(Fields& f) override;

    /// A side of no row, such as none at all, shows as nobody's.
    void SetInfo(uint8_t factionId);

private:
    Ref<UIText> name_;
    Ref<Image> factionIcon_;
    Ref<ColorfulImage> bg_;
    Ref<Node> mineDeco_;
    FactionPalette colors_;
};

}  // namespace legions
