gives("7 -6 a3 true true false", 1 + 2 * 3, -2 * 3, "a" .. 1 + 2, 1 < 2 == true, not nil == true, not 1 == 2)
gives("true true true false", "B" < "a", "a" < "ab", "z" < "中", "b" <= "a")

-- Random expressions, compiled in every kind of place, against their values worked out one operator at a time.
local seed = 1
local function draw(count)
    seed = (seed * 75 + 74) % 65537
    return seed % count + 1
end
local leaves = {{"nil"}, {"false", false}, {"true", true}, {"1", 1}, {"'s'", "s"}, {"n"}, {"f", false}, {"two", 2},
                {"up", 3}, {"t.x", 4}, {"t.none"}, {"id(5)", 5}, {"id()"}, {"...", 6}, {"missing"}, {"two < up", true},
                {"two >= t.x", false}, {"-two + up * 2", 4}, {"two .. up .. 1", "231"}}
local function generate(depth)
    local form = draw(depth == 0 and 1 or 8)
    if form == 1 then
        local leaf = leaves[draw(#leaves)]
        return "(" .. leaf[1] .. ")", leaf[2]
    end
    local left, a = generate(depth - 1)
    if form == 2 then return "(not " .. left .. ")", rawequal(a, nil) or rawequal(a, false) end
    local right, b = generate(depth - 1)
    if form == 3 then return "(" .. left .. " == " .. right .. ")", rawequal(a, b) end
    if form == 4 then return "(" .. left .. " ~= " .. right .. ")", not rawequal(a, b) end
    local value = b
    if form <= 6 then
        if not a then value = a end
        return "(" .. left .. " and " .. right .. ")", value
    end
    if a then value = a end
    return "(" .. left .. " or " .. right .. ")", value
end
local places = {"return @", "local v = @ return v", "two = @ return two", "up = @ return up", "t[two] = @ return t[2]",
                "return ({0, @})[2]", "return (select(2, 0, @, 0))", "local v v, n = @, 0 return v",
                "if @ then return @ else return @ end", "local v = @ if two ~= 2 or f ~= false or n then return 0 end return v"}
for round = 1, 3000 do
    local text, value = generate(4)
    local body = places[round % #places + 1]:gsub("@", text)
    local source = "local up = 3 local function id(x) return x end return function(...) " ..
                   "local n, f, two, t = nil, false, 2, {x = 4} " .. body .. " end"
    assert(rawequal(load(string.dump(assert(load(source))))()(6, 7), value), body)
    local branch = source:gsub("4} .*", "4} while " .. text .. " do return true end return false end")
    assert(load(branch)()(6) == not not value, text)
end

local function three() return 1, 2, 3 end
local function none() end
gives("1 1 2 3", three(), three())
gives("1 nil", (three()), (none()))
gives("4 1 3", #{three(), three()}, #{(three())}, #{nil, nil, 3})
do
    local a, b, c, d = 0, three()
    local e, f = none()
    local g = 1, three()
    local h, i, j = 9
    gives("0 1 2 3 nil nil 1 9 nil nil", a, b, c, d, e, f, g, h, i, j)
    a, b, c = c, a, b
    gives("2 0 1", a, b, c)
    a, b = 5, 6, 7, three()
    c, d = 8
    gives("5 6 8 nil", a, b, c, d)
end

-- All places are worked out before anything is assigned.
local list, index = {}, 1
local old = list
list[index], index, list.x, list = "first", 2, "field", {}
gives("first field nil", old[1], old.x, next(list))
old = list;
(function() list.y, list = "through an upvalue", nil end)()
gives("through an upvalue nil", old.y, list)
