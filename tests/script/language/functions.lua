local function counter()
    local count = 0
    return function() count = count + 1 end, function() return count end
end
local add, read = counter()
add() add() counter()()
gives("2", read())

-- A closure shares each of its variables, however many it has, with the other closures that have it.
local function rotating()
    local a, b, c, d, e = 1, 2, 3, 4, 5
    return function() a, b, c, d, e = b, c, d, e, a end, function() return a, b, c end, function() return d, e end
end
local turn, first, last = rotating()
turn() turn()
gives("3 4 5", first())
gives("1 2", last())

-- Every round of every loop has variables of its own, however the round ends.
local made = {}
local function keep(closure) made[#made + 1] = closure end
for i = 1, 2 do keep(function() return i end) end
for _, v in ipairs {3, 4} do keep(function() return v end) end
local n = 4
while true do
    n = n + 1
    local copy = n
    keep(function() return copy end)
    if n == 6 then break end
end
repeat
    n = n + 1
    local copy = n
    keep(function() return copy end)
until copy == 8
do
    ::again::
    local copy = n + 1
    if copy > 10 then goto done end
    n = copy
    keep(function() return copy end)
    goto again
    ::done::
end
for i = 11, 13 do
    do
        local copy = i
        keep(function() return copy end)
        if i < 13 then goto continue end
    end
    local skipped = 0
    ::continue::;
end
pcall(function() local copy = 14 keep(function() return copy end) error() end)
for i, closure in ipairs(made) do gives(tostring(i), closure()) end
gives("14", #made)

local function rest(first, second, ...) local a, b = ... return select("#", ...), first, second, a, b, ... end
gives("0 1 nil nil nil", rest(1))
gives("3 1 2 3 nil 3 nil nil", rest(1, 2, 3, nil, nil))
gives("c", select(-1, "a", "b", "c"))
local function last(...) local count = select("#", ...) return (select(count, ...)) end
gives("c 3", last("a", "b", "c"), (function() return last(1, 2, 3) end)())
gives("", select(5, "a"))
fails("bad argument 1 to 'select' (index out of range)", "select(0)")
gives("50003", select("#", rest(table.unpack({}, 1, 50000))))

-- Parameters that a call leaves out are nil, whatever the slots held after the call before it.
local function params(a, b, c) return tostring(a) .. tostring(b) .. tostring(c) end
gives("123 1nilnil nilnilnil 123 12nil", params(1, 2, 3), params(1), params(), params(1, 2, 3, 4), params(1, 2))
local spread = {}
for _, count in ipairs {3, 1, 4, 0, 2} do spread[#spread + 1] = params(table.unpack({1, 2, 3, 4}, 1, count)) end
gives("123 1nilnil 123 nilnilnil 12nil", table.concat(spread, " "))

-- A call between scripts takes as many results as it wants: the first ones given, then nils.
local function none() end
local function one() return 1 end
local function three() return 1, 2, 3 end
local adjusted = {}
for _, given in ipairs {none, one, three} do
    local a = given()
    local b, c = given()
    local d, e, f, g = given()
    local h = (given())
    adjusted[#adjusted + 1] = table.concat({tostring(a), tostring(b), tostring(c), tostring(d), tostring(e),
                                            tostring(f), tostring(g), tostring(h), select("#", given())}, " ")
end
gives("nil nil nil nil nil nil nil nil 0|1 1 nil 1 nil nil nil 1 1|1 1 2 1 2 3 nil 1 3", table.concat(adjusted, "|"))

local function countDown(left, ...) if left == 0 then return ... end return countDown(left - 1, ...) end
gives("a b", countDown(1100000, "a", "b"))

-- An open variable must follow its stack when that moves.
local shared = 0
local function depth(left) if left == 0 then shared = 1 return 0 end return 1 + depth(left - 1) end
gives("50000 1", depth(50000), shared)

local object = {inner = {value = 3}}
function object.inner:plus(extra) return self.value + #extra end
gives("5 4", object.inner:plus "ab", object.inner:plus {1})

do
    local gives = gives
    local _ENV = {x = 1}
    y = x + 1
    gives("2 nil", (function() return y, print end)())
end
gives("nil 5", y, load("return x", "c", "t", {x = 5})())

local pieces, at = {"return ", 4, "2", ""}, 0
gives("42", loadstring(function() at = at + 1 return pieces[at] end)())
gives("nil reader function must return a string", load(function() return {} end))
gives("nil attempt to load a text chunk (mode is 'b')", load("return", "c", "b"))

local dumped = string.dump(function(a, ...) return tostring(a) .. "中", select("#", ...), -0.5, a == true, a == nil end)
gives("27 76 117 97 82 0 1 4 4 4 8 0", dumped:byte(1, 12))
gives("true中 2 -0.5 true false", load(dumped)(true, 1, 2))
gives("nil attempt to load a binary chunk (mode is 't')", load(dumped, "c", "t"))
for length = 1, #dumped - 1 do gives("nil c: truncated precompiled chunk", load(dumped:sub(1, length), "c")) end
fails("unable to dump given function", "string.dump(print)")

package.preload.sample = load("module(..., function(m) m.marked = true end) value = 1")
gives("1 sample true true", require("sample").value, sample._NAME, sample.marked, package.loaded.sample == sample._M)
load("module('deep.er') value = 2")()
gives("2 deep. nil", deep.er.value, deep.er._PACKAGE, value)
gives("0 true 0 0", collectgarbage(), collectgarbage("step"), collectgarbage("count"))
