#pragma once

#include "script/compiler/code_writer.h"

namespace legions::lua {

/// One function being compiled: its blocks, variables, upvalues, labels and gotos.
class FuncState {
public:
    FuncState(LLex& lexer, FuncState* outer, int line);

    /// Ends the outermost block and the code.
    LuaProto* finish();

    enum class BlockKind { Plain, Loop };
    void enterBlock(BlockKind kind = BlockKind::Plain);
    void leaveBlock();
    /// Makes the jumps, which leave the current block, close its variables.
    void closeBlockOn(const JumpList& jumps);

    /// The variable takes the next register of the variables and is visible from here on.
    void addLocal(LuaString* name);
    /// Fails early, before the values of that many new variables use up the registers.
    void checkRoomForLocals(std::size_t count) const;
    /// A local variable or an upvalue; none for a global.
    std::optional<Operand> findVariable(LuaString* name);

    /// A label at the end of its block lies outside the scope of the block's variables.
    void addLabel(LuaString* name, int line, bool endsBlock);
    /// A null label stands for `break`.
    void addGoto(LuaString* label, int line);

    void checkLimit(std::size_t count, int limit, std::string_view what) const;

    FuncState* const enclosing;
    LuaProto& proto;
    CodeWriter code;

private:
    struct Label {
        LuaString* name;
        int line;
        int pc;
        int localCount;
    };

    struct Goto {
        LuaString* label;
        int line;
        int jump;
        int localsAtJump;
        int localsInBlock;  ///< those still in scope in the block where the label is being sought
    };

    struct Block {
        BlockKind kind;
        int firstLocal;
        bool hasCapturedLocal = false;
        std::vector<Label> labels;
        std::vector<Goto> openGotos;
    };

    LocalVariable& localIn(int reg) { return proto.locals[activeLocals_[reg]]; }
    void markCaptured(int reg);
    void seekLabel(const Goto& jump);
    void resolveGotos(std::vector<Goto>& gotos, const Label& label);
    void link(const Goto& jump, const Label& label);
    [[noreturn]] void failUnresolved(const Goto& jump) const;

    LLex& lexer_;
    std::vector<Block> blocks_;
    std::vector<std::size_t> activeLocals_;  ///< by register: the index in the prototype's locals
};

}  // namespace legions::lua
