// Turns a model into a tree of nodes, and lets other templates place one.

#include "engine/object/layers.h"
#include "engine/physics/collider.h"
#include "engine/templates/template.h"
#include "engine/templates/tree_builder.h"
#include "engine/world/mesh_renderer.h"
#include "engine/world/models/clip_player.h"

namespace legions {
namespace {

template <class T>
T& addTo(Node& node) {
    return static_cast<T&>(TreeBuilder::addWithNeeds(node, componentTypeOf<T>()));
}

// Needs the nodes of all parts, in part order, because a joint may lie anywhere in the tree.
void addRenderer(const std::shared_ptr<const Model>& model, const Model::Part& part, Node& node,
                 const std::vector<Ref<Node>>& nodes) {
    MeshRenderer* renderer = nullptr;
    if (part.skinned) {
        auto& skinned = addTo<SkinnedMeshRenderer>(node);
        skinned.model = model;
        // Keeps the order of model->joints, by which collect() pairs each node with its
        // inverseBind.
        for (const Model::Joint& joint : model->joints) skinned.joints.push_back(nodes[joint.part]);
        renderer = &skinned;
    } else {
        renderer = &addTo<MeshRenderer>(node);
    }
    renderer->mesh = part.mesh;
    renderer->material = part.material;
}

void addColliders(const Model::Part& part, Node& node) {
    if (part.solid) addTo<MeshCollider>(node).mesh = part.mesh;
    if (part.boxSize) addTo<BoxCollider>(node).size = *part.boxSize;
    if (part.capsule) {
        auto& capsule = addTo<CapsuleCollider>(node);
        capsule.height = part.capsule->x;
        capsule.radius = part.capsule->y;
        // The capsule stands on the part's origin, so its center lies half its height above: a
        // height of 2 gives 1.
        capsule.center.y = capsule.height / 2;
    }
}

/// Puts a model under its node: `<ModelSpot model="Model/hero_axe" clip="dance"/>`. The model's parts take the node's
/// layer unless they have their own.
class ModelSpot final : public Component {
    void describe(Fields& f) override {
        f.required("model", model_);
        f.field("clip", clip_);
        f.optional("placed", placed_);
    }

    void onCreate() override {
        // The "placed" field may have filled this already; then no second tree is made.
        if (!placed_) placed_ = model_->instantiate(&node());
        adoptLayer(*placed_);
    }

    void onStart() override {
        // play() replaces an autoplay clip that is running. If the model lacks the name, that clip
        // goes on.
        if (!clip_.empty()) placed_->get<ClipPlayer>().play(clip_, ClipPlayer::Wrap::Loop);
    }

    void adoptLayer(Node& part) const {
        // Layer 0 counts as having no layer, so a part set to layer 0 by name would take the
        // spot's layer as well.
        if (part.layer() == 0) part.setLayer(node().layer());
        for (Node* child : part.children()) adoptLayer(*child);
    }

    std::shared_ptr<Template> model_;
    std::string clip_;
    Ref<Node> placed_;
};

LEGIONS_COMPONENT(ModelSpot);

}  // namespace

// Builds the tree in two passes, first a node for each part, then the components, since skinned
// renderers refer to nodes that may come later.
std::shared_ptr<Template> Model::templateOf(const std::string& path) {
    const std::shared_ptr<const Model> model = Assets::find<Model>(path);
    if (!model) return nullptr;
    std::unique_ptr<Node> top = TreeBuilder::makeTop(model->name);
    std::vector<Ref<Node>> nodes;
    for (const Part& part : model->parts) {
        // nodes[part.parent] exists because parents come first. The root takes the model's name,
        // not that of its part.
        Node& node = part.parent < 0 ? *top : TreeBuilder::makeChild(*nodes[part.parent], part.name);
        node.setLocalPosition(part.rest.position);
        node.setLocalRotation(part.rest.rotation);
        node.setActive(!part.hidden);
        if (!part.layer.empty()) node.setLayer(layerNamed(part.layer));
        nodes.emplace_back(node);
    }
    for (size_t index = 0; index < nodes.size(); ++index) {
        const Part& part = model->parts[index];
        if (part.mesh) addRenderer(model, part, *nodes[index], nodes);
        addColliders(part, *nodes[index]);
    }
    // The list is moved away here, so this must follow the last use of nodes. Its order is that of
    // the parts, which lets the player index its nodes and poses with the same number.
    addTo<ClipPlayer>(*top).attach(model, std::move(nodes));
    return std::make_shared<Template>(std::move(top));
}

}  // namespace legions
