#include <set>

#include "engine/templates/fields.h"
#include "engine/text/font.h"
#include "engine/text/label.h"

namespace legions {
namespace {

/// Makes the texts of a font fetch their glyphs again when its texture has been rebuilt.
class UIFontTextureRebuilt final : public Component {
    void onCreate() override { Font::textureRebuilt().subscribe(this, &UIFontTextureRebuilt::RebuiltFont); }

    void RebuiltFont(Font& font) {
        if (!refreshing_.insert(&font).second) return;
        for (Label* label : Label::all()) {
            if (&label->font() == &font) label->setMeshDirty();
        }
        refreshing_.erase(&font);
    }

    std::set<const Font*> refreshing_;
};

LEGIONS_COMPONENT(UIFontTextureRebuilt);

}  // namespace
}  // namespace legions
