/*
 * Reads global constants by key; the three getters share one row lookup and differ in the column
 * they return.
 */
#include "tables/table_util.h"

#include <fmt/format.h>

#include <stdexcept>

#include "tables/rows/global_var.h"

namespace legions {
namespace {

// A missing row throws, naming key and enumerator, so a gap in the table never passes for a 0.
const g_global_var& rowOf(E_g_global_var type) {
    if (const g_global_var* row = g_global_var_k.find(type)) return *row;
    throw std::out_of_range(fmt::format("g_global_var has no row with the key {} ({})", idOf(type), enumName(type)));
}

}  // namespace

std::int32_t TableUtil::GetGlobalVarInt(E_g_global_var type) {
    return rowOf(type).val_int;
}

float TableUtil::GetGlobalVarFloat(E_g_global_var type) {
    return rowOf(type).val_float;
}

// The reference points into the table's row and is valid only as long as that row is.
const std::string& TableUtil::GetGlobalVarString(E_g_global_var type) {
    return rowOf(type).val_string;
}

}  // namespace legions
