#include "script/host/lua_api.h"

#include <array>
#include <exception>

#include "base/math/rounding.h"
#include "script/text/text_units.h"

namespace legions {

void ILuaAPI::Error() {
    raiseTop();
    std::terminate();
}

void ILuaAPI::Replace(int index) {
    Copy(-1, index);
    Pop(1);
}

std::string_view ILuaAPI::PushString(std::string_view text) {
    thread_local std::u16string units;
    lua::unitsOf(text, units);
    PushUnits(units);
    return text;
}

std::string_view ILuaAPI::TypeName(LuaType type) {
    static constexpr std::array<std::string_view, 11> names = {"no value", "nil",    "boolean", "userdata",
                                                               "number",   "string", "table",   "function",
                                                               "userdata", "thread", "UInt64"};
    return names.at(static_cast<int>(type) + 1);
}

bool ILuaAPI::IsString(int index) {
    const LuaType type = Type(index);
    return type == LuaType::LUA_TSTRING || type == LuaType::LUA_TNUMBER;
}

std::optional<std::int32_t> ILuaAPI::ToIntegerX(int index) {
    const auto number = ToNumberX(index);
    if (!number) return std::nullopt;
    return number->toInt();
}

std::optional<std::uint32_t> ILuaAPI::ToUnsignedX(int index) {
    const auto number = ToNumberX(index);
    if (!number) return std::nullopt;
    return toInteger<std::uint32_t>(number->toFloat());
}

std::optional<std::string> ILuaAPI::ToString(int index) {
    const auto units = ToUnits(index);
    if (!units) return std::nullopt;
    return lua::utf8Of(*units);
}

void ILuaAPI::GetGlobal(std::string_view name) {
    PushGlobalTable();
    GetField(-1, name);
    Remove(-2);
}

void ILuaAPI::SetGlobal(std::string_view name) {
    PushGlobalTable();
    Insert(-2);
    SetField(-2, name);
    Pop(1);
}

}  // namespace legions
