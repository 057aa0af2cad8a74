/*
 * Puts off making a sprite's pixels until they are needed, then keeps each result in a mutable
 * field that const methods fill.
 */
#include "engine/graphics/sprite.h"

namespace legions {

Sprite::Sprite(std::string name, glm::vec2 size, glm::vec4 border, std::function<Picture()> paint)
    : name_(std::move(name)), size_(size), border_(border), paint_(std::move(paint)) {}

// Members are initialised in the order of their declaration, so paint_ copies the pointer before
// region_ moves it away, and region() finds its texture already set.
Sprite::Sprite(std::shared_ptr<Texture> texture)
    : name_(texture->name()),
      size_(texture->size()),
      paint_([texture] { return texture->picture(); }),
      region_{.texture = std::move(texture)} {}

std::shared_ptr<Sprite> Sprite::placeholder() {
    static const auto sprite =
        std::make_shared<Sprite>("placeholder", placeholderPicture().size(), glm::vec4(0), placeholderPicture);
    return sprite;
}

float Sprite::alphaAt(glm::vec2 point) const {
    if (hitPicture_.empty()) hitPicture_ = paint();
    return hitPicture_.alphaAt(point);
}

const TextureRegion& Sprite::region() const {
    if (!region_.texture) region_ = atlas::addSprite(paint());
    return region_;
}

}  // namespace legions
