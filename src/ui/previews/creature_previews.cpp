/*
 * Shows one mount or monster at a time on a preview stage. A request first looks among the models
 * already loaded, hiding the rest, and instantiates a template only on a miss; the texture is
 * prepared last. Loaded models are kept by prefab name, so that showing one again needs no new
 * copy.
 */
#include "ui/previews/creature_previews.h"

#include "base/log.h"
#include "core/game_mgr.h"
#include "engine/templates/template.h"
#include "engine/world/models/clip_player.h"
#include "tables/rows/activity.h"
#include "tables/rows/display_unit.h"

namespace legions {
namespace {

// Undoes any turning left on a kept model, shows it and loops its idle clip without a blend. A
// model without a ClipPlayer is shown all the same.
void present(Node& model) {
    model.setLocalRotation(noRotation);
    model.setActive(true);
    if (const Ref<ClipPlayer> player = model.findDown<ClipPlayer>())
        player->crossFade("idle", ClipPlayer::Wrap::Loop, 0);
}

/// The rows of mounts, monsters and the player's figure name nodes of the previews' templates, which are made of the
/// previews' components: the loader asks here whether a node is there.
const auto templateNodes =
    GameMgrHooks::holdsTemplateNode.fill([](std::string_view templateName, std::string_view path) {
        const std::shared_ptr<Template> found = Assets::find<Template>(std::string(templateName));
        // A template that is not found counts as one without the node.
        return found && found->top().findChild(path);
    });

}  // namespace

LEGIONS_COMPONENT(MonsterModelRenderTexture);
LEGIONS_COMPONENT(MountModelRenderTexture);

// With a prefab_name of horse, variant 0 gives horse and variant 2 gives horse_2.
std::string getMountPrefabName(uint16_t mountId, int variant) {
    return g_displayunit_mount_k.at(mountId).prefab_name + (variant == 0 ? "" : "_" + std::to_string(variant));
}

Ref<Node> CreatureRenderTexture::showLoaded(const std::string& name) {
    Ref<Node> shown;
    // Runs to the end even after a match, because the entries behind it must be hidden too.
    for (const Loaded& entry : loaded_) {
        if (entry.name == name) {
            shown = entry.model;
            present(*shown);
        } else {
            entry.model->setActive(false);
        }
    }
    return shown;
}

Ref<Node> CreatureRenderTexture::load(const std::string& name, const Ref<Node>& parent) {
    const auto source = Assets::find<Template>("Model/" + name);
    if (!source) {
        logError("{}", name);
        return nullptr;
    }
    Node& model = source->instantiate(parent ? parent.get() : &node());
    model.setLocalPosition(Vec3(0));
    present(model);
    resetLayer();
    return loaded_.emplace_back(Loaded{name, model}).model;
}

void MonsterModelRenderTexture::showMonster(uint32_t setId) {
    set_id = setId;
    npc_id = g_activity_battle_set_k.at(setId).npc_id;
    const g_displayunit_monster& row = g_displayunit_monster_k.at(npc_id);
    currentMonsterTransform = showLoaded(row.prefab_name);
    // By now the other models are hidden, so nothing is shown if loading fails.
    if (!currentMonsterTransform) {
        const Ref<Node> parent = node().findChild(row.parent_name_inMonsterShow);
        if (!parent) logError("找不到该怪物（id:{0}）的父（name:{1}）", npc_id, row.parent_name_inMonsterShow);
        currentMonsterTransform = load(row.prefab_name, parent);
    }
    prepareRT(300, 300);
}

void MountModelRenderTexture::showMount(uint16_t mountId, int mount_prefab_name_index) {
    const std::string name = getMountPrefabName(mountId, mount_prefab_name_index);
    currentMountTransform = showLoaded(name);
    if (!currentMountTransform) {
        const std::string& parentName = g_displayunit_mount_k.at(mountId).parent_name_inMountShow;
        const Ref<Node> parent = node().findChild(parentName);
        if (!parent) logMissingMountParent(mountId, parentName);
        currentMountTransform = load(name, parent);
    }
    // A call adds at most one entry, at the back, so removing the front one is enough and never
    // takes the model just loaded: a ninth load destroys the first and leaves eight. Showing a
    // kept mount again does not move its entry.
    if (loaded_.size() > CacheCountMax) {
        loaded_.front().model->destroy();
        loaded_.erase(loaded_.begin());
    }
    prepareRT(1080, 1080);
}

}  // namespace legions
