#pragma once

#include "core/text/string_util.h"
#include "core/util/sort_util.h"

namespace legions {

/// What lists ask of equipment and of treasures; `otherwise` is the answer to anything else.
template <class Piece, class Row>
CommonInfo commonInfoOf(const Piece& piece, const Row& row, CommonInfoType type, CommonInfo otherwise) {
    switch (type) {
        case CommonInfoType::rarity: return row.rarity;
        case CommonInfoType::id: return row.id;
        case CommonInfoType::guid: return piece.guid();
        case CommonInfoType::heroGuid: return piece.heroGuid();
        case CommonInfoType::name: return StringUtil::ToLocal(row.name);
        case CommonInfoType::nameKey: return row.name;
        default: return otherwise;
    }
}

}  // namespace legions
