#pragma once

#include <vector>

#include "script/values/value.h"

namespace legions::lua {

/// The positions of jumps that have no target yet.
using JumpList = std::vector<int>;

/// An expression whose code is emitted only as far as is needed before its use is known.
struct Operand {
    enum class Kind {
        Constant,      ///< `constant`
        Local,         ///< the variable in register `index`
        Upvalue,       ///< the upvalue `index`
        Field,         ///< the field `key` of the table in register `index`
        UpvalueField,  ///< the field `key` of the table in upvalue `index`
        Register,      ///< a value in register `index`
        Unplaced,      ///< the result of instruction `index`, whose target register is still open
        Call,          ///< the results of the call at `index`
        Vararg,        ///< the values of the `...` at `index`
        Test,          ///< a comparison; the jump at `index` is taken when it holds
    };

    Kind kind = Kind::Constant;
    int index = 0;
    int key = 0;  ///< a register, or a flagged constant
    TValue constant;
    /// The early exits of `or` and `and`.
    JumpList whenTrue;
    JumpList whenFalse;

    static Operand of(TValue value) { return {.constant = value}; }

    /// Changes what the last part of the expression is, keeping its early exits.
    void become(Kind newKind, int newIndex) {
        kind = newKind;
        index = newIndex;
    }

    JumpList& exitsWhen(bool truth) { return truth ? whenTrue : whenFalse; }
    bool hasJumps() const { return !whenTrue.empty() || !whenFalse.empty(); }
    bool is(Kind wanted) const { return kind == wanted && !hasJumps(); }
    bool isNumeral() const { return is(Kind::Constant) && constant.isNumber(); }
    bool isField() const { return kind == Kind::Field || kind == Kind::UpvalueField; }
    bool isVariable() const { return kind == Kind::Local || kind == Kind::Upvalue || isField(); }
    bool hasManyValues() const { return kind == Kind::Call || kind == Kind::Vararg; }
};

}  // namespace legions::lua
