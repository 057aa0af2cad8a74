/*
 * Lists the line-up kinds and tells which of them hold on to their heroes.
 */
#include "heroes/model/line_up_kind.h"

namespace legions {

const std::vector<LineUpKind>& lineUpKinds() {
    static const std::vector<LineUpKind> kinds = enumValues<LineUpKind>();
    return kinds;
}

bool keepsItsHeroes(LineUpKind kind) {
    // No default: a new kind must say.
    switch (kind) {
        case LineUpKind::offensive:
        case LineUpKind::defensive:
        case LineUpKind::realTimePool:
        case LineUpKind::hegemony: return true;
        case LineUpKind::competition: return false;
    }
    // Only a value that is no enumerator gets here; it counts as keeping its heroes.
    return true;
}

}  // namespace legions
