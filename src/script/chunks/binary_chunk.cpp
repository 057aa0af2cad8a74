/*
 * Turns a compiled function and all that is nested in it into bytes, and such bytes back into
 * prototypes on a runtime's heap. Writer and reader mirror each other step by step, header first
 * and then the functions depth-first, so a change to one side needs the same change in the other.
 * The reader throws at the first byte that does not fit and passes each function through the
 * verifier before giving it out.
 */
#include "script/chunks/binary_chunk.h"

#include "script/chunks/verifier.h"
#include "script/vm/errors.h"

namespace legions::lua {
namespace {

/// After the signature: version, format, little-endian, the sizes of an integer, a size, an instruction and a number,
/// and "numbers are not integral".
constexpr std::uint8_t formatDescription[] = {0x52, 0, 1, 4, 4, 4, 8, 0};

class ChunkWriter {
public:
    // Moves the buffer out, so it is callable only on a temporary or moved writer.
    std::vector<std::uint8_t> write(const LuaProto& main) && {
        bytes_.assign(LUA_SIGNATURE.begin(), LUA_SIGNATURE.end());
        for (const std::uint8_t byte : formatDescription) number(byte, 1);
        string(*main.chunkName);
        function(main);
        return std::move(bytes_);
    }

private:
    // Low byte first on every machine: 0x1234 with size 2 becomes 0x34, 0x12. A negative int keeps
    // its low 32 bits, from which `integer` restores it.
    void number(std::uint64_t value, int size = 4) {
        for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    }

    template <class Items, class WriteItem>
    void list(const Items& items, WriteItem writeItem) {
        number(items.size());
        for (const auto& item : items) writeItem(item);
    }

    // A count of UTF-16 units, then two bytes for each, so three units take 4 + 6 = 10 bytes.
    void string(const LuaString& text) {
        list(text.units(), [this](char16_t unit) { number(unit, 2); });
    }

    // The type byte tells the reader what follows; nil has nothing after it.
    void constant(const TValue& value) {
        number(static_cast<int>(value.Tt), 1);
        if (value.Tt == LUA_TBOOLEAN) number(value.isTrue(), 1);
        if (value.Tt == LUA_TNUMBER) number(value.NValue.raw(), 8);
        if (value.Tt == LUA_TSTRING) string(*value.as<LuaString>());
    }

    // The order of these fields is the format. The chunk name is not among them, since the one
    // written before the main function serves the nested ones too.
    void function(const LuaProto& proto) {
        number(proto.lineDefined);
        number(proto.lastLineDefined);
        number(proto.parameterCount, 1);
        number(proto.isVararg, 1);
        number(proto.maxStackSize, 1);
        list(proto.code, [this](Instruction instruction) { number(instruction.bits); });
        list(proto.lines, [this](int line) { number(line); });
        list(proto.constants, [this](const TValue& value) { constant(value); });
        list(proto.upvalues, [this](const UpvalueDescription& upvalue) {
            string(*upvalue.name);
            number(upvalue.inStack, 1);
            number(upvalue.index, 1);
        });
        list(proto.locals, [this](const LocalVariable& local) {
            string(*local.name);
            number(local.startPc);
            number(local.endPc);
        });
        list(proto.nested, [this](const LuaProto* nested) { function(*nested); });
    }

    std::vector<std::uint8_t> bytes_;
};

class ChunkReader {
public:
    ChunkReader(Runtime& runtime, ILoadInfo& source, std::string_view name)
        : runtime_(runtime), source_(source), name_(name) {}

    LuaProto* read() {
        for (const char letter : LUA_SIGNATURE) require(byte() == letter, "not a");
        for (const std::uint8_t expected : formatDescription) require(byte() == expected, "incompatible");
        compiledAs_ = string();
        return function(1);
    }

private:
    [[noreturn]] void refuse(std::string_view why) {
        throwError(runtime_, LUA_ERRSYNTAX, fmt::format("{0}: {1} precompiled chunk", name_, why));
    }

    void require(bool condition, std::string_view why = "corrupted") {
        if (!condition) refuse(why);
    }

    // The source deals in 16-bit units, and one above 0xFF cannot belong to a chunk. The end mark
    // is tested first, so that a short chunk is reported as truncated.
    int byte() {
        const char16_t unit = source_.read();
        require(unit != ILoadInfo::EOZ, "truncated");
        require(unit <= 0xFF);
        return unit;
    }

    // Reads as many bytes as the type has, so the type must match the size that the writer used.
    template <class Unsigned>
    Unsigned number() {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) value |= static_cast<std::uint64_t>(byte()) << 8 * i;
        return static_cast<Unsigned>(value);
    }

    int integer() { return static_cast<int>(number<std::uint32_t>()); }

    /// Grows item by item, so that a false count cannot take more memory than the chunk has bytes for.
    template <class Items, class ReadItem>
    void list(Items& items, ReadItem readItem) {
        for (auto count = number<std::uint32_t>(); count > 0; --count) items.push_back(readItem());
    }

    LuaString* string() {
        std::u16string units;
        list(units, [this] { return number<char16_t>(); });
        return runtime_.heap.string(units);
    }

    TValue constant() {
        switch (const int type = byte(); static_cast<LuaType>(type)) {
            case LUA_TNIL: return nil;
            case LUA_TBOOLEAN: return TValue::boolean(byte() != 0);
            case LUA_TNUMBER: return FP::Number::fromRaw(static_cast<std::int64_t>(number<std::uint64_t>()));
            case LUA_TSTRING: return string();
            default: refuse(fmt::format("LoadConstants unknown type: {}", type));
        }
    }

    LuaProto* function(int level) {
        // Nested functions are read by recursion, and this limit bounds its depth. The main
        // function is level 1.
        require(level <= maxSyntaxLevels);
        LuaProto& proto = *runtime_.heap.make<LuaProto>();
        proto.chunkName = compiledAs_;
        proto.lineDefined = integer();
        proto.lastLineDefined = integer();
        proto.parameterCount = byte();
        proto.isVararg = byte() != 0;
        proto.maxStackSize = byte();
        list(proto.code, [this] { return Instruction{number<std::uint32_t>()}; });
        list(proto.lines, [this] { return integer(); });
        list(proto.constants, [this] { return constant(); });
        // Braces evaluate their parts from left to right, which keeps the reads in the order of
        // the bytes. Arguments in parentheses would not promise that.
        list(proto.upvalues, [this] { return UpvalueDescription{string(), byte() != 0, byte()}; });
        list(proto.locals, [this] { return LocalVariable{string(), integer(), integer()}; });
        list(proto.nested, [this, level] { return function(level + 1); });
        runtime_.heap.noteGrowth(proto.footprint());
        // Comes after the nested functions are read, because the check compares their captures
        // with this function's registers and upvalues. Each nested one has passed its own check by
        // then.
        require(isSafeToRun(proto));
        return &proto;
    }

    Runtime& runtime_;
    ILoadInfo& source_;
    std::string_view name_;
    // The name stored in the chunk, read before any function because each prototype receives it.
    // `name_` serves the error messages alone.
    LuaString* compiledAs_ = nullptr;
};

}  // namespace

void writeChunk(const LuaProto& main, const LuaWriter& writer) {
    writer(ChunkWriter().write(main));
}

// Reading stops after the main function, and whatever follows it stays in the source.
LuaProto* readChunk(Runtime& runtime, ILoadInfo& source, std::string_view chunkName) {
    return ChunkReader(runtime, source, chunkName).read();
}

}  // namespace legions::lua
