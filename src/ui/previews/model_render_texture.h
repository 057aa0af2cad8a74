#pragma once

#include "engine/object/component.h"

namespace legions {

class Camera;
class RenderTexture;

/// A small stage, parked far from the playing field, whose camera draws into a texture that a window shows.
class ModelRenderTexture : public Component {
public:
    /// Null until something has been shown.
    const std::shared_ptr<RenderTexture>& rt() const { return rt_; }
    /// Creates the texture when there is none; a later size is ignored.
    void prepareRT(int width, int height);
    void releaseRT();

    /// Puts the preview and all under it on the layer that its camera sees.
    void resetLayer();

    void describe(Fields& f) override;

protected:
    /// A copy of the template "ModelRenderTexture/<name>" that survives scene loads.
    static Node& createStage(const std::string& name, Vec3 position);
    static void logMissingMountParent(uint16_t mountId, const std::string& parentName);

    void onDestroy() override { releaseRT(); }

private:
    Ref<Camera> renderCamera_;
    std::shared_ptr<RenderTexture> rt_;
};

/// The one instance of a kind of preview, which says its `templateName` and `parkedAt`.
template <class Preview, class Base>
class SinglePreview : public Base {
public:
    /// Created when there is none.
    static Preview& inst() {
        if (!inst_) inst_ = Base::createStage(Preview::templateName, Preview::parkedAt).template get<Preview>();
        return *inst_;
    }

    /// For windows to call when they close. The next `inst` is a new preview.
    static void destroy() {
        if (!inst_) return;
        inst_->releaseRT();
        // Until the frame ends it would stand in the picture of its successor.
        inst_->setActive(false);
        std::exchange(inst_, nullptr)->node().destroy();
    }

private:
    static inline Ref<Preview> inst_;
};

}  // namespace legions
