#include "script/compiler/parser.h"

namespace legions::lua {

Parser::Parser(Runtime& runtime, ILoadInfo& source, LuaString* chunkName)
    : lexer_(runtime, source, chunkName), environmentName_(runtime.heap.string(u"_ENV")) {}

LuaProto* Parser::parseChunk() {
    FuncState main(lexer_, nullptr, 0);
    const ScopedValue current(function_, &main);
    main.proto.isVararg = true;
    main.proto.upvalues.push_back({environmentName_, true, 0});
    lexer_.next();
    statements();
    expect(END_OF_SOURCE);
    return main.finish();
}

bool Parser::accept(int kind) {
    if (token() != kind) return false;
    lexer_.next();
    return true;
}

void Parser::expect(int kind) {
    if (!accept(kind)) lexer_.fail(fmt::format("{0} expected", describeToken(kind)));
}

void Parser::expectClosing(int closer, int opener, int openingLine) {
    if (token() == closer || openingLine == lexer_.line()) return expect(closer);
    lexer_.fail(fmt::format("{0} expected (to close {1} at line {2})", describeToken(closer), describeToken(opener),
                            openingLine));
}

LuaString* Parser::expectName() {
    LuaString* name = lexer_.token().value.as<LuaString>();
    expect(NAME);
    return name;
}

ScopedValue<int> Parser::descend() {
    function_->checkLimit(level_ + 1, maxSyntaxLevels, "syntax levels");
    return {level_, level_ + 1};
}

Operand Parser::functionBody(bool isMethod, int line) {
    FuncState inner(lexer_, function_, line);
    function_ = &inner;
    if (isMethod) inner.addLocal(lexer_.heap().string(u"self"));
    parameters();
    statements();
    inner.proto.lastLineDefined = lexer_.line();
    expectClosing(END, FUNCTION, line);
    function_ = inner.enclosing;

    auto& nested = function_->proto.nested;
    nested.push_back(inner.finish());
    function_->checkLimit(nested.size(), Instruction::maxBx, "functions");
    return {Operand::Kind::Unplaced, code().emit(Instruction::abx(OP_CLOSURE, 0, static_cast<int>(nested.size()) - 1))};
}

void Parser::parameters() {
    LuaProto& proto = function_->proto;
    expect('(');
    for (bool more = token() != ')'; more; more = !proto.isVararg && accept(',')) {
        if (token() == NAME) {
            function_->addLocal(expectName());
        } else if (accept(DOTS)) {
            proto.isVararg = true;
        } else {
            lexer_.fail("<name> or '...' expected");
        }
    }
    proto.parameterCount = code().localCount;
    expect(')');
}

}  // namespace legions::lua
