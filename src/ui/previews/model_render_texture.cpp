/*
 * Manages the stage, camera and texture behind a preview. The order of steps matters: prepareRT
 * gives the camera its target before switching it on, and releaseRT switches it off before taking
 * the target away.
 */
#include "ui/previews/model_render_texture.h"

#include "base/log.h"
#include "engine/graphics/render_texture.h"
#include "engine/templates/template.h"
#include "engine/world/camera.h"

namespace legions {

void ModelRenderTexture::describe(Fields& f) {
    f.field("renderCamera", renderCamera_);
}

Node& ModelRenderTexture::createStage(const std::string& name, Vec3 position) {
    Node& stage = Assets::load<Template>("ModelRenderTexture/" + name)->instantiate();
    stage.setPosition(position);
    stage.keepAcrossScenes();
    return stage;
}

void ModelRenderTexture::logMissingMountParent(uint16_t mountId, const std::string& parentName) {
    logError("找不到该坐骑（id:{0}）的父（name:{1}）", mountId, parentName);
}

void ModelRenderTexture::prepareRT(int width, int height) {
    if (rt_) return;
    rt_ = std::make_shared<RenderTexture>(glm::ivec2(width, height), true, "ModelRenderTexture");
    renderCamera_->target = rt_;
    renderCamera_->setEnabled(true);
}

void ModelRenderTexture::releaseRT() {
    // Without a target the camera would draw over the screen.
    renderCamera_->setEnabled(false);
    renderCamera_->target = nullptr;
    // SinglePreview::destroy releases the texture and onDestroy asks for it again, so a second
    // call must find nothing to do.
    if (!rt_) return;
    std::exchange(rt_, nullptr)->release();
    Assets::unloadUnused();
}

void ModelRenderTexture::resetLayer() {
    node().setLayerOfTree(layerNamed("ModelRenderTexture"));
}

}  // namespace legions
