#include "script/chunks/binary_chunk.h"
#include "script/chunks/compiled_chunk.h"
#include "script/compiler/parser.h"
#include "script/host/state_impl.h"
#include "script/vm/calls.h"
#include "script/vm/coroutines.h"
#include "script/vm/debug_info.h"
#include "script/vm/errors.h"
#include "script/vm/machine_code.h"
#include "script/vm/operators.h"

namespace legions::lua {
namespace {

LuaProto* loadMainFunction(Runtime& runtime, ILoadInfo& source, std::string_view chunkName, std::string_view mode) {
    const bool isBinary = source.peek() == LUA_SIGNATURE.front();
    const std::string_view kind = isBinary ? "binary" : "text";
    if (mode.find(kind.front()) == mode.npos) {
        throwError(runtime, LUA_ERRSYNTAX, fmt::format("attempt to load a {0} chunk (mode is '{1}')", kind, mode));
    }
    LuaProto* main = isBinary ? readChunk(runtime, source, chunkName)
                              : Parser(runtime, source, runtime.heap.string(chunkName)).parseChunk();
    prepareMachineCode(*main);
    return main;
}

LuaClosure* closeOverGlobals(Runtime& runtime, LuaProto* proto) {
    auto* closure = runtime.heap.make<LuaClosure>(proto, proto->upvalues.size());
    for (LuaUpvalue*& upvalue : closure->upvalues) upvalue = runtime.heap.make<LuaUpvalue>();
    if (!closure->upvalues.empty()) {
        closure->upvalues.front()->closed = runtime.registry.as<LuaTable>()->get(TValue::integer(LUA_RIDX_GLOBALS));
    }
    return closure;
}

/// Made once a state. Objects made after take the serials that they would take after a fresh instantiation.
LuaProto* prototypesOf(Runtime& runtime, const CompiledChunk& chunk) {
    if (const auto found = runtime.loadedChunks.find(chunk.id()); found != runtime.loadedChunks.end()) {
        runtime.heap.passSerials(chunk.functionCount());
        return found->second;
    }
    LuaProto* main = chunk.instantiate(runtime.heap);
    prepareMachineCode(*main);
    runtime.loadedChunks.emplace(chunk.id(), main);
    return main;
}

std::string upvalueName(const LuaClosure& closure, int n) {
    return closure.proto != nullptr ? closure.proto->upvalues[n - 1].name->utf8() : "";
}

}  // namespace

LuaState::LuaState(std::unique_ptr<Runtime> owned) : LuaThread(*owned), ownedRuntime_(std::move(owned)) {
    runtime.mainThread = this;
    // The host calls in and scripts call back out, nesting deeply (a battle's listeners cast again): the main
    // thread has room for that from the start, and does not grow its records in the middle of the work.
    constexpr std::size_t deepNesting = 64;
    frames.reserve(deepNesting);
    PushThread();
    RawSetI(LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
    NewTable();
    RawSetI(LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
}

ILuaState& LuaState::NewThread() {
    auto* thread = runtime.heap.make<LuaState>(runtime);
    give(thread);
    return *thread;
}

/// The nesting counter is shared by all threads, so the resumer need not be known.
ThreadStatus LuaState::Resume(ILuaState* /*from*/, int arguments) {
    requireValues(arguments);
    return resume(*this, arguments);
}

int LuaState::YieldK(int results, int context, HostFunction continuation) {
    requireValues(results);
    yield(*this, results, context, continuation);
}

ThreadStatus LuaState::GetContext(int& context) const {
    const CallInfo& call = frames.back();
    if (!call.has(CIST_YIELDED)) return LUA_OK;
    context = call.context;
    return call.outcome;
}

void LuaState::XMove(ILuaState& to, int count) {
    auto& target = static_cast<LuaState&>(to);
    if (&target == this) return;
    require(&target.runtime == &runtime, "moving among independent states");
    require(count >= 0 && count <= GetTop() && count <= target.frame().top - target.top, "not enough elements to move");
    top -= count;
    for (int i = 0; i < count; ++i) target.give(stack[top + i]);
}

ThreadStatus LuaState::Load(ILoadInfo& source, std::string_view chunkName, std::string_view mode) {
    TValue function;
    const ThreadStatus outcome = catchScriptError(
        runtime, [&] { function = closeOverGlobals(runtime, loadMainFunction(runtime, source, chunkName, mode)); });
    give(outcome == LUA_OK ? function : runtime.errorValue);
    collectIfDue();
    return outcome;
}

std::shared_ptr<const CompiledChunk> LuaState::CompiledOnTop() {
    const LuaClosure* closure = valueAt(-1).as<LuaClosure>();
    if (closure == nullptr || closure->proto == nullptr) return nullptr;
    auto chunk = std::make_shared<const CompiledChunk>(*closure->proto);
    // Loaded again, the chunk shares these prototypes, as it shares those that the state instantiated.
    runtime.loadedChunks.emplace(chunk->id(), closure->proto);
    return chunk;
}

void LuaState::LoadCompiled(const CompiledChunk& chunk) {
    give(closeOverGlobals(runtime, prototypesOf(runtime, chunk)));
    collectIfDue();
}

ThreadStatus LuaState::Dump(const LuaWriter& writer) {
    const LuaClosure* closure = valueAt(-1).as<LuaClosure>();
    if (closure == nullptr || closure->proto == nullptr) return LUA_ERRRUN;
    writeChunk(*closure->proto, writer);
    return LUA_OK;
}

int LuaState::prepareCall(int arguments, int results) {
    requireValues(arguments);
    requireValues(arguments + 1);
    require(status == LUA_OK, "cannot do calls on non-normal thread");
    const int function = top - arguments - 1;
    require(results >= LUA_MULTRET && results <= frame().top - function,
            "results from function overflow current stack size");
    return function;
}

void LuaState::CallK(int arguments, int results, int context, HostFunction continuation) {
    callFromHost(*this, prepareCall(arguments, results), results, context, continuation);
}

ThreadStatus LuaState::PCallK(int arguments, int results, int handler, int context, HostFunction continuation) {
    const int function = prepareCall(arguments, results);
    return protectedCall(*this, function, results, handler == 0 ? noHandler : slotOf(handler), context, continuation);
}

void LuaState::raiseTop() {
    raiseError(*this, take());
}

bool LuaState::GetStack(int level, LuaDebug& record) {
    if (level < 0 || level >= CallDepth()) return false;
    record = describeCall(*this, CallDepth() - level);
    return true;
}

void LuaState::PushCallee(int level) {
    require(level >= 0 && level < CallDepth(), "invalid index");
    give(frames[CallDepth() - level].closure);
}

LuaClosure* LuaState::closureWithUpvalue(int function, int n) {
    LuaClosure* closure = valueAt(function).as<LuaClosure>();
    return closure != nullptr && n >= 1 && n <= std::ssize(closure->upvalues) ? closure : nullptr;
}

std::optional<std::string> LuaState::GetUpvalue(int function, int n) {
    const LuaClosure* closure = closureWithUpvalue(function, n);
    if (closure == nullptr) return std::nullopt;
    give(*closure->upvalues[n - 1]->value);
    return upvalueName(*closure, n);
}

std::optional<std::string> LuaState::SetUpvalue(int function, int n) {
    const LuaClosure* closure = closureWithUpvalue(function, n);
    if (closure == nullptr) return std::nullopt;
    *closure->upvalues[n - 1]->value = take();
    return upvalueName(*closure, n);
}

}  // namespace legions::lua

namespace legions {

std::unique_ptr<ILuaState> LuaAPI::NewState() {
    return std::make_unique<lua::LuaState>(std::make_unique<lua::Runtime>());
}

}  // namespace legions
