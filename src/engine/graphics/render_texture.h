#pragma once

#include "engine/graphics/texture.h"

namespace legions {

/// A texture that is drawn into, with 8-bit colour and optionally 24-bit depth. It starts out transparent.
class RenderTexture final : public Texture {
public:
    /// From "art/targets/<end of the path>.renderTexture", which holds the width and the height.
    static std::shared_ptr<RenderTexture> loadAsset(const std::string& path);

    explicit RenderTexture(glm::ivec2 size, bool withDepth = true, std::string name = {});
    ~RenderTexture() override;

    /// Makes it the target of drawing, with a viewport that covers it. Needs `drawingEnabled()`.
    void bindAsTarget();
    /// Makes the window the target again; the viewport is left to the caller.
    static void bindWindowAsTarget();
    /// Binds its depth for sampling. Needs `drawingEnabled()`.
    void bindDepth(int unit);

    /// What has been drawn into it; transparent while drawing is off.
    Picture readBack();
    /// Frees its video memory. Using it again gives it new, empty storage.
    void release();

private:
    void upload() override;
    void attachDepth();

    bool withDepth_;
    unsigned framebuffer_ = 0;
    unsigned depth_ = 0;
};

}  // namespace legions
