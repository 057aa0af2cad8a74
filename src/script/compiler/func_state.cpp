/*
 * Tracks the scopes of a function during compilation: which register holds which local, which
 * variables come from enclosing functions, and where `break` and `goto` land. Blocks form a stack;
 * leaving one ends its locals, frees their registers and hands unresolved jumps to the block
 * around it. The constructor opens the outermost block and finish() closes it, so calls to
 * enterBlock() and leaveBlock() in between have to pair up.
 */
#include "script/compiler/func_state.h"

#include <algorithm>

namespace legions::lua {
namespace {

// Bounds the locals in scope at one time, not all those declared, since leaveBlock() shrinks
// `activeLocals_`.
constexpr int maxLocals = 200;

}  // namespace

FuncState::FuncState(LLex& lexer, FuncState* outer, int line)
    : enclosing(outer), proto(*lexer.heap().make<LuaProto>()), code(lexer, proto), lexer_(lexer) {
    proto.chunkName = lexer.chunkName();
    proto.lineDefined = line;
    enterBlock();
}

LuaProto* FuncState::finish() {
    // Emitted even after an explicit return, and before the block ends, so that the locals' ranges
    // cover it.
    code.emit(OP_RETURN, 0, 1);
    leaveBlock();
    lexer_.heap().noteGrowth(proto.footprint());
    return &proto;
}

// Callers pass the count as it would be after the addition; a count equal to the limit still
// passes.
void FuncState::checkLimit(std::size_t count, int limit, std::string_view what) const {
    if (count <= static_cast<std::size_t>(limit)) return;
    const std::string where =
        enclosing == nullptr ? "main function" : fmt::format("function at line {0}", proto.lineDefined);
    lexer_.fail(fmt::format("too many {0} (limit is {1}) in {2}", what, limit, where));
}

void FuncState::enterBlock(BlockKind kind) {
    blocks_.push_back({kind, code.localCount});
}

void FuncState::leaveBlock() {
    // Taken off the stack first, so that seekLabel() below searches the enclosing block.
    Block block = std::move(blocks_.back());
    blocks_.pop_back();
    // The outermost block ends in a return, which closes everything.
    if (block.hasCapturedLocal && !blocks_.empty()) code.closeOnJump(code.emitJump(), block.firstLocal);
    // localIn() goes through `activeLocals_`, so the ranges must be closed before that list is
    // cut.
    for (int reg = block.firstLocal; reg < code.localCount; ++reg) localIn(reg).endPc = code.here();
    activeLocals_.resize(block.firstLocal);
    code.freeRegister = code.localCount = block.firstLocal;

    // This block's locals are out of scope now, so the jumps are measured against the enclosing
    // block with only the outer ones.
    for (Goto& jump : block.openGotos) jump.localsInBlock = block.firstLocal;
    // A `break` is a goto with a null label, which this nameless label just behind the loop picks
    // up.
    if (block.kind == BlockKind::Loop) resolveGotos(block.openGotos, {nullptr, 0, code.here(), block.firstLocal});
    for (const Goto& jump : block.openGotos) blocks_.empty() ? failUnresolved(jump) : seekLabel(jump);
}

void FuncState::closeBlockOn(const JumpList& jumps) {
    if (!blocks_.back().hasCapturedLocal) return;
    for (const int jump : jumps) code.closeOnJump(jump, blocks_.back().firstLocal);
}

void FuncState::checkRoomForLocals(std::size_t count) const {
    checkLimit(activeLocals_.size() + count, maxLocals, "local variables");
}

void FuncState::addLocal(LuaString* name) {
    checkRoomForLocals(1);
    // Stores the index which the entry pushed next will have, so the two lines cannot change
    // places.
    activeLocals_.push_back(proto.locals.size());
    proto.locals.push_back({name, code.here(), 0});
    // Reserves a register only if the initial value does not hold one already: going from 2 to 3
    // locals with free register 3 reserves nothing.
    if (++code.localCount > code.freeRegister) code.reserve();
}

void FuncState::markCaptured(int reg) {
    // The innermost block that starts at or below the register owns it: with blocks starting at 0,
    // 2 and 5, register 3 belongs to the second.
    const auto owner =
        std::find_if(blocks_.rbegin(), blocks_.rend(), [reg](const Block& b) { return b.firstLocal <= reg; });
    owner->hasCapturedLocal = true;
}

// Searches from the newest local down, so that inner declarations hide outer ones. Names are
// compared as pointers, so equal spellings must share one LuaString.
std::optional<Operand> FuncState::findVariable(LuaString* name) {
    for (int reg = code.localCount - 1; reg >= 0; --reg) {
        if (localIn(reg).name == name) return Operand{Operand::Kind::Local, reg};
    }
    const auto known = std::ranges::find(proto.upvalues, name, &UpvalueDescription::name);
    // For an unknown name the index equals the list's size, which is where the new entry lands
    // below.
    const Operand upvalue{Operand::Kind::Upvalue, static_cast<int>(known - proto.upvalues.begin())};
    if (known != proto.upvalues.end()) return upvalue;

    const auto outer = enclosing != nullptr ? enclosing->findVariable(name) : std::nullopt;
    if (!outer) return std::nullopt;
    const bool inStack = outer->kind == Operand::Kind::Local;
    if (inStack) enclosing->markCaptured(outer->index);
    checkLimit(proto.upvalues.size() + 1, maxUpvalues, "upvalues");
    // If `h` inside `g` uses a local of the function around `g`, the recursion gives `g` an entry
    // taken from the stack, and `h` one that refers to the upvalue of `g`.
    proto.upvalues.push_back({name, inStack, outer->index});
    return upvalue;
}

void FuncState::addLabel(LuaString* name, int line, bool endsBlock) {
    Block& block = blocks_.back();
    if (const auto twin = std::ranges::find(block.labels, name, &Label::name); twin != block.labels.end()) {
        lexer_.fail(fmt::format("label '{0}' already defined on line {1}", name->utf8(), twin->line));
    }
    // In a block starting at 2, a goto made with 2 locals may not pass a new local to a label
    // counting 3, but may reach one at the block's end, which counts 2.
    block.labels.push_back({name, line, code.here(), endsBlock ? block.firstLocal : code.localCount});
    resolveGotos(block.openGotos, block.labels.back());
}

void FuncState::addGoto(LuaString* label, int line) {
    seekLabel({label, line, code.emitJump(), code.localCount, code.localCount});
}

// Finds labels already defined, hence backward jumps; others wait in the block until addLabel() or
// leaveBlock() deals with them.
void FuncState::seekLabel(const Goto& jump) {
    Block& block = blocks_.back();
    const auto label = std::ranges::find(block.labels, jump.label, &Label::name);
    label != block.labels.end() ? link(jump, *label) : block.openGotos.push_back(jump);
}

void FuncState::resolveGotos(std::vector<Goto>& gotos, const Label& label) {
    for (const Goto& jump : gotos) {
        if (jump.label == label.name) link(jump, label);
    }
    std::erase_if(gotos, [&](const Goto& jump) { return jump.label == label.name; });
}

void FuncState::link(const Goto& jump, const Label& label) {
    // Fewer locals at the jump than at the label means that some would come into scope unset; the
    // first of them is named in the message.
    if (jump.localsInBlock < label.localCount) {
        lexer_.fail(fmt::format("<goto {0}> at line {1} jumps into the scope of local '{2}'", label.name->utf8(),
                                jump.line, localIn(jump.localsInBlock).name->utf8()));
    }
    // Whether the variables left behind are captured may not be known yet, so they are closed in any case.
    if (jump.localsAtJump > label.localCount) code.closeOnJump(jump.jump, label.localCount);
    code.setTarget(jump.jump, label.pc);
}

void FuncState::failUnresolved(const Goto& jump) const {
    if (jump.label == nullptr) lexer_.fail(fmt::format("<{0}> at line {1} not inside a loop", "break", jump.line));
    lexer_.fail(fmt::format("no visible label '{0}' for <goto> at line {1}", jump.label->utf8(), jump.line));
}

}  // namespace legions::lua
