#pragma once

#include "base/events/hook.h"
#include "ui/hints/hint_mgr.h"

namespace legions {

/// The red dot of the world map's entry: lit through the nodes of the modes behind it.
class BattleHint final : public HintSystem {
public:
    /// Each mode adds its node here.
    LEGIONS_MEMBER_HOOK(addModes, void(BattleHint&));
    using HintSystem::addChild;

    BattleHint();

    /// The mode's node in the present tree, or null.
    template <class Mode>
    static std::shared_ptr<Mode> mode() {
        const auto root = HintMgr::Instance() ? HintMgr::Instance()->GetHintSystem<BattleHint>() : nullptr;
        if (!root) return nullptr;
        for (const auto& child : root->childSystems()) {
            if (auto found = std::dynamic_pointer_cast<Mode>(child)) return found;
        }
        return nullptr;
    }
};

}  // namespace legions
