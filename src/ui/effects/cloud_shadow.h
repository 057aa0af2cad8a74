#pragma once

#include "engine/world/camera.h"

namespace legions {

class Material;
class Mesh;
class Texture;

/// Lays drifting cloud shadows over the image of the camera on its node. It disables itself when it has no shader.
class CloudShadow final : public Component, public ScreenEffect {
public:
    /// The rays to the corners of the far plane, as rows: top left, top right, bottom right, bottom left.
    static Mat4 frustumCorners(const Camera& camera);

    void onRenderImage(const Camera& camera, const std::shared_ptr<RenderTexture>& source) override;
    void describe(Fields& f) override;

    /// Repeats of the texture for each world unit; "CloudShadow.scale" in templates.
    float scale = 0.002f;
    /// Repeats a second, along x and z.
    Vec2 scroll{0.01f, 0.004f};
    std::string shader = "CloudShadow";
    /// Its opacity is the darkness.
    std::shared_ptr<Texture> shadowTexture;

private:
    void onStart() override;
    void onDisable() override { mat_.reset(); }
    void fillMaterial(const Camera& camera, const std::shared_ptr<RenderTexture>& source);

    std::shared_ptr<Material> mat_;
    std::shared_ptr<Mesh> quad_;
    bool supported_ = true;
};

}  // namespace legions
