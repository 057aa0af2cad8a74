gives("5 2 65 20013 55357 56832", #"élans", ("😀"):len(), (string.char(65, 20013) .. "😀"):byte(1, -1))
gives("ell lo hello  o", ("hello"):sub(2, 4), ("hello"):sub(-2), ("hello"):sub(-9, 9), ("hello"):sub(4, 2), ("hello"):sub(5))
gives("ÉЖß1 éж 国中a", ("éжß1"):upper(), ("ÉЖ"):lower(), ("a中国"):reverse())
gives("", ("abc"):byte(0))
fails("bad argument 1 to 'char' (value out of range)", "string.char(70000)")

gives("1.5 2 -1 ff FF 17 3 中 % 12 0.25", ("%5.2f %d %i %x %#X %o %u %c %% %-9s %e"):format(1.5, 2.7, -0.5, 255, 255, 15, 3, 20013, 12, 0.25))
gives('"a\\"\\\\\\\n\\0\\9x\\0131"', ("%q"):format('a"\\\n\0\tx\r1'))
for _, case in ipairs {
    {"bad argument 2 to 'format' (not a non-negative number is proper range)", "'%x', -1"},
    {"bad argument 3 to 'format' (no value)", "'%d%d', 1"}, {"invalid option 'y' to 'format'", "'%y', 1"},
    {"invalid option '' to 'format'", "'%', 1"}, {"invalid format (repeat flags)", "'%------d', 1"},
    {"invalid format (width of precision too long)", "'%1.100f', 1"},
    {"bad argument 2 to 'format' (string expected, got nil)", "'%s', nil"},
} do
    fails(case[1], "string.format(" .. case[2] .. ")")
end

for _, case in ipairs {
    {"hello world", "o w", "5 7"}, {"hello", "", "1 0"}, {"hello", "^e", "nil"}, {"hello", "l+o$", "3 5"},
    {"a$b", "a$b", "1 3"}, {"aaab", "a-b", "1 4"}, {"aaab", "a*ab", "1 4"}, {"ab", "a?a?ab", "1 2"},
    {"key = 中文", "(%w+)%s*=%s*(%a+)", "1 8 key 中文"}, {"abc", "()b()", "2 2 2 3"}, {"abc", "((a)(b))", "1 2 ab a b"},
    {"x(a(b)c)y)", "%b()", "2 8"}, {"'a' 'b'", "%b''", "1 3"}, {"THE (quick) fox", "%f[%l]%l+%f[%z]", "13 15"},
    {"say 'hi\" there'", "(['\"]).-%1", "5 15 '"}, {"a]-b", "[]-]+", "2 3"}, {"abc123", "[^%a]+", "4 6"},
    {"xyzb-d", "[a-c%-]+", "4 5"}, {"+$，!", "%p+", "3 4"}, {"a\0\1", "%z%c", "2 3"}, {"gfF9G", "%x+", "2 4"},
    {"abÉ", "%u", "3 3"}, {"12 a.", "%D%S%.", "3 5"},
} do
    gives(case[3], case[1]:find(case[2]))
end
gives("4 4", ("a.b.c"):find(".", -3, true))
gives("nil nil 4 3", ("abc"):find("", 5), ("abc"):match(".*", 5), ("abc"):find("", 4))
gives("b 10 20", ("abc"):match("^.", 2), ("10x20"):match("(%d+)x(%d+)"))

local seen = {}
for key, value in ("a=1, b=2"):gmatch("(%a)=(%d)") do seen[#seen + 1] = key .. value end
for word in ("x yz"):gmatch("%a*") do seen[#seen + 1] = word end
gives("a1|b2|x||yz|", table.concat(seen, "|"))

gives("-a-b- 3", ("ab"):gsub("", "-"))
gives("b a %a b 1", ("a b"):gsub("(%a) (%a)", "%2 %1 %%%0"))
gives("xxa 2", ("aaa"):gsub("a", "x", 2))
gives("a0.5a0.5 2", ("abab"):gsub("b", 0.5))
gives("xaa 1", ("aaa"):gsub("^a", "x"))
gives("1 $b 2", ("$a $b"):gsub("%$(%a)", {a = 1}))
gives("A b 2", ("a b"):gsub("%a", function(letter) return letter == "a" and "A" end))

for _, case in ipairs {
    {"malformed pattern (ends with '%')", "match('a', '%')"}, {"malformed pattern (missing ']')", "match('a', '[a%]')"},
    {"malformed pattern (missing arguments to '%b')", "match('a', '%b(')"}, {"invalid pattern capture", "match('a', 'a)')"},
    {"missing '[' after '%f' in pattern", "match('a', '%fa')"}, {"unfinished capture", "match('a', '(a')"},
    {"invalid capture index %2", "match('a', '(a)%2')"}, {"invalid capture index", "gsub('a', 'a', '%2')"},
    {"too many captures", "match('a', times('()', 33))"}, {"invalid replacement value (a table)", "gsub('a', 'a', {a = {}})"},
    {"invalid use of '%' in replacement string", "gsub('a', 'a', '%')"},
    {"bad argument 3 to 'gsub' (string/function/table expected)", "gsub('a', 'a')"},
    {"pattern too complex", "match(times('a', 5000), times('a?', 5000))"},
    {"pattern too complex", "match(times('a', 60), times('a*', 30) .. 'b')"},
} do
    fails(case[1], "string." .. case[2])
end
gives("300000", #times("abc", 100000):match("^.-$"))

-- Each failed attempt at one of the 423,001 places costs a step, one more for an opening capture, and one for each unit
-- of the set; a budget of 127,072,000 steps holds 300 a place but not 301.
local long = times("b", 423000)
local function set(count) return "[" .. times("a", count) .. "]" end
gives("nil nil", long:match(set(297)), long:match("(" .. set(296) .. ")"))
fails("pattern too complex", "return times('b', 423000):match('[' .. times('a', 298) .. ']')")
fails("pattern too complex", "return times('b', 423000):match('([' .. times('a', 297) .. '])')")

-- An attempt k units before the end of a run of "a" spends a step, k + 1 for the run of "a+" and two for each shorter
-- run that it gives back: 8,185 units of "a" stay within their budget of 100,523,840 steps, and 8,186 do not.
gives("nil", times("a", 8185):match("a+b"))
fails("pattern too complex", "return times('a', 8186):match('a+b')")
