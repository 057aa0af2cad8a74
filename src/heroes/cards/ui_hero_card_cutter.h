#pragma once

#include "engine/object/component.h"
#include "tables/rows_fwd.h"

namespace legions {

class TextureImage;

/// Cuts a portrait to the part that line-ups show, drawn in its own shape. A row without four numbers leaves it whole.
class UI_HeroCardCutter final : public Component {
public:
    void Cut(const g_hero& row);

    void describe(Fields& f) override;

private:
    Ref<TextureImage> heroIcon_;
};

}  // namespace legions
