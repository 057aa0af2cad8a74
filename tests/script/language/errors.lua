for _, case in ipairs {
    {"attempt to index global 'x' (a nil value)", "return x.y"},
    {"attempt to index global 'x' (a nil value)", "local _ENV = {} x.y = 1"},
    {"attempt to index local 'a' (a number value)", "local b, a = 1, 2 a:m()"},
    {"attempt to index field 'y' (a nil value)", "local a = {} a.y.z = 1"},
    {"attempt to index field '?' (a nil value)", "local a, k = {}, 'k' return a[k].z"},
    {"attempt to index upvalue '?' (a nil value)", "local a return (function() return a.b end)()"},
    {"attempt to call method 'm' (a nil value)", "local a = {} a:m()"},
    {"attempt to call constant 'text' (a string value)", "('text')()"},
    {"attempt to call a nil value", "(x or y)()"},
    {"attempt to call a table value", "for _ in {} do end"},
    {"attempt to perform arithmetic on local 'a' (a table value)", "local a = {} return '1' + a"},
    {"attempt to perform arithmetic on local 'a' (a table value)", "local a = {} return a - 1"},
    {"attempt to perform arithmetic on field 'b' (a nil value)", "local a = {} return a.b + 1"},
    {"attempt to perform arithmetic on local 'a' (a table value)", "local a, b = {}, 1 return a + b"},
    {"attempt to perform arithmetic on local 'b' (a nil value)", "local a, b = 1 return a - b"},
    {"attempt to concatenate local 'a' (a boolean value)", "local a = true return 'x' .. a .. 'y'"},
    {"attempt to get length of global 'x' (a nil value)", "return #x"},
    {"attempt to compare number with string", "return 1 < '2'"},
    {"attempt to compare two table values", "return {} >= {}"},
    {"attempt to compare table with number", "local a = {} return a <= 1"},
    {"attempt to compare nil with string", "return x < 'y'"},
    {"attempt to compare table with number", "local a, b = {}, 1 return a < b"},
    {"attempt to compare two table values", "local a, b = {}, {} return a <= b"},
    {"table index is nil", "local t = {} t[nil] = 1"},
    {"assertion failed!", "assert(false)"}, {"{why}", "assert(nil, '{why}')"},
    {"bad argument 1 to 'ipairs' (table expected, got no value)", "ipairs()"},
    {"bad argument 1 to 'sub' (number expected, got table)", "('x'):sub({})"},
    {"calling 'sub' on bad self", "local t = {sub = string.sub} t:sub(1)"},
    {"bad argument 2 to 'xpcall' (value expected)", "xpcall(print)"},
    {"stack overflow", "local function f() return 1 + f() end f()"},
    {"host call stack overflow", "local t = setmetatable({}, {__index = function(t, k) return t[k] end}) return t.x"},
} do
    fails(case[1], case[2])
end
gives("false bad argument 1 (value expected)", pcall(type))
gives("false not enough memory", pcall(function() local s = "ab" while true do s = s .. s end end))

local thrown = {}
gives("true", select(2, pcall(error, thrown)) == thrown)
gives("false nil", pcall(error))
gives("false plain", pcall(load("error('plain', 0)")))
gives("false c:2: caller", pcall(load("local function f() error('caller', 2) end\nf()", "c")))
gives("true 3 nil", xpcall(function(a, b) return a + b, nil end, error, 1, 2))
gives("false error in error handling", xpcall(error, error))
gives("false handled false inner", xpcall(error, function() return table.concat({"handled", "false", select(2, pcall(error, "inner"))}, " ") end))

local function overflow() return 1 + overflow() end
gives("false error in error handling", xpcall(overflow, overflow))
local report = select(2, xpcall(overflow, debug.traceback))
gives("true 23", report:find("\n\t...\n", 1, true) ~= nil, select(2, report:gsub("\n", "")))
local function nest() return pcall(nest) end
gives("host call stack overflow", select(-1, nest()))

local traced = coroutine.create(load([[
    local function inner() coroutine.yield() end
    local function middle() return inner() end
    function outer() middle() end
    outer()]], "c"))
coroutine.resume(traced)
gives("note\nstack traceback:\n\t[host]: in function 'yield'\n\tc:1: in function <c:1>\n\t(...tail calls...)" ..
      "\n\tc:3: in function 'outer'\n\tc:4: in main chunk", debug.traceback(traced, "note"))
gives("true", debug.traceback(thrown) == thrown)
