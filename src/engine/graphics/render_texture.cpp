/*
 * Gives a texture its own frame buffer, so that it can be drawn into, sampled and read back.
 * Storage is made late: bindAsTarget binds the texture if there is no frame buffer yet, which
 * leads to upload, where colour, frame buffer and depth are set up. An id of 0 means "not made";
 * release returns to that state, from which the same path starts afresh.
 */
#include "engine/graphics/render_texture.h"

#include "engine/graphics/gl.h"

namespace legions {
namespace {

/// Puts back the frame buffer that was bound when it was made.
class TargetKeeper {
public:
    // Calls GL, so a keeper may only be made while drawing is enabled.
    TargetKeeper() { glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_); }
    TargetKeeper(const TargetKeeper&) = delete;
    TargetKeeper& operator=(const TargetKeeper&) = delete;
    ~TargetKeeper() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_)); }

private:
    GLint previous_ = 0;
};

}  // namespace

RenderTexture::RenderTexture(glm::ivec2 size, bool withDepth, std::string name)
    : Texture(size, std::move(name)), withDepth_(withDepth) {}

RenderTexture::~RenderTexture() {
    release();
}

// Expects this texture to be bound, as glTexImage2D fills the bound one. The keeper is needed
// because a texture may get its storage while another target is being drawn.
void RenderTexture::upload() {
    const TargetKeeper keeper;
    // Zeroed pixels are sent because storage made from a null pointer has undefined contents.
    const Picture blank(size());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width(), height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels().data());
    if (framebuffer_ == 0) glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName(), 0);
    if (withDepth_) attachDepth();
}

void RenderTexture::attachDepth() {
    if (depth_ == 0) glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width(), height(), 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    // Depth textures cannot be filtered linearly here, and the default minifying filter wants
    // mipmaps; without these settings sampling would not work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // Ends with the colour texture bound again, as it was on entry.
    glBindTexture(GL_TEXTURE_2D, glName());
}

void RenderTexture::bindAsTarget() {
    if (framebuffer_ == 0) {
        bind();
        // Takes the texture off its unit, since sampling a texture while drawing into it is
        // undefined.
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width(), height());
}

void RenderTexture::bindWindowAsTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTexture::bindDepth(int unit) {
    // Binding the colour first selects the unit and sees to the storage; the depth then takes its
    // place there. Without a depth texture the id is 0 and the unit is left empty.
    bind(unit);
    glBindTexture(GL_TEXTURE_2D, depth_);
}

Picture RenderTexture::readBack() {
    // A texture that has no storage yet gives a blank picture of its size, and none is made for
    // the reading.
    if (!drawingEnabled() || framebuffer_ == 0) return Picture(size());
    const TargetKeeper keeper;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return readFramebuffer(size());
}

void RenderTexture::release() {
    if (drawingEnabled()) {
        // GL ignores an id of 0, so releasing twice does no harm.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &depth_);
    }
    // The ids are forgotten even without a context, so that stale ones are not used with a later
    // context.
    framebuffer_ = depth_ = 0;
    releaseGl();
}

}  // namespace legions
