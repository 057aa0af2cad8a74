local t = {"a", [0.5] = "half", [-1] = "minus", [0] = "zero", [true] = "yes", ["1"] = "text", [4294967297] = "far"}
gives("a half minus zero yes text far 1", t[1.0], t[0.5], t[-1], t[0], t[true], t["1"], t[4294967297], #t)
gives("false invalid key to 'next'", pcall(next, t, "absent"))

-- Random stores and removals under keys of every kind, against a plain list.
local keys, model, subject, seed = {}, {}, {}, 7
for i = 1, 300 do keys[i] = ({i, i, i, -i, i + 0.5, "k" .. i, {}, i * 64 + 1000})[i < 100 and 1 or i % 8 + 1] end
for round = 1, 30000 do
    seed = (seed * 75 + 74) % 65537
    local at = seed % 300 + 1
    local value = seed % 7 < (round % 6000 < 3000 and 6 or 1) and round
    model[at], subject[keys[at]] = value, value or nil
    if round % 100 == 0 then
        local count = 0
        for i = 1, 300 do
            assert(subject[keys[i]] == (model[i] or nil))
            if model[i] then count = count + 1 end
        end
        for _ in pairs(subject) do count = count - 1 end
        assert(count == 0 and subject[#subject + 1] == nil and (#subject == 0 or subject[#subject]))
    end
end
for key in pairs(subject) do subject[key] = nil end
gives("nil", next(subject))

-- Recorded battles depend on these orders.
local function walk(table_)
    local order = {}
    for key in pairs(table_) do order[#order + 1] = tostring(key) end
    return table.concat(order, " ")
end
gives("1 2 atk 100 -2 0.5 dfn fury speed hp", walk {10, 20, hp = 1, atk = 1, dfn = 1, fury = 1, speed = 1, [100] = 1, [-2] = 1, [0.5] = 1})
-- Keys stored one by one, with gaps: how many go to the array part as the table grows decides the order.
local gapped = {}
for _, key in ipairs {1, 2, 4, 5, 6, 7, 8, 16, 17, 33, 3, 9, 10, 11, 12, 64, 13} do gapped[key] = true end
gives("1 2 3 4 5 6 7 8 9 10 11 12 13 16 64 33 17", walk(gapped))
local tied = {}
for i = 1, 12 do tied[i] = i end
table.sort(tied, function(a, b) return a % 3 < b % 3 end)
gives("12 9 3 6 1 4 7 10 2 8 11 5", table.unpack(tied))

for size = 0, 40 do
    local list, sum = {}, 0
    for i = 1, size do
        seed = (seed * 75 + 74) % 65537
        list[i], sum = seed % 10, sum + seed % 10
    end
    table.sort(list)
    for i = 1, size do assert(i == 1 or list[i - 1] <= list[i]) sum = sum - list[i] end
    assert(sum == 0)
end
fails("invalid order function for sorting", "table.sort({1, 2, 3, 4, 5}, function() return true end)")

local list = {"b"}
table.insert(list, "d") table.insert(list, 1, "a") table.insert(list, 3, "c")
gives("a-b-c-d b,c 1.52", table.concat(list, "-"), table.concat(list, ",", 2, 3), table.concat {1.5, 2})
gives("d a b c", table.remove(list), table.remove(list, 1), table.unpack(list))
gives("", table.remove({}))
gives("3 7.5 nil b", table.pack(nil, nil, nil).n, table.maxn {1, [7.5] = 1, x = 9, [-8] = 1}, table.unpack(list, 0, 1))
fails("invalid value (table) at index 2 in table for 'concat'", "table.concat {1, {}}")
fails("wrong number of arguments to 'insert'", "table.insert({}, 1, 2, 3)")
fails("too many results to unpack", "table.unpack({}, -2147483648, 2147483647)")
fails("object length is not a number", "table.insert(setmetatable({}, {__len = function() end}), 1)")
fails("bad argument 1 to 'rawlen' (table or string expected)", "rawlen(1)")

-- A generic for over pairs or ipairs takes the steps that their generators take when called by hand.
local mixed, walked, byHand = {10, 20, nil, 40, x = "x", [2.5] = "y"}, {}, {}
for key, value in pairs(mixed) do walked[#walked + 1] = tostring(key) .. "=" .. value end
local key, value = next(mixed)
while key ~= nil do
    byHand[#byHand + 1] = tostring(key) .. "=" .. value
    key, value = next(mixed, key)
end
gives(table.concat(byHand, " "), table.concat(walked, " "))
local items, itemsOf = {}, ipairs({})
for position, item, extra in ipairs(mixed) do items[#items + 1] = position .. ":" .. item .. ":" .. tostring(extra) end
for position, item in itemsOf, {5, 6, 7}, 1 do items[#items + 1] = position .. ":" .. item end
for position in ipairs({"a"}) do items[#items + 1] = position end
gives("1:10:nil 2:20:nil 2:6 3:7 1", table.concat(items, " "))
gives("false invalid key to 'next'", pcall(function() for _ in next, {}, "absent" do end end))
local walksNil, problem = pcall(function() for _ in next, nil do end end)
gives("false true", walksNil, problem:find("table expected", 1, true) ~= nil)
gives("false true", pcall(function() for _ in itemsOf, {}, "one" do end end), true)

-- Tables and closures dropped on every round are collected and their memory taken again, through several
-- collections, without harm to those still held.
local kept = {}
for i = 1, 30000 do
    local object = setmetatable({n = i}, {__index = function() return i end})
    if i % 1000 == 0 then kept[#kept + 1] = object end
end
local held, found = 0, 0
for _, object in ipairs(kept) do held, found = held + object.n, found + object.missing end
gives("30 465000 465000", #kept, held, found)
