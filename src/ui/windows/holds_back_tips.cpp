#include "ui/windows/holds_back_tips.h"

namespace legions {
namespace {

/// The nodes with the component that are active in the tree now.
int shown = 0;

}  // namespace

LEGIONS_COMPONENT(HoldsBackTips);

bool HoldsBackTips::anyShown() {
    return shown > 0;
}

void HoldsBackTips::onEnable() {
    ++shown;
}

void HoldsBackTips::onDisable() {
    --shown;
}

}  // namespace legions
