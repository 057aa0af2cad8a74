#pragma once

#include <bitset>
#include <map>
#include <optional>

#include "engine/object/component.h"

namespace legions {

class RenderTexture;

/// Shows 3D effects in the flat interface. Each effect stands once, far from everything else, and draws itself into a
/// texture that any number of images show; it lives while it has users.
class EffectMgr final : public Component {
public:
    /// The texture of the effect whose template has this path; null when it cannot be shown.
    static std::shared_ptr<RenderTexture> Use(const std::string& effectPath);
    static void Unuse(const std::string& effectPath);

    /// The lowest free slot.
    static std::optional<size_t> GetSlot();

private:
    struct EffectInfo {
        Ref<Node> effect;
        std::shared_ptr<RenderTexture> renderTexture;
        size_t slot = 0;
        int refc = 0;
    };

    static Ref<EffectMgr> inst(bool create);
    bool load(const std::string& effectPath);

    std::map<std::string, EffectInfo> effects_;
    std::bitset<50> slots_;
};

}  // namespace legions
