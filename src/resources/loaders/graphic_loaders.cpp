/*
 * Shows a loaded sprite or texture on the graphic of the loader's own node. GraphicLoader handles
 * success, failure, clearing and the optional colour tween; its two subclasses supply the asset
 * type and put the picture on their component. ResetState sets the starting colour from which the
 * tween later runs.
 */
#include "resources/loaders/graphic_loaders.h"

#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/image.h"

namespace legions {

LEGIONS_COMPONENT(SpriteLoader);
LEGIONS_COMPONENT(TextureLoader);

void GraphicLoader::describe(Fields& f) {
    ResourceLoader::describe(f);
    f.field("LoadAnim", loadAnim_);
    f.field("ColorFrom", colorFrom_);
    f.field("ColorTo", colorTo_);
    f.field("AnimDur", animDur_);
}

Graphic& GraphicLoader::GraphicComp() const {
    return node().get<Graphic>();
}

void GraphicLoader::LoadDone(const std::shared_ptr<void>& result) {
    // Runs for null as well, so a failed load clears the picture before OnLoadFailed is raised.
    // The base class's LoadDone is then skipped.
    show(result);
    if (!result) {
        logError(" loaded resource is null, path : {}", LoadPath());
        return OnLoadFailed.raise();
    }
    ResourceLoader::LoadDone(result);
    if (loadAnim_ == GraphicLoadDoneAnim::TweenColor) PlayLoadDoneAnim();
}

void GraphicLoader::ResetState() {
    // When the node is destroyed, its graphic may have gone first.
    if (!node().find<Graphic>()) return;
    show(nullptr);
    if (loadAnim_ != GraphicLoadDoneAnim::TweenColor) return;
    // A tween still running would overwrite the starting colour on its next step.
    killTweens(GraphicComp());
    GraphicComp().setColor(colorFrom_);
}

void GraphicLoader::PlayLoadDoneAnim() {
    Graphic& graphic = GraphicComp();
    killTweens(graphic);
    // Starts from the current colour, which is colorFrom_ if nothing has changed it since
    // ResetState.
    tweenValue(graphic, graphic.color(), colorTo_, animDur_, [&graphic](Color color) {
        graphic.setColor(color);
    }).realTime();
}

void SpriteLoader::describe(Fields& f) {
    f.needs<Image>();
    GraphicLoader::describe(f);
}

AssetType SpriteLoader::ResourceType() const {
    return AssetType::of<Sprite>();
}

void SpriteLoader::show(const std::shared_ptr<void>& picture) {
    // The cast is unchecked and relies on ResourceType having asked for a Sprite; the two must
    // change together.
    node().get<Image>().setSprite(std::static_pointer_cast<Sprite>(picture));
}

void TextureLoader::describe(Fields& f) {
    f.needs<TextureImage>();
    GraphicLoader::describe(f);
}

AssetType TextureLoader::ResourceType() const {
    return AssetType::of<Texture>();
}

void TextureLoader::show(const std::shared_ptr<void>& picture) {
    node().get<TextureImage>().setTexture(std::static_pointer_cast<Texture>(picture));
}

}  // namespace legions
