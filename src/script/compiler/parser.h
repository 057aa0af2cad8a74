#pragma once

#include "script/compiler/func_state.h"
#include "script/vm/scoped_value.h"

namespace legions::lua {

/// Compiles a text chunk in one pass of recursive descent. A syntax error is thrown as a ScriptError.
class Parser {
public:
    Parser(Runtime& runtime, ILoadInfo& source, LuaString* chunkName);

    /// The main function, whose one upvalue is `_ENV`. Nothing keeps it from the collector yet.
    LuaProto* parseChunk();

private:
    struct ExpressionList {
        int count;
        Operand last;  ///< those before it are in consecutive registers
    };

    struct Constructor {
        int table;
        int items = 0;
        int storedItems = 0;
        int fields = 0;
        std::optional<Operand> lastItem;  ///< kept open, as the last of all gives all its values
    };

    // parser.cpp: tokens and functions
    CodeWriter& code() { return function_->code; }
    int token() const { return lexer_.token().kind; }
    bool accept(int kind);
    void expect(int kind);
    void expectClosing(int closer, int opener, int openingLine);
    LuaString* expectName();
    [[nodiscard]] ScopedValue<int> descend();
    Operand functionBody(bool isMethod, int line);
    void parameters();

    // expressions.cpp
    /// Takes the binary operators that bind more tightly than `priority`.
    Operand expression(int priority = 0);
    void expressionToNextRegister();
    ExpressionList expressionList();
    Operand unaryExpression();
    Operand simpleExpression();
    Operand literal(TValue value);
    Operand varargs();
    Operand primaryExpression();
    Operand suffixedExpression();
    Operand variable(LuaString* name);
    Operand bracketedKey();
    void call(Operand& callee, int line);
    std::optional<Operand> arguments(int line);
    Operand tableConstructor();
    void constructorField(Constructor& constructor);
    void storeItems(Constructor& constructor, bool openEnded);
    void finishItems(Constructor& constructor);

    // statements.cpp
    bool atBlockEnd() const;
    void statements();
    void block();
    void statement();
    JumpList condition();
    void ifStatement(int line);
    void whileStatement(int line);
    void repeatStatement(int line);
    void forStatement(int line);
    void numericFor(LuaString* name, int line);
    void genericFor(LuaString* firstName);
    void loopBody(const std::vector<LuaString*>& names);
    void functionStatement(int line);
    void localFunction();
    void localVariables();
    std::vector<LuaString*> localNames(LuaString* first);
    void labels(int line);
    void returnStatement();
    void expressionStatement();
    void assignment(Operand first);
    void protectTargets(std::vector<Operand>& targets, const Operand& assigned);
    void placeValues(ExpressionList values, int wanted);

    LLex lexer_;
    LuaString* environmentName_;
    FuncState* function_ = nullptr;
    int level_ = 0;
};

}  // namespace legions::lua
