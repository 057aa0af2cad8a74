#pragma once

#include "script/values/instruction.h"
#include "script/values/objects.h"

namespace legions::lua {

inline constexpr int maxRegisters = 250;
inline constexpr int maxUpvalues = 255;
/// Bounds the recursion of the compiler and of the chunk loader.
inline constexpr int maxSyntaxLevels = 200;

struct UpvalueDescription {
    LuaString* name;
    bool inStack;  ///< `index` is a register of the enclosing function, not one of its upvalues
    int index;
};

struct LocalVariable {
    LuaString* name;
    int startPc;  ///< the first instruction that sees it
    int endPc;    ///< the first that no longer does
};

/// A compiled function.
struct LuaProto final : GcObject {
    void trace(Heap& heap) override;
    std::size_t footprint() const override;

    /// The local variable that lives in the register at that instruction, or null.
    const LuaString* localName(int reg, int pc) const;

    std::vector<Instruction> code;
    /// `code` as the instruction loop runs it, some steps specialised; debug info and errors read `code`.
    std::vector<Instruction> machineCode;
    std::vector<int> lines;  ///< one for each instruction
    std::vector<TValue> constants;
    std::vector<LuaProto*> nested;
    std::vector<UpvalueDescription> upvalues;
    std::vector<LocalVariable> locals;
    LuaString* chunkName = nullptr;
    int lineDefined = 0;  ///< 0 for a main chunk
    int lastLineDefined = 0;
    int parameterCount = 0;
    int maxStackSize = 1;
    bool isVararg = false;
};

}  // namespace legions::lua
