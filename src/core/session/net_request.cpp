/*
 * Writes the error for a record that failed to decode, giving its offset, length and expected
 * type.
 */
#include "core/session/net_request.h"

#include "base/failure.h"
#include "base/log.h"

namespace legions {

void logDecodingFailure(RecordBytes record, const std::type_info& objType) {
    logError("FATAL ERROR: deserialize faild!!! Info: startId({0}), length({1}), objType({2}).", record.startId,
             record.bytes.size(), readableName(objType));
}

}  // namespace legions
