#include "script/compiler/operations.h"
#include "script/compiler/parser.h"

namespace legions::lua {
namespace {

using Kind = Operand::Kind;
using BlockKind = FuncState::BlockKind;

/// Both kinds of `for` keep their state in three variables that no script can name.
constexpr int hiddenLoopVariables = 3;

}  // namespace

bool Parser::atBlockEnd() const {
    return token() == END || token() == ELSE || token() == ELSEIF || token() == UNTIL || token() == END_OF_SOURCE;
}

void Parser::statements() {
    const auto level = descend();
    while (!atBlockEnd()) {
        if (accept(RETURN)) return returnStatement();
        statement();
        code().freeRegister = code().localCount;
    }
}

void Parser::block() {
    function_->enterBlock();
    statements();
    function_->leaveBlock();
}

void Parser::statement() {
    const int line = lexer_.line();
    if (accept(';')) return;
    if (accept(IF)) return ifStatement(line);
    if (accept(WHILE)) return whileStatement(line);
    if (accept(REPEAT)) return repeatStatement(line);
    if (accept(FOR)) return forStatement(line);
    if (accept(FUNCTION)) return functionStatement(line);
    if (accept(LOCAL)) return accept(FUNCTION) ? localFunction() : localVariables();
    if (accept(BREAK)) return function_->addGoto(nullptr, line);
    if (accept(GOTO)) return function_->addGoto(expectName(), line);
    if (accept(DBCOLON)) return labels(line);
    if (!accept(DO)) return expressionStatement();
    block();
    expectClosing(END, DO, line);
}

/// Falls through when the condition holds, and gives the jumps taken when it does not.
JumpList Parser::condition() {
    Operand test = expression();
    code().exitWhen(false, test);
    return std::move(test.whenFalse);
}

void Parser::ifStatement(int line) {
    JumpList toEnd;
    do {
        const JumpList toNextBranch = condition();
        expect(THEN);
        block();
        if (token() == ELSE || token() == ELSEIF) toEnd.push_back(code().emitJump());
        code().patch(toNextBranch, code().here());
    } while (accept(ELSEIF));
    if (accept(ELSE)) block();
    expectClosing(END, IF, line);
    for (const int jump : toEnd) code().setTarget(jump, code().here());
}

void Parser::whileStatement(int line) {
    const int start = code().here();
    const JumpList exits = condition();
    function_->enterBlock(BlockKind::Loop);
    expect(DO);
    block();
    code().setTarget(code().emitJump(), start);
    expectClosing(END, WHILE, line);
    function_->leaveBlock();
    code().patch(exits, code().here());
}

void Parser::repeatStatement(int line) {
    const int start = code().here();
    function_->enterBlock(BlockKind::Loop);
    function_->enterBlock();
    statements();
    expectClosing(UNTIL, REPEAT, line);
    const JumpList again = condition();
    function_->closeBlockOn(again);
    code().patch(again, start);
    function_->leaveBlock();
    function_->leaveBlock();
}

void Parser::forStatement(int line) {
    function_->enterBlock(BlockKind::Loop);
    LuaString* name = expectName();
    if (accept('=')) {
        numericFor(name, line);
    } else if (token() == ',' || token() == IN) {
        genericFor(name);
    } else {
        lexer_.fail("'=' or 'in' expected");
    }
    expectClosing(END, FOR, line);
    function_->leaveBlock();
}

void Parser::numericFor(LuaString* name, int line) {
    const int base = code().freeRegister;
    expressionToNextRegister();
    expect(',');
    expressionToNextRegister();
    Operand step = accept(',') ? expression() : Operand::of(FP::Number::N1);
    code().toNextRegister(step);
    for (const auto* hidden : {u"(for index)", u"(for limit)", u"(for step)"})
        function_->addLocal(lexer_.heap().string(hidden));

    const int prepare = code().emitJump(OP_FORPREP, base);
    loopBody({name});
    code().setTarget(prepare, code().here());
    code().setTarget(code().emitJump(OP_FORLOOP, base), prepare + 1);
    code().setLastLine(line);
}

void Parser::genericFor(LuaString* firstName) {
    const int base = code().freeRegister;
    const std::vector<LuaString*> names = localNames(firstName);
    expect(IN);
    const int line = lexer_.line();
    placeValues(expressionList(), hiddenLoopVariables);
    for (const auto* hidden : {u"(for generator)", u"(for state)", u"(for control)"})
        function_->addLocal(lexer_.heap().string(hidden));
    // The generator is called on a copy of the three.
    code().needRoom(hiddenLoopVariables);

    const int entry = code().emitJump();
    loopBody(names);
    code().setTarget(entry, code().emit(OP_TFORCALL, base, 0, static_cast<int>(names.size())));
    code().setLastLine(line);
    code().setTarget(code().emitJump(OP_TFORLOOP, base + 2), entry + 1);
    code().setLastLine(line);
}

/// The loop's variables are new in every round, so closures do not share them.
void Parser::loopBody(const std::vector<LuaString*>& names) {
    expect(DO);
    function_->enterBlock();
    for (LuaString* name : names) function_->addLocal(name);
    statements();
    function_->leaveBlock();
}

void Parser::functionStatement(int line) {
    Operand target = variable(expectName());
    while (accept('.')) writeNamedField(code(), target, expectName());
    const bool isMethod = accept(':');
    if (isMethod) writeNamedField(code(), target, expectName());
    writeStore(code(), target, functionBody(isMethod, line));
    code().setLastLine(line);
}

void Parser::localFunction() {
    const int reg = code().localCount;
    function_->addLocal(expectName());
    Operand closure = functionBody(false, lexer_.line());
    code().toRegister(closure, reg);
}

std::vector<LuaString*> Parser::localNames(LuaString* first) {
    std::vector<LuaString*> names{first};
    while (accept(',')) names.push_back(expectName());
    function_->checkRoomForLocals(names.size());
    return names;
}

void Parser::localVariables() {
    const std::vector<LuaString*> names = localNames(expectName());
    placeValues(accept('=') ? expressionList() : ExpressionList{1, Operand::of(nil)}, static_cast<int>(names.size()));
    for (LuaString* name : names) function_->addLocal(name);
}

/// Takes a whole run of labels and empty statements, to see whether anything follows them in the block.
void Parser::labels(int line) {
    std::vector<std::pair<LuaString*, int>> run;
    do {
        run.emplace_back(expectName(), line);
        expect(DBCOLON);
        while (accept(';')) {
        }
        line = lexer_.line();
    } while (accept(DBCOLON));
    // The condition after `until` still sees the block's variables.
    const bool endsBlock = atBlockEnd() && token() != UNTIL;
    for (const auto& [name, nameLine] : run) function_->addLabel(name, nameLine, endsBlock);
}

void Parser::returnStatement() {
    const int first = code().localCount;
    if (atBlockEnd() || token() == ';') {
        code().emit(OP_RETURN, 0, 1);
    } else if (ExpressionList values = expressionList(); values.last.hasManyValues()) {
        code().setValueCount(values.last, LUA_MULTRET);
        if (values.count == 1 && values.last.kind == Kind::Call) {
            Instruction& tail = code().at(values.last.index);
            tail = Instruction::abc(OP_TAILCALL, tail.a(), tail.b(), 0);
        }
        code().emit(OP_RETURN, first, 0);
    } else if (values.count == 1) {
        code().emit(OP_RETURN, code().toAnyRegister(values.last), 2);
    } else {
        code().toNextRegister(values.last);
        code().emit(OP_RETURN, first, values.count + 1);
    }
    code().freeRegister = first;
    accept(';');
}

void Parser::expressionStatement() {
    Operand first = suffixedExpression();
    if (token() == '=' || token() == ',') return assignment(std::move(first));
    if (first.kind != Kind::Call) lexer_.fail("syntax error");
    code().setValueCount(first, 0);
}

void Parser::assignment(Operand first) {
    std::vector<Operand> targets;
    for (Operand target = std::move(first);; target = suffixedExpression()) {
        if (!target.isVariable()) lexer_.fail("syntax error");
        protectTargets(targets, target);
        targets.push_back(target);
        function_->checkLimit(targets.size(), maxSyntaxLevels, "syntax levels");
        if (!accept(',')) break;
    }
    expect('=');
    const int firstValue = code().freeRegister;
    ExpressionList values = expressionList();
    if (values.count == static_cast<int>(targets.size())) {
        writeStore(code(), targets.back(), std::move(values.last));
        targets.pop_back();
    } else {
        placeValues(std::move(values), static_cast<int>(targets.size()));
    }
    for (int i = static_cast<int>(targets.size()) - 1; i >= 0; --i) {
        writeStore(code(), targets[i], {Kind::Register, firstValue + i});
    }
}

/// Targets are stored from the last to the first. Where an earlier one is indexed through the variable `assigned`,
/// it is given a copy of the old value.
void Parser::protectTargets(std::vector<Operand>& targets, const Operand& assigned) {
    if (assigned.isField()) return;
    std::optional<int> copy;
    const auto oldValue = [&] {
        if (Operand variable = assigned; !copy) copy = code().toNextRegister(variable);
        return *copy;
    };
    const bool isLocal = assigned.kind == Kind::Local;
    for (Operand& target : targets) {
        if (target.kind == (isLocal ? Kind::Field : Kind::UpvalueField) && target.index == assigned.index) {
            target.become(Kind::Field, oldValue());
        }
        if (isLocal && target.isField() && target.key == assigned.index) target.key = oldValue();
    }
}

/// Leaves exactly `wanted` values in consecutive registers.
void Parser::placeValues(ExpressionList values, int wanted) {
    const int missing = wanted - values.count;
    if (values.last.hasManyValues()) {
        code().setValueCount(values.last, std::max(missing + 1, 0));
    } else {
        code().toNextRegister(values.last);
        if (missing > 0) code().emit(OP_LOADNIL, code().freeRegister, missing - 1);
    }
    code().reserve(missing);
}

}  // namespace legions::lua
