for _, case in ipairs {
    {"malformed number: 0x10", "local a = 0x10"}, {"malformed number: 3.5e-1", "return 3.5e-1"},
    {"malformed number: 1..2", "return 1..2"}, {"unexpected symbol", "x = 2 ^ 3"}, {"<eof> expected", "return 1 x = 2"},
    {"unfinished string:'ab", "x = 'ab\n'"}, {"invalid escape sequence:'a", [[x = 'a\q']]},
    {"hexadecimal digit expected:'", [[x = '\xg']]}, {"decimal escape too large:'", [[x = '\256']]},
    {"unfinished long string/comment:[=[a]]", "x = [=[a]]"}, {"invalid long string delimiter:[==", "x = [== "},
    {"nesting of [[...]] is deprecated:[[ ", "--[[ [[ ]]"}, {"'then' expected", "if x do end"},
    {"<name> expected", "local 1"}, {"syntax error", "x"}, {"syntax error", "f() = 1"}, {"syntax error", "(a) = 1"},
    {"'=' or 'in' expected", "for i do end"}, {"<name> or '...' expected", "function f(a,) end"},
    {"function arguments expected", "a:b"}, {"cannot use '...' outside a vararg function", "function f() return ... end"},
    {"label 'a' already defined on line 1", "::a:: ::a::"}, {"<break> at line 1 not inside a loop", "break"},
    {"<goto a> at line 1 jumps into the scope of local 'x'", "goto a local x ::a:: print(x)"},
    {"<goto a> at line 1 jumps into the scope of local 'x'", "repeat goto a local x ::a:: until x"},
    {"no visible label 'a' for <goto> at line 1", "do ::a:: end goto a"},
    {"no visible label 'a' for <goto> at line 1", "::a:: function f() goto a end"},
    {"too many local variables (limit is 200) in function at line 1", "function f() " .. times("local a ", 201) .. "end"},
    {"function or expression too complex", "f(" .. times("1, ", 260) .. "1)"},
    {"control structure too long", "while x do " .. times("x = y ", 70000) .. "end"},
} do
    fails(case[1], case[2])
end
gives("nil c:3: '}' expected (to close '{' at line 1)", load("x = {\r\n1,\n\r2 2}", "c"))
gives("nil x =:1: unexpected symbol", load("x ="))

for _, opening in ipairs {"x = " .. times("(", 5000), "x = " .. times("{", 5000), times("do ", 5000),
                          "x = " .. times("- ", 5000), "x = " .. times("a..", 5000), times("a, ", 5000)} do
    fails("too many syntax levels (limit is 200) in main function", opening)
end

local function declare(prefix, count)
    local names = {}
    for i = 1, count do names[i] = prefix .. i end
    return "local " .. table.concat(names, ",") .. " ", table.concat(names, "+")
end
local outer, outerSum = declare("a", 150)
local inner, innerSum = declare("b", 150)
fails("too many upvalues (limit is 255) in function at line 1",
      outer .. "function f() " .. inner .. "return function() return " .. outerSum .. "+" .. innerSum .. " end end")

-- Long chains that lean to the left are no nesting.
gives("20001", load("local a = 1 return " .. times("a + ", 20000) .. "a")())
gives("7", load("local a = {v = 7} a.a = a return a" .. times(".a", 20000) .. ".v")())

gives("\7\8\12\10\13\9\11\92\34\39AB1\10c", "\a\b\f\n\r\t\v\\\"\'\x41\0661\
\z
      c")
gives("a]]\n]==", [=[
a]]
]==]=])
gives("3", load("--[=[ [=[ ]] ]=] local　军团, é_1 = 1, 2 --[ line\nreturn 军团 + é_1;")())

-- More constants than an operand, and then than an instruction, can name; more batches than a field can count.
local items = {}
for i = 1, 263000 do items[i] = i end
local big, fields = load("local t = {" .. table.concat(items, ",") .. [[}
    local o = {late = 0.5} function o:get() return self.late end
    lateGlobal = 1.5 return t, {o:get(), 2.5 - o.late, lateGlobal == 1.5, 7.5 < 8.5}]])()
gives("263000 25551 263000 0.5 2 true true", #big, big[25551], big[263000], table.unpack(fields))
