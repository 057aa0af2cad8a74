#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace legions {

/// The characters of a chunk.
class ILoadInfo {
public:
    /// What a source gives at its end.
    static constexpr char16_t EOZ = 65535;

    virtual ~ILoadInfo() = default;
    virtual char16_t read() = 0;
    virtual char16_t peek() const = 0;
};

class StringLoadInfo : public ILoadInfo {
public:
    explicit StringLoadInfo(std::u16string units) : units_(std::move(units)) {}

    char16_t read() final { return position_ < units_.size() ? units_[position_++] : EOZ; }
    char16_t peek() const final { return position_ < units_.size() ? units_[position_] : EOZ; }

private:
    std::u16string units_;
    std::size_t position_ = 0;
};

/// Each byte is one character.
class BytesLoadInfo final : public StringLoadInfo {
public:
    explicit BytesLoadInfo(std::span<const std::uint8_t> bytes) : StringLoadInfo({bytes.begin(), bytes.end()}) {}
};

/// The decoded text of a script file.
using FileLoadInfo = StringLoadInfo;

}  // namespace legions
