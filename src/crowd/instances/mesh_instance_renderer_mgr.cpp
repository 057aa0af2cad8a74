/*
 * Keeps the crowds and real models of a battle by name, makes figures from them, and draws the
 * crowds in `render`. The create methods call the load methods first, and these record even a
 * failure, so the lookup that follows finds an entry and a bad name is searched for only once in
 * each manager. Crowd renderers are also listed in loading order for drawing. Baked atlases live
 * in a static map outside the manager and outlast it.
 */
#include "crowd/instances/mesh_instance_renderer_mgr.h"

#include "base/log.h"
#include "crowd/instances/mesh_instance_renderer.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/texture.h"
#include "engine/templates/template.h"
#include "engine/world/camera.h"
#include "engine/world/models/model.h"

namespace legions::MassiveRender {
namespace {

const std::string crowdFolder = "SpriteModel/";

std::shared_ptr<Texture> loadTexture(const std::string& path, std::string_view complaint) {
    auto texture = Assets::find<Texture>(path);
    if (!texture) logError("{}{}", complaint, path);
    return texture;
}

std::shared_ptr<Texture> loadSpriteTexture(const std::string& path) {
    return loadTexture(path, "Invalid Sprite Texture:");
}

MeshInstanceRenderer::Atlases loadAtlases(const std::string& name, const SpriteModelAsset& settings) {
    MeshInstanceRenderer::Atlases atlases;
    if (!settings.shipsAtlases) return atlases;
    const std::string stem = "SpriteModelTextures/" + name;
    for (size_t color = 0; color < settings.colors.size(); ++color) {
        // A texture that fails to load is still pushed, as null, which keeps the index equal to
        // the colour; the renderer then bakes that one.
        atlases.sprites.push_back(loadSpriteTexture(stem + "_sprite_" + std::to_string(color)));
    }
    atlases.shadow = loadTexture(stem + "_shadow", "Invalid Shadow Texture:");
    return atlases;
}

/// Atlases baked at load, and the assets that they were baked from.
struct BakedAtlases {
    // Holding the assets keeps their addresses from being reused, so the pointer comparison in
    // `atlasesOf` cannot mistake a new asset for the old one.
    std::shared_ptr<const Model> model;
    std::shared_ptr<const SpriteModelAsset> settings;
    MeshInstanceRenderer::Atlases atlases;
};

/// By crowd. Baking draws every cell of every clip, which takes longer than the rest of a battle's loading; and what is
/// baked depends on the model and its settings alone, while a battle mostly brings the troops of the one before. So a
/// crowd is baked once a run, as long as its assets stay the same; there are as many as there are kinds of troops.
std::map<std::string, BakedAtlases>& bakedAtlases() {
    static std::map<std::string, BakedAtlases> baked;
    return baked;
}

MeshInstanceRenderer::Atlases atlasesOf(const std::string& name, const std::shared_ptr<const Model>& model,
                                        const std::shared_ptr<const SpriteModelAsset>& settings) {
    if (settings->shipsAtlases) return loadAtlases(name, *settings);
    const auto baked = bakedAtlases().find(name);
    // Empty atlases make the renderer bake. That happens on the first load, and when either asset
    // is another object than the one baked from.
    if (baked == bakedAtlases().end() || baked->second.model != model || baked->second.settings != settings) return {};
    return baked->second.atlases;
}

std::shared_ptr<MeshInstanceRenderer> loadCrowd(const std::string& name) {
    const std::string path = crowdFolder + name;
    const std::shared_ptr<const Model> model = Assets::find<Model>(path);
    const std::shared_ptr<const SpriteModelAsset> settings = Assets::find<SpriteModelAsset>(path);
    if (!model || !settings) {
        logError("Invalid sprite template: {}", path);
        return nullptr;
    }
    // Stays null if the constructor throws; `add` then records the null as a model that could not
    // be built.
    std::shared_ptr<MeshInstanceRenderer> renderer;
    guarded(path, [&] {
        renderer = std::make_shared<MeshInstanceRenderer>(*model, *settings, atlasesOf(name, model, settings));
    });
    // Without drawing the atlases are blank stand-ins, which would stay blank once drawing is on.
    if (renderer && !settings->shipsAtlases && drawingEnabled())
        bakedAtlases()[name] = {model, settings, renderer->atlases()};
    return renderer;
}

// Going through the setters applies their corrections: a facing of (0, 0) becomes (0, 1), and a
// position that is not finite becomes the origin.
std::shared_ptr<MeshInstance> placed(std::shared_ptr<MeshInstance> instance, Vec3 position, Vec2 dir) {
    instance->setPosition(position);
    instance->setDir(dir);
    return instance;
}

}  // namespace

Ref<Node> MeshInstanceRendererMgr::camera() const {
    if (camera_) return camera_;
    const Ref<Camera> main = Camera::main();
    return main ? &main->node() : nullptr;
}

void MeshInstanceRendererMgr::setLayer(int layer) {
    layer_ = layer;
    for (const Ref<Node>& model : modelInstances_) {
        if (model) model->setLayerOfTree(layer);
    }
}

void MeshInstanceRendererMgr::add(const std::string& name, std::shared_ptr<MeshInstanceRenderer> renderer) {
    // A null renderer goes into the map but not into the draw list, so `render` needs no check.
    // The list must copy the pointer before the map takes it by move; the other way round the
    // crowd would never be listed, nor drawn.
    if (renderer) meshInstanceRenderers_.push_back(renderer);
    meshRenderers_[name] = std::move(renderer);
}

void MeshInstanceRendererMgr::loadSpriteModel(const std::string& name) {
    if (!meshRenderers_.contains(name)) add(name, loadCrowd(name));
}

void MeshInstanceRendererMgr::loadSpriteModel(const std::string& name, const std::string& baseName,
                                              const std::string& textureName) {
    if (meshRenderers_.contains(name)) return;
    // Loading the base first guarantees the entry that `at` needs, even if it is null; a variant
    // of a failed base is then recorded as null too.
    loadSpriteModel(baseName);
    const std::shared_ptr<MeshInstanceRenderer> base = meshRenderers_.at(baseName);
    add(name,
        base ? std::make_shared<MeshInstanceRenderer>(*base, loadSpriteTexture(crowdFolder + textureName)) : nullptr);
}

void MeshInstanceRendererMgr::loadModel(const std::string& name) {
    if (templates_.contains(name)) return;
    const std::string path = "Model/" + name;
    templates_[name] = Assets::find<Template>(path);
    if (!templates_[name]) logError("Invalid model template: {}", path);
}

std::shared_ptr<MeshInstance> MeshInstanceRendererMgr::createSpriteModel(const std::string& name, Vec3 position,
                                                                         Vec2 dir) {
    loadSpriteModel(name);
    const std::shared_ptr<MeshInstanceRenderer>& renderer = meshRenderers_.at(name);
    return renderer ? placed(std::make_shared<MeshInstance>(renderer), position, dir)
                    : std::make_shared<MeshInstance>();
}

std::shared_ptr<MeshInstance> MeshInstanceRendererMgr::createModel(const std::string& name, Vec3 position, Vec2 dir) {
    loadModel(name);
    const std::shared_ptr<Template>& source = templates_.at(name);
    if (!source) return std::make_shared<MeshInstance>();
    Node& model = source->instantiate();
    // `setLayer` reaches only the models that exist when it is called, so a new one is brought to
    // the current layer here.
    if (model.layer() != layer_) model.setLayerOfTree(layer_);
    // References to destroyed models have turned null; dropping them here keeps the list from
    // growing with every model ever made.
    std::erase(modelInstances_, nullptr);
    modelInstances_.emplace_back(model);
    return placed(std::make_shared<MeshInstance>(model), position, dir);
}

void MeshInstanceRendererMgr::render(float deltaTime) {
    // While a window hides the main camera, time must still pass for the crowds.
    if (const Ref<Node> present = camera()) lastEye_ = present->worldMatrix();
    for (const auto& renderer : meshInstanceRenderers_) renderer->render(deltaTime, layer_, lastEye_);
}

}  // namespace legions::MassiveRender
