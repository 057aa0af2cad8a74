/*
 * Turns a field kind known only at run time into a C++ type, by handing the visitor a zero or
 * empty value of it.
 */
#pragma once

#include "protocol/catalogue/record_info.h"

namespace legions {

/// Calls `visit` with the starting value of a field of `kind`, which is not FieldKind::Record.
template <class Visitor>
auto visitPlainKind(FieldKind kind, Visitor visit) {
    // The return type is deduced once, so the visitor must return the same type for each kind.
    // `Bytes` has no case of its own and comes through the default.
    switch (kind) {
        case FieldKind::U8: return visit(std::uint8_t{});
        case FieldKind::U16: return visit(std::uint16_t{});
        case FieldKind::U32: return visit(std::uint32_t{});
        case FieldKind::U64: return visit(std::uint64_t{});
        case FieldKind::I8: return visit(std::int8_t{});
        case FieldKind::I16: return visit(std::int16_t{});
        case FieldKind::I32: return visit(std::int32_t{});
        case FieldKind::I64: return visit(std::int64_t{});
        case FieldKind::F32: return visit(float{});
        case FieldKind::Bool: return visit(bool{});
        case FieldKind::String: return visit(std::string{});
        default: return visit(Bytes{});
    }
}

}  // namespace legions
