/*
 * Keeps a picture in memory and brings it to GL when it is bound. The setters only change fields
 * and mark what is stale; bind() makes the GL name if there is none, then sends the sampling and
 * the pixels that are marked. releaseGl() marks both again, so the next bind() restores everything
 * under a new name.
 */
#include "engine/graphics/texture.h"

#include <utility>

#include "engine/graphics/gl.h"

namespace legions {

Texture::Texture(glm::ivec2 size, std::string name) : name_(std::move(name)), size_(size) {}

Texture::Texture(Picture picture, std::string name) : Texture(picture.size(), std::move(name)) {
    picture_ = std::move(picture);
}

Texture::Texture(glm::ivec2 size, std::function<Picture()> paint, std::string name) : Texture(size, std::move(name)) {
    paint_ = std::move(paint);
}

Texture::~Texture() {
    releaseGl();
}

void Texture::setWrap(Wrap wrap) {
    wrap_ = wrap;
    samplingStale_ = true;
}

void Texture::setFilter(Filter filter) {
    filter_ = filter;
    samplingStale_ = true;
}

void Texture::setPicture(Picture picture) {
    size_ = picture.size();
    picture_ = std::move(picture);
    // Otherwise a painter that has not run yet would replace the new picture in picture().
    paint_ = nullptr;
    pixelsStale_ = true;
}

const Picture& Texture::picture() const {
    // The painter is taken out before it is called, so it runs at most once, even if it throws.
    if (paint_) picture_ = std::exchange(paint_, nullptr)();
    return picture_;
}

void Texture::bind(int unit) {
    if (glName_ == 0) glGenTextures(1, &glName_);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, glName_);
    if (std::exchange(samplingStale_, false)) {
        const GLint wrap = wrap_ == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        const GLint filter = filter_ == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // GL's default minification filter expects mipmaps, while the upload() below sends only
        // level 0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    if (std::exchange(pixelsStale_, false)) upload();
}

void Texture::upload() {
    // A copy, because flipping and premultiplying must not change what picture() and alphaAt()
    // give.
    Picture prepared = picture();
    prepared.flipRows();
    prepared.premultiply();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, prepared.width(), prepared.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 prepared.pixels().data());
}

void Texture::releaseGl() {
    if (glName_ != 0 && drawingEnabled()) glDeleteTextures(1, &glName_);
    glName_ = 0;
    pixelsStale_ = samplingStale_ = true;
}

}  // namespace legions
