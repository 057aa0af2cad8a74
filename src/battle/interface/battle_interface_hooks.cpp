/*
 * Keeps a list of retreat actions by battle type, which entries join when constructed and leave
 * when destroyed.
 */
#include "battle/interface/battle_interface_hooks.h"

#include <vector>

namespace legions {
namespace {

// A local static exists from its first use, so static entries in other files can register in any
// order.
std::vector<const BattleRetreat*>& retreats() {
    static std::vector<const BattleRetreat*> all;
    return all;
}

}  // namespace

BattleRetreat::BattleRetreat(E_g_battle_type type, Action retreat) : type_(type), retreat_(std::move(retreat)) {
    // Added at the front, so the latest entry for a type wins.
    retreats().insert(retreats().begin(), this);
}

BattleRetreat::~BattleRetreat() {
    std::erase(retreats(), this);
}

void BattleRetreat::run(E_g_battle_type type, std::function<void()> leave) {
    for (const BattleRetreat* entry : retreats()) {
        if (entry->type_ == type) return entry->retreat_(std::move(leave));
    }
    leave();
}

}  // namespace legions
