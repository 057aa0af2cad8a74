#pragma once

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "script/fixed/number.h"
#include "simulation/simulation_fwd.h"

namespace legions {

class ILuaState;

/// A value handed to a script function. A battle object crosses as its id, a null one as 0.
using ScriptValue = std::variant<int, FP::Number, bool, std::string, const BattleObject*>;

/// The arguments of one call into a script. Nearly every call passes a few, which stay within the object; a long
/// list, such as the targets of a skill or a skill's initialiser, borrows a list kept on the thread. Calls nest (a
/// cast's listener casts again), so a list is kept for each depth that the thread has reached, and a running battle
/// takes no new room for its arguments.
class ScriptArguments {
public:
    ScriptArguments() = default;
    ScriptArguments(ScriptArguments&& other) noexcept = default;
    ScriptArguments& operator=(ScriptArguments&& other) noexcept = default;
    ScriptArguments(const ScriptArguments& other) = default;
    ScriptArguments& operator=(const ScriptArguments& other) = default;
    ~ScriptArguments() {
        if (spilled_.capacity() != 0) keepSpilled(std::move(spilled_));
    }
    /// Each value goes straight into its place, without a list of values in between to copy from.
    template <class... Values>
        requires(sizeof...(Values) > 0 && (!std::is_same_v<std::remove_cvref_t<Values>, ScriptArguments> && ...))
    ScriptArguments(Values&&... values) {
        (emplace_back(std::forward<Values>(values)), ...);
    }

    /// `value` is of a type that a ScriptValue holds, or turns into one.
    template <class Value>
    void emplace_back(Value&& value) {
        if (spilled_.empty() && size_ < few_.size()) {
            few_[size_++] = std::forward<Value>(value);
            return;
        }
        if (spilled_.empty()) {
            spilled_ = takeSpilled();
            spilled_.assign(few_.begin(), few_.begin() + static_cast<std::ptrdiff_t>(size_));
        }
        spilled_.emplace_back(std::forward<Value>(value));
        ++size_;
    }

    const ScriptValue* begin() const { return spilled_.empty() ? few_.data() : spilled_.data(); }
    const ScriptValue* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }

private:
    /// An empty list with room for the targets of a cast on both sides' legions.
    static std::vector<ScriptValue> takeSpilled();
    static void keepSpilled(std::vector<ScriptValue>&& list);

    std::array<ScriptValue, 6> few_;
    std::vector<ScriptValue> spilled_;
    std::size_t size_ = 0;
};

/// Owns a reference to a script function. It may be empty and may outlive its interpreter; calling it then does
/// nothing. It may be moved, replaced or destroyed while its function is running.
class ScriptFunc {
public:
    ScriptFunc() = default;
    /// Refers to the function at `index` of `thread`, which is `lua` or one of its coroutines.
    ScriptFunc(std::weak_ptr<ILuaState> lua, ILuaState& thread, int index);
    ScriptFunc(ScriptFunc&& other) noexcept = default;
    ScriptFunc& operator=(ScriptFunc&& other) noexcept;
    ~ScriptFunc() { unref(); }

    explicit operator bool() const { return !lua_.expired(); }

    /// Calls it for its effects. Any failure is written to the battle log, and the caller goes on.
    void call(const ScriptArguments& arguments = {}) const;
    void unref();

private:
    std::weak_ptr<ILuaState> lua_;
    int ref_ = 0;
};

/// Calls the function below the `arguments` values on the top. After a script error or a host failure, which is
/// logged, it gives false and has left nothing on the stack.
bool callLoggingErrors(ILuaState& lua, int arguments, int results);

}  // namespace legions
