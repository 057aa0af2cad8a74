/*
 * Keeps templates loaded by name and the timed copies made from them. A name has to be loaded
 * before `create` can show it; `advance` then ends each copy when its time is up.
 */
#include "battle/presentation/effects/battle_2d_effect_mgr.h"

#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/templates/template.h"

namespace legions {

LEGIONS_COMPONENT(Battle2DEffectMgr);

void Battle2DEffectMgr::Battle2DEffect::destroy() {
    if (effect) effect->destroy();
    effect = nullptr;
}

void Battle2DEffectMgr::load(const std::string& name) {
    if (resources_.contains(name)) return;
    // A failed search is stored as null too, so it is not repeated, and `create` quietly shows
    // nothing for that name.
    resources_[name] = Assets::find<Template>("Battle2DEffect/" + name);
    logInfo("Battle2DEffect {} loaded.", name);
}

void Battle2DEffectMgr::create(const std::string& name, float lifeTime, Node& parent, Vec3 worldPos) {
    const auto found = resources_.find(name);
    if (found == resources_.end()) return logError("Lua脚本没有预加载2DEffect:{}", name);
    if (!found->second) return;
    Node& effect = found->second->instantiate(&parent);
    effect.setPosition(worldPos);
    effects_.push_back({effect, lifeTime});
}

void Battle2DEffectMgr::advance(float deltaTime) {
    for (Battle2DEffect& shown : effects_) {
        // With a lifetime of 1 and steps of 0.4 the timer goes 0.6, 0.2, -0.2, so the effect ends
        // on the third step.
        if ((shown.lifeTimer -= deltaTime) <= 0) shown.destroy();
    }
    std::erase_if(effects_, [](const Battle2DEffect& shown) { return !shown.effect; });
}

void Battle2DEffectMgr::clear() {
    resources_.clear();
    for (Battle2DEffect& shown : effects_) shown.destroy();
    effects_.clear();
}

}  // namespace legions
