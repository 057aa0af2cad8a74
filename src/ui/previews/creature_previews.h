#pragma once

#include "ui/previews/model_render_texture.h"

namespace legions {

/// The model of a mount: its row's `prefab_name`, followed by "_" and the variant unless that is 0.
std::string getMountPrefabName(uint16_t mountId, int variant);

/// A preview that shows one model at a time and keeps those it has loaded.
class CreatureRenderTexture : public ModelRenderTexture {
protected:
    struct Loaded {
        std::string name;
        Ref<Node> model;
    };

    /// Hides all loaded models but the one of that name, which it gives, unturned; empty when it is not loaded.
    Ref<Node> showLoaded(const std::string& name);
    /// Empty when the model is missing. Without a parent the model stands at the preview's origin.
    Ref<Node> load(const std::string& name, const Ref<Node>& parent);

    /// In the order of loading.
    std::vector<Loaded> loaded_;
};

class MonsterModelRenderTexture final : public SinglePreview<MonsterModelRenderTexture, CreatureRenderTexture> {
public:
    static constexpr const char* templateName = "MonsterModelRenderTexture";
    static constexpr Vec3 parkedAt{1000, 1000, 0};

    /// Shows the monster of an activity's battle set.
    void showMonster(uint32_t setId);

    uint32_t set_id = 0;
    uint16_t npc_id = 0;
    /// For windows to turn; empty when the model is missing.
    Ref<Node> currentMonsterTransform;
};

class MountModelRenderTexture final : public SinglePreview<MountModelRenderTexture, CreatureRenderTexture> {
public:
    static constexpr const char* templateName = "MountModelRenderTexture";
    static constexpr Vec3 parkedAt{1000, 1000, 0};
    /// Beyond this many, the mount that was loaded first goes.
    static constexpr size_t CacheCountMax = 8;

    void showMount(uint16_t mountId, int mount_prefab_name_index);

    /// For windows to turn; empty when the model is missing.
    Ref<Node> currentMountTransform;
};

}  // namespace legions
