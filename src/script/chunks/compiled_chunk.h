#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "script/values/lua_proto.h"

namespace legions::lua {

/// A compiled main function that belongs to no interpreter, so that one compilation serves every interpreter of the
/// process. It never changes once made, and any thread may copy it into its own interpreter.
class CompiledChunk {
public:
    explicit CompiledChunk(const LuaProto& main);

    /// Makes the prototypes in the heap, in the order in which the compiler makes them, so that the objects take the
    /// same creation serials as those of a fresh compilation would.
    LuaProto* instantiate(Heap& heap) const { return instantiate(heap, main_); }

    /// Tells this chunk from every other of the process, also from one made later where this one was.
    std::uint64_t id() const { return id_; }
    /// The prototypes that `instantiate` makes.
    std::uint32_t functionCount() const { return functionCount_; }
    /// Calls `visit` with each text among the constants of its functions, nested ones included.
    void visitTexts(const std::function<void(std::u16string_view)>& visit) const { visitTexts(main_, visit); }

private:
    using Constant = std::variant<std::monostate, bool, FP::Number, std::u16string>;

    /// None where the function had no name to keep.
    using Name = std::optional<std::u16string>;

    struct Upvalue {
        Name name;
        bool inStack;
        int index;
    };

    struct Local {
        Name name;
        int startPc;
        int endPc;
    };

    struct Function {
        std::vector<Instruction> code;
        std::vector<int> lines;
        std::vector<Constant> constants;
        std::vector<Function> nested;
        std::vector<Upvalue> upvalues;
        std::vector<Local> locals;
        Name chunkName;
        int lineDefined = 0;
        int lastLineDefined = 0;
        int parameterCount = 0;
        int maxStackSize = 1;
        bool isVararg = false;
    };

    static Function imageOf(const LuaProto& proto);
    static LuaProto* instantiate(Heap& heap, const Function& image);
    static std::uint32_t functionsIn(const Function& image);
    static void visitTexts(const Function& image, const std::function<void(std::u16string_view)>& visit);

    Function main_;
    std::uint64_t id_;
    std::uint32_t functionCount_;
};

}  // namespace legions::lua
