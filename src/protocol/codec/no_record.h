#pragma once

#include "protocol/codec/record.h"

namespace legions {

/// The parameter, result or body of a message that carries none: it takes no bytes.
struct NoRecord {
    void serialize(codec::IWriter&) const {}
    bool deserialize(codec::IReader&) { return true; }
    bool operator==(const NoRecord&) const = default;
    static const RecordInfo& recordInfo();
};

}  // namespace legions
