/*
 * Turns Lua expressions into instructions while reading them, with no syntax tree in between. The
 * precedence loop descends through unary, simple and suffixed expressions to names and
 * parentheses, and each level hands back an Operand whose code may still be half emitted, so that
 * the caller decides where the value goes. Registers serve as a stack: callees, arguments and
 * constructor items are placed in source order, because calls and list stores address them as
 * consecutive registers.
 */
#include <algorithm>
#include <utility>

#include "script/compiler/operations.h"
#include "script/compiler/parser.h"

namespace legions::lua {
namespace {

using Kind = Operand::Kind;

// Above the priorities in the table below, so `-a * b` negates `a` alone: 7 does not exceed 8.
constexpr int unaryPriority = 8;
constexpr int maxConstructorItems = 2147483645;

// An operator is taken when its left priority exceeds the caller's limit; its right priority is
// the limit for the operand that follows.
struct BinaryOperator {
    int token;
    BinOpr op;
    int leftPriority;
    int rightPriority;
};

// Equal priorities group to the left: in `a - b - c` the inner call has limit 6 and leaves the
// second minus alone. `..` groups to the right, since 5 exceeds its own limit of 4.
constexpr BinaryOperator binaryOperators[] = {
    {'+', BinOpr::Add, 6, 6},     {'-', BinOpr::Sub, 6, 6},     {'*', BinOpr::Mul, 7, 7},
    {'/', BinOpr::Div, 7, 7},     {'%', BinOpr::Mod, 7, 7},     {CONCAT, BinOpr::Concat, 5, 4},
    {EQ, BinOpr::Equal, 3, 3},    {'<', BinOpr::Less, 3, 3},    {LE, BinOpr::LessOrEqual, 3, 3},
    {NE, BinOpr::NotEqual, 3, 3}, {'>', BinOpr::Greater, 3, 3}, {GE, BinOpr::GreaterOrEqual, 3, 3},
    {AND, BinOpr::And, 2, 2},     {OR, BinOpr::Or, 1, 1}};

}  // namespace

Operand Parser::expression(int priority) {
    const auto level = descend();
    Operand left = unaryExpression();
    for (;;) {
        const auto* binary = std::ranges::find(binaryOperators, token(), &BinaryOperator::token);
        if (binary == std::end(binaryOperators) || binary->leftPriority <= priority) return left;
        const int line = lexer_.line();
        lexer_.next();
        // Comes before the right operand is read, because the left value, or the early exit of
        // `and` and `or`, belongs ahead of the right side's code.
        beginBinary(code(), binary->op, left);
        Operand right = expression(binary->rightPriority);
        finishBinary(code(), binary->op, left, right, line);
    }
}

void Parser::expressionToNextRegister() {
    Operand value = expression();
    code().toNextRegister(value);
}

Parser::ExpressionList Parser::expressionList() {
    ExpressionList list{1, expression()};
    for (; accept(','); ++list.count) {
        // A value followed by a comma goes to the next register. The last one stays open, as the
        // caller may want all results of a call or `...`.
        code().toNextRegister(list.last);
        list.last = expression();
    }
    return list;
}

Operand Parser::unaryExpression() {
    if (token() != NOT && token() != '-' && token() != '#') return simpleExpression();
    const OpCode op = token() == NOT ? OP_NOT : token() == '-' ? OP_UNM : OP_LEN;
    const int line = lexer_.line();
    lexer_.next();
    Operand operand = expression(unaryPriority);
    writeUnary(code(), op, operand, line);
    return operand;
}

Operand Parser::simpleExpression() {
    switch (token()) {
        case NUMBER:
        case STRING: return literal(lexer_.token().value);
        case NIL: return literal(nil);
        case TRUE_WORD: return literal(TValue::boolean(true));
        case FALSE_WORD: return literal(TValue::boolean(false));
        case DOTS: return varargs();
        case '{': return tableConstructor();
        case FUNCTION: lexer_.next(); return functionBody(false, lexer_.line());
        default: return suffixedExpression();
    }
}

// Takes the value by copy, since next() overwrites the token it came from.
Operand Parser::literal(TValue value) {
    lexer_.next();
    return Operand::of(value);
}

Operand Parser::varargs() {
    if (!function_->proto.isVararg) lexer_.fail("cannot use '...' outside a vararg function");
    lexer_.next();
    // The 2 asks for one value (the count plus one); setValueCount() can widen it later.
    return {Kind::Vararg, code().emit(OP_VARARG, 0, 2)};
}

Operand Parser::primaryExpression() {
    if (token() == NAME) return variable(expectName());
    const int line = lexer_.line();
    if (!accept('(')) lexer_.fail("unexpected symbol");
    Operand inner = expression();
    expectClosing(')', '(', line);
    // `(f())` gives exactly one value in Lua, so the operand is settled here, before a caller
    // could ask for all results.
    code().load(inner);
    return inner;
}

Operand Parser::variable(LuaString* name) {
    if (auto found = function_->findVariable(name)) return *found;
    // A global is a field of the environment variable, which is looked up like other names, so a
    // local of that name takes its place. value() throws if it is not found.
    Operand global = function_->findVariable(environmentName_).value();
    writeNamedField(code(), global, name);
    return global;
}

Operand Parser::suffixedExpression() {
    const int line = lexer_.line();
    Operand operand = primaryExpression();
    for (;;) {
        if (accept('.')) {
            writeNamedField(code(), operand, expectName());
        } else if (token() == '[') {
            beginIndexing(code(), operand);
            finishIndexing(code(), operand, bracketedKey());
        } else if (accept(':')) {
            // Leaves the function and the object in adjacent registers, so that call() counts the
            // object as first argument.
            writeMethodLookUp(code(), operand, expectName());
            call(operand, line);
        } else if (token() == '(' || token() == '{' || token() == STRING) {
            code().toNextRegister(operand);
            call(operand, line);
        } else {
            return operand;
        }
    }
}

Operand Parser::bracketedKey() {
    expect('[');
    Operand key = expression();
    expect(']');
    return key;
}

void Parser::call(Operand& callee, int line) {
    const int function = callee.index;
    std::optional<Operand> last = arguments(line);
    const bool openEnded = last && last->hasManyValues();
    if (openEnded) {
        code().setValueCount(*last, LUA_MULTRET);
    } else if (last) {
        code().toNextRegister(*last);
    }
    // With the callee in register 3 and two arguments in 4 and 5, the free register is 6 and the
    // operand is 3: the arguments plus one. Zero means that the arguments reach up to the last
    // value produced.
    callee.become(Kind::Call, code().emit(OP_CALL, function, openEnded ? 0 : code().freeRegister - function, 2));
    code().setLastLine(line);
    code().freeRegister = function + 1;
}

/// Gives the last argument, if there is any.
std::optional<Operand> Parser::arguments(int line) {
    if (token() == '{' || token() == STRING) return simpleExpression();
    if (!accept('(')) lexer_.fail("function arguments expected");
    if (accept(')')) return std::nullopt;
    Operand last = expressionList().last;
    expectClosing(')', '(', line);
    return last;
}

Operand Parser::tableConstructor() {
    const int line = lexer_.line();
    Constructor constructor{code().reserve()};
    // The sizes are known only after the closing brace, so zeros stand here until then.
    const int creation = code().emit(OP_NEWTABLE, constructor.table, 0);
    expect('{');
    // Asking for '}' again after a separator admits both `{}` and `{1,}`.
    for (bool more = true; more && token() != '}'; more = accept(',') || accept(';')) constructorField(constructor);
    expectClosing('}', '{', line);
    finishItems(constructor);
    code().at(creation).setB(std::min(constructor.items, Instruction::maxB));
    code().at(creation).setC(std::min(constructor.fields, Instruction::maxB));
    return {Kind::Register, constructor.table};
}

void Parser::constructorField(Constructor& constructor) {
    function_->checkLimit(std::max(constructor.items, constructor.fields) + 1, maxConstructorItems,
                          "items in a constructor");
    // An item is held back until the next field starts, since only the last may expand: in `{f(),
    // g()}` the call of `f` is cut to one value here, while `g()` is left to finishItems().
    if (auto item = std::exchange(constructor.lastItem, std::nullopt)) {
        code().toNextRegister(*item);
        if (constructor.items - constructor.storedItems == LFIELDS_PER_FLUSH) storeItems(constructor, false);
    }
    // `{x}` is an item and `{x = 1}` a field, which shows only in the token after the name.
    const bool named = token() == NAME && lexer_.lookAhead().kind == '=';
    if (!named && token() != '[') {
        constructor.lastItem = expression();
        ++constructor.items;
        return;
    }
    Operand field{Kind::Register, constructor.table};
    finishIndexing(code(), field, named ? Operand::of(expectName()) : bracketedKey());
    expect('=');
    writeStore(code(), field, expression());
    // writeStore() has released the value, which was placed after the key, so the key's register
    // can go now.
    code().release(field.key);
    ++constructor.fields;
}

void Parser::storeItems(Constructor& constructor, bool openEnded) {
    const int count = openEnded ? 0 : constructor.items - constructor.storedItems;
    // Batches count from 1. With 50 items per flush, 120 items go out as batches 1, 2 and 3, the
    // last holding 20.
    const int batch = constructor.storedItems / LFIELDS_PER_FLUSH + 1;
    const bool fits = batch <= Instruction::maxB;
    code().emit(OP_SETLIST, constructor.table, count, fits ? batch : 0);
    // A batch number too large for the operand is given as 0 there and carried by this
    // instruction, which has to follow directly.
    if (!fits) code().emit(Instruction::ax(OP_EXTRAARG, batch));
    constructor.storedItems = constructor.items;
    code().freeRegister = constructor.table + 1;
}

void Parser::finishItems(Constructor& constructor) {
    if (constructor.lastItem && constructor.lastItem->hasManyValues()) {
        code().setValueCount(*constructor.lastItem, LUA_MULTRET);
        // How many values the open item yields is unknown until run time, so it is left out of the
        // size given to OP_NEWTABLE.
        --constructor.items;
        return storeItems(constructor, true);
    }
    if (constructor.lastItem) code().toNextRegister(*constructor.lastItem);
    // Without pending items nothing may be emitted, as a count of 0 would mean an open-ended list.
    if (constructor.items > constructor.storedItems) storeItems(constructor, false);
}

}  // namespace legions::lua
