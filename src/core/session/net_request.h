#pragma once

// The step between typed records and the bytes that the session carries.

#include <functional>
#include <typeinfo>

#include "protocol/codec/streams.h"
#include "protocol/requests.h"

namespace legions {

/// The record of an incoming message, where it lies in the receive buffer.
struct RecordBytes {
    std::span<const uint8_t> bytes;
    /// Its offset in the message.
    size_t startId = 0;
};

void logDecodingFailure(RecordBytes record, const std::type_info& objType);

template <codec::Record T>
Bytes serializeRecord(const T& record) {
    return codec::encode(record);
}

/// A record that is cut short is logged, and comes back filled as far as it went.
template <codec::Record T>
T deserializeRecord(RecordBytes source) {
    T record;
    if (!codec::decode(source.bytes, record)) logDecodingFailure(source, typeid(T));
    return record;
}

using ResponseHandler = std::function<void(cs_error, RecordBytes result)>;

template <class Result, class Callback>
ResponseHandler responseHandler(Callback callback) {
    return [callback = std::move(callback)](cs_error error, [[maybe_unused]] RecordBytes bytes) mutable {
        if constexpr (!std::is_same_v<Result, NoRecord> && std::is_invocable_v<Callback&, cs_error, Result&>) {
            Result result = error == cs_error::ok ? deserializeRecord<Result>(bytes) : Result{};
            callback(error, result);
        } else {
            static_assert(std::is_invocable_v<Callback&, cs_error>, "the callback does not take this request's result");
            callback(error);
        }
    };
}

}  // namespace legions
