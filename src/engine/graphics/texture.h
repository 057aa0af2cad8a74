#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/picture.h"

namespace legions {

/// A picture that can be drawn. Texture coordinate (0, 0) is its lower left corner, and what a shader samples has
/// its alpha premultiplied. Nothing reaches GL before the first `bind`, so textures also work while drawing is off.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };
    enum class Filter { Linear, Nearest };

    /// The PNG, JPEG or SVG file at the path or at "art/" and the path, or else the sprite named like the end of the
    /// path. A corrupt file logs an error and gives the placeholder.
    static std::shared_ptr<Texture> loadAsset(const std::string& path);
    /// The asset at the path; a missing one logs an error and gives the placeholder.
    static std::shared_ptr<Texture> named(std::string_view path);

    explicit Texture(Picture picture, std::string name = {});
    /// A texture whose pixels are not made before they are needed.
    Texture(glm::ivec2 size, std::function<Picture()> paint, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The size at which it is shown natively. Vector art may have more pixels than that.
    glm::ivec2 size() const { return size_; }
    int width() const { return size_.x; }
    int height() const { return size_.y; }

    void setWrap(Wrap wrap);
    void setFilter(Filter filter);
    /// Replaces the pixels and the size, for example by the next frame of a film.
    void setPicture(Picture picture);
    /// The pixels that it was made from; empty for a texture that is drawn into.
    const Picture& picture() const;
    float alphaAt(glm::vec2 uv) const { return picture().alphaAt(uv); }

    /// Binds it to a texture unit, uploading what has changed. Needs `drawingEnabled()`.
    void bind(int unit = 0);

protected:
    Texture(glm::ivec2 size, std::string name);

    /// Gives the bound GL texture its storage and pixels.
    virtual void upload();
    unsigned glName() const { return glName_; }
    void releaseGl();

private:
    std::string name_;
    glm::ivec2 size_;
    mutable Picture picture_;
    mutable std::function<Picture()> paint_;
    Wrap wrap_ = Wrap::Clamp;
    Filter filter_ = Filter::Linear;
    unsigned glName_ = 0;
    bool pixelsStale_ = true;
    bool samplingStale_ = true;
};

}  // namespace legions
