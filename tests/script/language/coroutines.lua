local yield, resume, status = coroutine.yield, coroutine.resume, coroutine.status

local co
co = coroutine.create(function(a, b)
    gives("running true false", status(co), coroutine.running() == co, select(2, coroutine.running()))
    gives("false cannot resume non-suspended coroutine", resume(co))
    gives("normal", coroutine.wrap(status)(co))
    return "end", yield(a + b, nil)
end)
gives("suspended", status(co))
gives("true 3 nil", resume(co, 1, 2))
gives("true end x y", resume(co, "x", "y"))
gives("dead false cannot resume dead coroutine", status(co), resume(co))

co = coroutine.create(error)
gives("false 0 dead", resume(co, 0, 0), 0, status(co))
gives("false cannot resume dead coroutine", resume(co, 1))
fails("bad argument 1 to 'resume' (coroutine expected)", "coroutine.resume(1)")
fails("cannot resume dead coroutine", "local f = coroutine.wrap(function() end) f() f()")
gives("false attempt to yield from outside a coroutine", pcall(yield))
gives("false attempt to yield across metamethod/C-call boundary", resume(coroutine.create(table.sort), {2, 1}, yield))

--- Runs the function to its end, answering every yield with what it yielded.
local function echo(body)
    local thread = coroutine.create(body)
    local function continue(succeeded, ...)
        assert(succeeded, ...)
        if status(thread) == "dead" then return ... end
        return continue(resume(thread, ...))
    end
    return continue(resume(thread))
end

gives("true true 1 2", echo(function() return pcall(pcall, yield, 1, 2) end))
gives("false outer:inner", echo(function()
    return xpcall(function()
        local _, inner = pcall(function() yield() error("inner", 0) end)
        yield()
        error(inner, 0)
    end, function(problem) return "outer:" .. problem end)
end))
gives("false early", echo(function()
    xpcall(yield, print)
    return pcall(error, "early")
end))
gives("6", echo(function()
    local sum = 0
    for i in function(_, last) if last < 3 then return yield(last + 1) end end, nil, 0 do sum = sum + i end
    return sum
end))

local stored
local meta = {__add = function() return yield("sum") end, __unm = function() return yield("minus") end,
              __len = function() return yield(9) end, __index = function(_, key) return yield(key == "m" and type or key) end,
              __newindex = function(_, _, value) stored = yield(value) end, __eq = function() return yield(true) end,
              __lt = function() return yield(false) end, __concat = function() return yield("+") end}
local a, b = setmetatable({}, meta), setmetatable({}, meta)
gives("sum minus 9 key table 5 true false false true <+", echo(function()
    a.x = 5
    return a + 1, -a, #a, a.key, a:m(), stored, a == b, a ~= b, a < b, a <= b, "<" .. a .. "x" .. b .. "y" .. "z"
end))

local function dive() return coroutine.wrap(dive)() end
gives("host call stack overflow", select(2, pcall(dive)):match("host.*"))
gives("stack overflow", select(2, resume(coroutine.create(function() local function f() f() end f() end))):match("stack.*"))

-- A variable of an abandoned coroutine outlives collections.
local peek = coroutine.wrap(function() local held = {"kept"} yield(function() return held[1] end) end)()
for _ = 1, 3000 do coroutine.wrap(yield)() end
gives("kept", peek())
