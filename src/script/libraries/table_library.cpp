/*
 * Works on the list in argument 1, which has to stay at stack index 1 throughout. Items are read
 * and written raw, without metamethods, while the length comes from L_Len. The helpers keep the
 * stack balanced: pushing an item adds one value, storing one takes the value on top, and moving
 * does both. Several functions depend on this to keep a value waiting below their moves.
 */
#include <algorithm>
#include <utility>

#include "script/libraries/libraries.h"
#include "script/text/conversions.h"

namespace legions::lua {
namespace {

/// Wider than a script's positions, so that one past the largest does not overflow.
using Position = std::int64_t;

void pushItem(ILuaState& lua, Position position) {
    lua.RawGetI(1, static_cast<int>(position));
}
void storeItem(ILuaState& lua, Position position) {
    lua.RawSetI(1, static_cast<int>(position));
}

void moveItem(ILuaState& lua, Position from, Position to) {
    pushItem(lua, from);
    storeItem(lua, to);
}

int listLength(ILuaState& lua) {
    lua.L_CheckType(1, LUA_TTABLE);
    return lua.L_Len(1);
}

/// The range given by two optional arguments, by default the whole list.
std::pair<Position, Position> rangeArguments(ILuaState& lua, int first) {
    lua.L_CheckType(1, LUA_TTABLE);
    // The length is asked for just when the end is missing, so an explicit end also works on a
    // table with gaps.
    return {lua.L_OptInt(first, 1), lua.IsNoneOrNil(first + 1) ? lua.L_Len(1) : lua.L_CheckInteger(first + 1)};
}

int concat(ILuaState& lua) {
    const std::u16string_view separator = lua.L_Opt(&ILuaAuxLib::L_CheckUnits, 2, u"");
    const auto [first, last] = rangeArguments(lua, 3);
    std::u16string text;
    for (Position position = first; position <= last; ++position) {
        pushItem(lua, position);
        const auto item = lua.ToUnits(-1);
        if (!item) lua.L_Error("invalid value ({0}) at index {1} in table for 'concat'", lua.L_TypeName(-1), position);
        // The item is appended before the pop, as the view refers to the value on the stack.
        text += *item;
        if (position < last) text += separator;
        checkStringLength(text.size());
        lua.Pop(1);
    }
    lua.PushUnits(text);
    return 1;
}

int insert(ILuaState& lua) {
    const Position end = Position{listLength(lua)} + 1;
    if (lua.GetTop() != 2 && lua.GetTop() != 3) lua.L_Error("wrong number of arguments to 'insert'");
    const Position position = lua.GetTop() == 3 ? lua.L_CheckInteger(2) : end;
    // Runs from the top down, so that an item is moved before its place is overwritten. Inserting
    // at 2 into three items moves 3 to 4, then 2 to 3. A position past the end moves nothing.
    for (Position to = end; to > position; --to) moveItem(lua, to - 1, to);
    // The value is the last argument, which is on top again after the moves; hence the strict
    // check of the argument count.
    storeItem(lua, position);
    return 0;
}

int remove(ILuaState& lua) {
    const int last = listLength(lua);
    const int position = lua.L_OptInt(2, last);
    // An empty list has the default position 0 and so gives no result.
    if (position < 1 || position > last) return 0;
    pushItem(lua, position);
    // Runs upwards, the reverse of insertion, above the removed item, which stays on the stack as
    // the result. Removing 1 of three items moves 2 to 1 and 3 to 2, and then clears 3.
    for (int to = position; to < last; ++to) moveItem(lua, to + 1, to);
    lua.PushNil();
    storeItem(lua, last);
    return 1;
}

int maxn(ILuaState& lua) {
    lua.L_CheckType(1, LUA_TTABLE);
    FP::Number largest;
    // Next replaces the key on top with the following pair, so the pop takes the value alone. At
    // the end Next removes the key and pushes nothing.
    for (lua.PushNil(); lua.Next(1); lua.Pop(1)) {
        if (lua.Type(-2) == LUA_TNUMBER) largest = std::max(largest, lua.ToNumber(-2));
    }
    lua.PushNumber(largest);
    return 1;
}

int pack(ILuaState& lua) {
    const int count = lua.GetTop();
    lua.CreateTable(count, 1);
    lua.Insert(1);
    // With the table moved below the arguments, the last one is on top, so storing goes from the
    // last position to the first.
    for (int position = count; position >= 1; --position) storeItem(lua, position);
    lua.PushInteger(count);
    lua.SetField(1, "n");
    return 1;
}

int unpack(ILuaState& lua) {
    const auto [first, last] = rangeArguments(lua, 2);
    // The difference is taken in 64 bits and clamped before it is narrowed. A reversed range such
    // as 5 to 3 gives 0; a huge one gives LUAI_MAXSTACK, which does not fit beside the arguments
    // already there.
    const auto count = static_cast<int>(std::clamp<Position>(last - first + 1, 0, LUAI_MAXSTACK));
    if (!lua.CheckStack(count)) lua.L_Error("too many results to unpack");
    for (Position position = first; position <= last; ++position) pushItem(lua, position);
    return count;
}

/// Sorts argument 1 by argument 2. The order in which equal items end is part of a battle's course, so the steps,
/// which docs/script_interpreter.md states, must not change.
class QuickSort {
public:
    explicit QuickSort(ILuaState& lua) : lua_(lua) {}

    void sort(Position low, Position high) {
        while (low < high) {
            const Position middle = low + (high - low) / 2;
            orderSamples(low, middle, high);
            // Two or three items are already in order after the samples.
            if (high - low <= 2) return;
            const Position pivot = partition(low, middle, high);
            // Recursing into the smaller part keeps the depth logarithmic.
            if (pivot - low < high - pivot) {
                // The exchange passes the old bound to the call and sets the new one for the loop.
                // With the range 1 to 10 and the pivot at 3, the call sorts 1 to 2 and the loop
                // goes on with 4 to 10.
                sort(std::exchange(low, pivot + 1), pivot - 1);
            } else {
                sort(pivot + 1, std::exchange(high, pivot - 1));
            }
        }
    }

private:
    bool less(Position a, Position b) {
        const bool hasFunction = !lua_.IsNil(2);
        if (hasFunction) lua_.PushValue(2);
        pushItem(lua_, a);
        pushItem(lua_, b);
        if (hasFunction) lua_.Call(2, 1);
        const bool result = hasFunction ? lua_.ToBoolean(-1) : lua_.Compare(-2, -1, LuaEq::LUA_OPLT);
        // Drops the result or the compared items and leaves the two arguments, so no caller may
        // keep a value on the stack across a comparison.
        lua_.SetTop(2);
        return result;
    }

    void swap(Position a, Position b) {
        pushItem(lua_, a);
        moveItem(lua_, b, a);
        storeItem(lua_, b);
    }

    // Puts the median of the three in the middle: 3, 1, 2 becomes 2, 1, 3 and then 1, 2, 3.
    void orderSamples(Position low, Position middle, Position high) {
        if (less(high, low)) swap(low, high);
        if (middle == low) return;
        if (less(middle, low)) {
            swap(middle, low);
        } else if (less(high, middle)) {
            swap(middle, high);
        }
    }

    /// Splits the range around its middle item and gives that item's final place.
    Position partition(Position low, Position middle, Position high) {
        // The middle item waits next to the high sample, which is already known not to be less.
        // For 2, 1, 3, 5, 4 this gives 2, 1, 5, 3, 4; the scans stop at places 3 and 2, and the
        // last swap restores 3 to place 3.
        const Position pivot = high - 1;
        swap(middle, pivot);
        Position up = low;
        Position down = pivot;
        for (;;) {
            // The samples at both ends stop the scans, unless the order contradicts itself.
            while (less(++up, pivot)) requireOrder(up < high);
            while (less(pivot, --down)) requireOrder(down > low);
            if (down < up) break;
            swap(up, down);
        }
        // The item at this place is not less than the pivot, so it may move to the upper part.
        swap(pivot, up);
        return up;
    }

    // An order that calls equal items less, as "<=" does, can carry a scan to the end of the
    // range; raising there keeps it from reading beyond.
    void requireOrder(bool consistent) {
        if (!consistent) lua_.L_Error("invalid order function for sorting");
    }

    ILuaState& lua_;
};

int sort(ILuaState& lua) {
    const int length = listLength(lua);
    if (!lua.IsNoneOrNil(2)) lua.L_CheckType(2, LUA_TFUNCTION);
    // Fills a missing function with nil, which the comparison tests for at index 2.
    lua.SetTop(2);
    QuickSort(lua).sort(1, length);
    return 0;
}

constexpr NamedFunction functions[] = {{"concat", concat}, {"insert", insert}, {"maxn", maxn}, {"pack", pack},
                                       {"unpack", unpack}, {"remove", remove}, {"sort", sort}};

}  // namespace

int openTable(ILuaState& lua) {
    lua.L_NewLib(functions);
    return 1;
}

}  // namespace legions::lua
