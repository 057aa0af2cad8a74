/*
 * Copies a tree of compiled functions out of one interpreter's heap into plain values, and builds
 * prototypes from those values in another heap. The constructor takes the copy, with texts as
 * strings of its own, so nothing in it points back to the first heap. Afterwards the image is only
 * read. Each operation walks the tree by recursion, a function before those nested in it.
 */
#include "script/chunks/compiled_chunk.h"

#include <atomic>

#include "base/failure.h"
#include "script/values/heap.h"

namespace legions::lua {
namespace {

// A null string becomes no name, while an empty one stays a name; `stringOf` keeps the two apart
// on the way back.
std::optional<std::u16string> nameOf(const LuaString* string) {
    if (!string) return std::nullopt;
    return std::u16string(string->units());
}

LuaString* stringOf(Heap& heap, const std::optional<std::u16string>& name) {
    return name ? heap.string(std::u16string_view(*name)) : nullptr;
}

// Atomic because chunks may be made on several threads at once. The first id given is 1.
std::atomic<std::uint64_t> lastChunkId = 0;

}  // namespace

// Members are initialised in the order of their declaration, so `main_` must stay declared before
// `functionCount_`, which is counted from it.
CompiledChunk::CompiledChunk(const LuaProto& main)
    : main_(imageOf(main)), id_(++lastChunkId), functionCount_(functionsIn(main_)) {}

// Counts the function itself too: a main function with two nested ones, one of which holds
// another, gives 4.
std::uint32_t CompiledChunk::functionsIn(const Function& image) {
    std::uint32_t count = 1;
    for (const Function& nested : image.nested) count += functionsIn(nested);
    return count;
}

// Names of variables and chunks are not visited, and a text that several functions use is visited
// once for each.
void CompiledChunk::visitTexts(const Function& image, const std::function<void(std::u16string_view)>& visit) {
    for (const Constant& constant : image.constants) {
        if (const auto* text = std::get_if<std::u16string>(&constant)) visit(*text);
    }
    for (const Function& nested : image.nested) visitTexts(nested, visit);
}

CompiledChunk::Function CompiledChunk::imageOf(const LuaProto& proto) {
    Function image{.code = proto.code,
                   .lines = proto.lines,
                   .chunkName = nameOf(proto.chunkName),
                   .lineDefined = proto.lineDefined,
                   .lastLineDefined = proto.lastLineDefined,
                   .parameterCount = proto.parameterCount,
                   .maxStackSize = proto.maxStackSize,
                   .isVararg = proto.isVararg};
    for (const TValue& constant : proto.constants) {
        switch (constant.Tt) {
            // An empty `emplace_back` makes the variant's first alternative, `std::monostate`,
            // which stands for nil.
            case LUA_TNIL: image.constants.emplace_back(); break;
            case LUA_TBOOLEAN: image.constants.emplace_back(constant.isTrue()); break;
            case LUA_TNUMBER: image.constants.emplace_back(constant.NValue); break;
            case LUA_TSTRING: image.constants.emplace_back(std::u16string(constant.as<LuaString>()->units())); break;
            default: fail("a compiled function holds a constant of type {}", static_cast<int>(constant.Tt));
        }
    }
    for (const LuaProto* nested : proto.nested) image.nested.push_back(imageOf(*nested));
    for (const UpvalueDescription& upvalue : proto.upvalues)
        image.upvalues.push_back({nameOf(upvalue.name), upvalue.inStack, upvalue.index});
    for (const LocalVariable& local : proto.locals)
        image.locals.push_back({nameOf(local.name), local.startPc, local.endPc});
    return image;
}

// The heap calls come in a fixed order: the prototype, its chunk name, its constant texts, the
// names of upvalues and then of locals, and last the nested functions. Moving one of them would
// change the creation serials.
LuaProto* CompiledChunk::instantiate(Heap& heap, const Function& image) {
    LuaProto& proto = *heap.make<LuaProto>();
    proto.code = image.code;
    proto.lines = image.lines;
    proto.chunkName = stringOf(heap, image.chunkName);
    proto.lineDefined = image.lineDefined;
    proto.lastLineDefined = image.lastLineDefined;
    proto.parameterCount = image.parameterCount;
    proto.maxStackSize = image.maxStackSize;
    proto.isVararg = image.isVararg;
    proto.constants.reserve(image.constants.size());
    for (const Constant& constant : image.constants) {
        proto.constants.push_back(std::visit(
            [&](const auto& value) -> TValue {
                using Value = std::decay_t<decltype(value)>;
                // Each alternative has a type of its own, so the branch is chosen at compile time
                // and the declared return type brings them together.
                if constexpr (std::is_same_v<Value, std::monostate>)
                    return nil;
                else if constexpr (std::is_same_v<Value, bool>)
                    return TValue::boolean(value);
                else if constexpr (std::is_same_v<Value, FP::Number>)
                    return value;
                else
                    return heap.string(std::u16string_view(value));
            },
            constant));
    }
    proto.upvalues.reserve(image.upvalues.size());
    for (const Upvalue& upvalue : image.upvalues)
        proto.upvalues.push_back({stringOf(heap, upvalue.name), upvalue.inStack, upvalue.index});
    proto.locals.reserve(image.locals.size());
    for (const Local& local : image.locals)
        proto.locals.push_back({stringOf(heap, local.name), local.startPc, local.endPc});
    // Nested functions come after their parent's own, as the compiler makes them when it reaches their text.
    proto.nested.reserve(image.nested.size());
    for (const Function& nested : image.nested) proto.nested.push_back(instantiate(heap, nested));
    // Reported once the lists are filled, since they were still empty when the heap made the
    // object.
    heap.noteGrowth(proto.footprint());
    return &proto;
}

}  // namespace legions::lua
