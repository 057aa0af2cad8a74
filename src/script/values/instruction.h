#pragma once

#include <cstdint>

namespace legions::lua {

/// R is a register, K a constant, RK either, U an upvalue.
enum OpCode : std::uint8_t {
    OP_MOVE,      ///< R[A] = R[B]
    OP_LOADK,     ///< R[A] = K[Bx]
    OP_LOADKX,    ///< R[A] = K[the following extra argument]
    OP_LOADBOOL,  ///< R[A] = B; skips the next instruction if C
    OP_LOADNIL,   ///< R[A] .. R[A + B] = nil
    OP_GETUPVAL,  ///< R[A] = U[B]
    OP_GETTABUP,  ///< R[A] = U[B][RK[C]]
    OP_GETTABLE,  ///< R[A] = R[B][RK[C]]
    OP_SETTABUP,  ///< U[A][RK[B]] = RK[C]
    OP_SETUPVAL,  ///< U[B] = R[A]
    OP_SETTABLE,  ///< R[A][RK[B]] = RK[C]
    OP_NEWTABLE,  ///< R[A] = a table with room for B items and C fields
    OP_SELF,      ///< R[A + 1] = R[B]; R[A] = R[B][RK[C]]
    OP_ADD,       ///< R[A] = RK[B] + RK[C], and likewise the next four
    OP_SUB,
    OP_MUL,
    OP_DIV,
    OP_MOD,
    OP_UNM,  ///< R[A] = -R[B], and likewise the next two
    OP_NOT,
    OP_LEN,
    OP_CONCAT,  ///< R[A] = R[B] .. ... .. R[C]
    OP_JMP,     ///< jumps by sBx; if A, closes the upvalues from R[A - 1] on
    OP_EQ,      ///< takes the following jump if (RK[B] == RK[C]) is A, and likewise the next two
    OP_LT,
    OP_LE,
    OP_TEST,      ///< takes the following jump if the truth of R[A] is C
    OP_TESTSET,   ///< if the truth of R[B] is C: R[A] = R[B], and takes the following jump
    OP_CALL,      ///< calls R[A] with B - 1 arguments for C - 1 results; a B or C of 0 means "up to the top"
    OP_TAILCALL,  ///< as OP_CALL, in the caller's place
    OP_RETURN,    ///< returns B - 1 values from R[A] on
    OP_FORLOOP,   ///< R[A] += R[A + 2]; while within R[A + 1]: R[A + 3] = R[A], and jumps by sBx
    OP_FORPREP,   ///< R[A] -= R[A + 2]; jumps by sBx
    OP_TFORCALL,  ///< C values from R[A + 3] on = R[A](R[A + 1], R[A + 2])
    OP_TFORLOOP,  ///< unless R[A + 1] is nil: R[A] = R[A + 1], and jumps by sBx
    OP_SETLIST,   ///< stores B values after R[A] as its C-th batch of items; a C of 0 is in the extra argument
    OP_CLOSURE,   ///< R[A] = a closure of nested prototype Bx
    OP_VARARG,    ///< B - 1 values from R[A] on = ...
    OP_EXTRAARG,  ///< Ax, for the instruction before it
};

inline constexpr int opCodeCount = OP_EXTRAARG + 1;
/// The largest that the opcode's bits can hold.
inline constexpr int maxOpCode = 63;
inline constexpr int LFIELDS_PER_FLUSH = 50;

/// From the lowest bit: the opcode (6 bits), A (8), C (9), B (9). Bx spans C and B; Ax spans all three.
struct Instruction {
    static constexpr int constantFlag = 256;  ///< in B or C: the rest is the index of a constant
    static constexpr int maxB = 511;
    static constexpr int maxBx = 262143;
    static constexpr int maxJump = 131071;

    std::uint32_t bits = 0;

    static constexpr Instruction abc(OpCode op, int a, int b, int c) { return abx(op, a, b << 9 | c); }
    static constexpr Instruction abx(OpCode op, int a, int bx) { return ax(op, bx << 8 | a); }
    static constexpr Instruction ax(OpCode op, int ax) { return {static_cast<std::uint32_t>(ax) << 6 | op}; }

    constexpr OpCode op() const { return static_cast<OpCode>(field(0, 6)); }
    constexpr int a() const { return field(6, 8); }
    constexpr int c() const { return field(14, 9); }
    constexpr int b() const { return field(23, 9); }
    constexpr int bx() const { return field(14, 18); }
    constexpr int sbx() const { return bx() - maxJump; }
    constexpr int ax() const { return field(6, 26); }

    constexpr void setA(int value) { *this = abx(op(), value, bx()); }
    constexpr void setB(int value) { *this = abc(op(), a(), value, c()); }
    constexpr void setC(int value) { *this = abc(op(), a(), b(), value); }
    constexpr void setSbx(int value) { *this = abx(op(), a(), value + maxJump); }

private:
    constexpr int field(int first, int width) const { return static_cast<int>(bits >> first & ((1u << width) - 1)); }
};

enum OpArgMask : std::uint8_t {
    OpArgN,  ///< not used
    OpArgU,  ///< used in the opcode's own way
    OpArgR,  ///< a register or a jump offset
    OpArgK,  ///< a constant or a register
};

enum OpFormat : std::uint8_t { iABC, iABx, iAsBx, iAx };

struct OpCodeInfo {
    bool isTest;  ///< a jump follows
    bool setsA;
    OpArgMask b;
    OpArgMask c;
    OpFormat format;

    static OpCodeInfo of(OpCode op);
};

}  // namespace legions::lua
