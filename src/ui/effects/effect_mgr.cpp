/*
 * Keeps one shared instance of each effect in use and counts its users. The first Use of a path
 * takes a free slot and instantiates the template there; later ones get the same texture. The last
 * Unuse destroys the node and frees the slot, so the calls have to be paired. The manager's own
 * node is made on demand and kept across scenes.
 */
#include "ui/effects/effect_mgr.h"

#include "base/log.h"
#include "engine/graphics/render_texture.h"
#include "engine/templates/template.h"

namespace legions {
namespace {

constexpr float slotSpacing = 1500;
constexpr Vec3 farAway{0, -5000, 0};

}  // namespace

Ref<EffectMgr> EffectMgr::inst(bool create) {
    static Ref<EffectMgr> live;
    if (!live && create) {
        live = Node::create("EffectMgr").add<EffectMgr>();
        live->node().keepAcrossScenes();
        live->node().setLocalPosition(farAway);
    }
    return live;
}

std::optional<size_t> EffectMgr::GetSlot() {
    const auto& slots = inst(true)->slots_;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot]) return slot;
    }
    return std::nullopt;
}

bool EffectMgr::load(const std::string& effectPath) {
    const auto slot = GetSlot();
    const auto source = Assets::find<Template>(effectPath);
    if (!slot) logError("no slot");
    if (!source) logError("there is no effect \"{}\"", effectPath);
    if (!slot || !source) return false;
    slots_[*slot] = true;
    Node& effect = source->instantiate(&node());
    // Slots lie 1500 apart along x, so slot 3 stands at 4500 and no two effects share a place.
    effect.setLocalPosition({slotSpacing * static_cast<float>(*slot), 0, 0});
    effect.setActive(true);
    effects_[effectPath] = {effect, Assets::find<RenderTexture>(effectPath), *slot};
    return true;
}

std::shared_ptr<RenderTexture> EffectMgr::Use(const std::string& effectPath) {
    if (effectPath.empty()) return nullptr;
    EffectMgr& manager = *inst(true);
    if (!manager.effects_.contains(effectPath) && !manager.load(effectPath)) return nullptr;
    EffectInfo& info = manager.effects_.at(effectPath);
    // A fresh entry starts at 0, so the first user is counted here too.
    ++info.refc;
    return info.renderTexture;
}

void EffectMgr::Unuse(const std::string& effectPath) {
    // Asks without creating, so that a late release does not bring up a new manager.
    const Ref<EffectMgr> manager = inst(false);
    if (!manager) return;
    const auto found = manager->effects_.find(effectPath);
    if (found == manager->effects_.end() || --found->second.refc > 0) return;
    if (found->second.effect) found->second.effect->destroy();
    manager->slots_[found->second.slot] = false;
    manager->effects_.erase(found);
}

}  // namespace legions
