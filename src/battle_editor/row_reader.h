#pragma once

#include <string>

#include "protocol/codec/record.h"

namespace legions {

/// The bytes of one row's column, as the tool scenes keep them.
struct RowBytes {
    Bytes cache;
    int bufferLength = 0;
};

/// Reads the column of the row whose `id` is given from the tools' database; logs why when it cannot.
bool readRowBytes(const std::string& database, const std::string& table, unsigned column, const std::string& id,
                  RowBytes& into);

}  // namespace legions
