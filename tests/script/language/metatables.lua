local meta = {}
local function boxed(value) return setmetatable({value = value}, meta) end
local function unboxed(operand) return type(operand) == "table" and operand.value or operand end
for _, event in ipairs {"add", "sub", "mul", "div", "mod", "concat"} do
    meta["__" .. event] = function(a, b) return event .. unboxed(a) .. unboxed(b) end
end
function meta.__unm(a) return -a.value end
function meta.__len() return "long" end
function meta.__eq(a, b) return a.value == b.value and 1 end
function meta.__lt(a, b) return unboxed(a) < unboxed(b) end
function meta.__call(self, ...) return self.value, ... end
function meta.__tostring(self) return "<" .. self.value .. ">" end

local one, two = boxed(1), boxed(2)
gives("add12 sub31 mul1x div12 mod21 -1 long 0", one + two, 3 - one, one * "x", one / 2, two % one, -one, #one, rawlen(one))
gives("abconcat1cd <1>", "a" .. "b" .. one .. "c" .. "d", one)
gives("true false false false", one == boxed(1), one == two, one == 1, one == setmetatable({value = 1}, {__eq = print}))
gives("true false true false true", one < two, one > two, one <= one, two <= one, 0 < one)
gives("add11 sub1511 sub1512 sub10.5 true false true", one + 1, one - 511, one - 512, one - 0.5, one < 2, one < 0.5,
      one <= 1)
function meta.__le() return nil end
gives("false", one <= one)
gives("1 a b", (function() return one("a", "b") end)())

local store = {}
local proxy = setmetatable({own = 1}, {__index = setmetatable({}, {__index = function(_, key) return key .. "?" end}),
                                        __newindex = store})
proxy.own, proxy.other = 2, 3
gives("2 other? 3 nil", proxy.own, proxy.other, store.other, rawget(proxy, "other"))

-- A metamethod that was missed once is found after it is added, and missed after it is removed.
local late = {}
local object = setmetatable({}, late)
for _ = 1, 2 do
    gives("nil table:", object.x, tostring(object):sub(1, 6))
    late.__index, late.__tostring = {x = 1}, function() return "late" end
    gives("1 late", object.x, tostring(object))
    late.__index, late.__tostring = nil, nil
end

-- A method is found in the object, its class, a class that the class inherits from, or a handler; and its class can
-- change between two calls at the same place.
local Base = {}
Base.__index = Base
function Base:name() return "base " .. self.id end
local Class = setmetatable({}, Base)
Class.__index = Class
function Class:kind() return "class " .. self.id end
local instance = setmetatable({id = 1, own = function(self) return "own " .. self.id end}, Class)
local computed = setmetatable({id = 2}, {__index = function(_, key) return function() return "computed " .. key end end})
gives("own 1 class 1 base 1 computed kind ABC", instance:own(), instance:kind(), instance:name(), computed:kind(),
      ("abc"):upper())
local seen = {}
for _, class in ipairs {Class, {__index = {kind = function() return "other" end}}, Class} do
    seen[#seen + 1] = setmetatable(instance, class):kind()
end
gives("class 1|other|class 1", table.concat(seen, "|"))
fails("attempt to call method 'missing' (a nil value)", "local o = setmetatable({}, {__index = {}}) return o:missing()")

fails("loop in gettable", "local t = {x = 1} for _ = 1, 100 do t = setmetatable({}, {__index = t}) end return t.x")
gives("1", load("local t = {x = 1} for _ = 1, 99 do t = setmetatable({}, {__index = t}) end return t.x")())
fails("loop in settable", "local t = {} setmetatable(t, {__newindex = t}).x = 1")
gives("locked true", getmetatable(setmetatable({}, {__metatable = "locked"})), getmetatable("").__index == string)
fails("cannot change a protected metatable", "setmetatable(setmetatable({}, {__metatable = 1}), nil)")
fails("bad argument 2 to 'setmetatable' (nil or table expected)", "setmetatable({})")
fails("bad argument 1 to 'setmetatable' (table expected, got no value)", "setmetatable()")
fails("bad argument 1 to 'getmetatable' (value expected)", "getmetatable()")
-- A metatable found unprotected is protected by a later store, and unprotected again by clearing it.
local lockable = {}
local locked = setmetatable({}, lockable)
gives("true nil", getmetatable(locked) == lockable, getmetatable({}))
lockable.__metatable = false
gives("false", getmetatable(locked))
gives("false cannot change a protected metatable", pcall(setmetatable, locked, nil))
lockable.__metatable = nil
gives("true true", setmetatable(locked, nil) == locked, getmetatable(locked) == nil)

local custom = setmetatable({}, {__pairs = function() return 1, 2, 3, 4 end, __ipairs = function() return 5 end})
gives("1 2 3", pairs(custom))
gives("5 nil nil", ipairs(custom))

local weak = setmetatable({{}}, {__mode = "v"})
setmetatable({}, {__gc = function() weak = nil end})
for _ = 1, 50000 do local _ = {} end
gives("table", type(weak[1]))
