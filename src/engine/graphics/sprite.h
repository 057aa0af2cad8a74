#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/atlas.h"

namespace legions {

/// A named picture for images and texts. Its pixels are made and placed in the atlas when it is first drawn.
class Sprite {
public:
    /// `size` and `border` are in design units, whatever the resolution of the picture that `paint` makes.
    Sprite(std::string name, glm::vec2 size, glm::vec4 border, std::function<Picture()> paint);
    /// A sprite that shows a whole texture.
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// The sprite of that name in any sheet under `art/sprites/`; none when there is no such sprite.
    static std::shared_ptr<Sprite> find(std::string_view name);
    /// Like `find`, but an unknown name logs an error and gives the placeholder.
    static std::shared_ptr<Sprite> named(std::string_view name);
    static std::shared_ptr<Sprite> placeholder();
    /// The sprite named like the end of the path, or else the whole texture at that path.
    static std::shared_ptr<Sprite> loadAsset(const std::string& path);

    const std::string& name() const { return name_; }
    glm::vec2 size() const { return size_; }
    /// The left, bottom, right and top margins that a nine-slice image does not stretch.
    glm::vec4 border() const { return border_; }
    bool hasBorder() const { return border_ != glm::vec4(0); }

    const std::shared_ptr<Texture>& texture() const { return region().texture; }
    /// The left, bottom, right and top coordinates within `texture()`.
    glm::vec4 uv() const { return region().uv; }
    /// The opacity at a point of the sprite, from (0, 0) at its lower left corner to (1, 1).
    float alphaAt(glm::vec2 point) const;
    /// Its pixels, made anew.
    Picture paint() const { return paint_(); }

private:
    const TextureRegion& region() const;

    std::string name_;
    glm::vec2 size_;
    glm::vec4 border_{0};
    std::function<Picture()> paint_;
    mutable TextureRegion region_;
    mutable Picture hitPicture_;
};

}  // namespace legions
