-- Each operation runs twice: folded by the compiler, and in the machine.
for _, case in ipairs {
    {"7", "%", "-2", "1"}, {"-7", "%", "2", "-1"}, {"7", "%", "0", "7"}, {"-5.5", "%", "2", "-1.5"},
    {"1", "/", "0", "0"}, {"-1", "/", "0", "0"}, {"1", "/", "3", "0.333252"}, {"-1", "/", "3", "-0.333252"},
    {"1.5", "*", "1.5", "2.25"}, {"-0.0003", "*", "0.0003", "-0.0002441406"}, {"3", "-", "5", "-2"},
    {"12345670", "+", "8", "1.234568E+07"}, {"9999998", "+", "1", "9999999"}, {"9999999", "+", "1", "1E+07"},
} do
    local a, operator, b, result = table.unpack(case)
    gives(result, load("return " .. a .. operator .. " " .. b)())
    gives(result, load("local a, b = " .. a .. ", " .. b .. " return a " .. operator .. " b")())
end

-- A constant operand gives what the same value in a variable gives, whether or not it is a small whole number.
for _, constant in ipairs {"0", "1", "2", "511", "512", "0.5", "-1", "1000000"} do
    for _, operator in ipairs {"+", "-", "==", "<", "<="} do
        for _, a in ipairs {"-3", "0", "2", "511", "511.5", "512", "1000000"} do
            local expected = load("local a, b = " .. a .. ", " .. constant .. " return a " .. operator .. " b")()
            gives(tostring(expected), load("local a = " .. a .. " return a " .. operator .. " " .. constant)())
        end
    end
end

gives("409 2048 1024 4300 12867", raw(0.1), raw(.5), raw(0.25), raw(1.05), raw(3.14159265358979323846))
gives("0.09985352 2.5 3 1E+12", 0.1 .. "", 2.5 .. "", 3. .. "", 1000000000000 .. "")
gives("15 409 -3 -2", "10" + 5, raw("0.1" + 0), " -3 " + 0, -"2")
fails("attempt to perform arithmetic on a string value", "return '1e2' + 0")
for _, text in ipairs {"", " ", ".", "-", "1e2", "0x10", "inf", "nan", "1 2", "1.2.3", "--1", "- 1"} do
    gives("nil", tonumber(text))
end
gives("12.5 0.5 255 -35 nil nil", tonumber("\t+12.5\n"), tonumber(".5"), tonumber("fF", 16), tonumber(" -z ", 36),
      tonumber("8", 8), tonumber("", 10))
fails("bad argument 2 to 'tonumber' (base out of range)", "tonumber('1', 37)")

local smallest, lowest = 1 / 4096, -math.huge - 1 / 4096
gives("true true 0 0", math.huge + smallest == lowest, -lowest == lowest, lowest % -smallest, lowest / -smallest)

local rounds, last = 0, nil
for i = 0, 1, 0.1 do rounds, last = rounds + 1, i end
gives("11 4090", rounds, raw(last))
rounds = 0
for _ = 2, 1, 0 do rounds = rounds + 1 if rounds == 50 then break end end
for _ = 1, 2, 0 do error("a zero step below the limit does not start") end
for i = "3", "1", "-1" do rounds = rounds + i end
gives("56", rounds)
fails("'for' initial value must be a number", "for i = {}, 2 do end")
fails("'for' limit must be a number", "for i = 1, 'x' do end")
fails("'for' step must be a number", "for i = 1, 2, nil do end")

gives("3 1 2 12 737283 71", math.max(1, 3, 2), math.min(2, 1, 3), math.abs(-2), math.sqrt(144), raw(math.deg(math.pi)),
      raw(math.rad(1)))
gives("1 -1 0 6434 0 0 12868", math.sin(math.pi / 2), math.cos(math.pi), math.tan(0), raw(math.asin(2)), math.acos(1),
      math.atan(0), raw(math.atan2(0, -1)))
gives("nil nil nil nil", math.floor, math.random, io, os)

gives("1 0 -1 7 6 -1 true false", bit32.band(5, 3), bit32.band(-1, 5), bit32.bnot(0), bit32.bor(5, 3), bit32.bxor(5, 3),
      bit32.band(), bit32.btest(5, 4), bit32.btest(5, 2))
gives("8 1 0 2 -1 -8 1", bit32.lshift(1, 3), bit32.lshift(8, -3), bit32.lshift(1, 32), bit32.rshift(8, 2),
      bit32.arshift(2147483648, 40), bit32.arshift(2147483648, 28), bit32.arshift(4, 2))
gives("1 2 6 245 -1", bit32.lrotate(2147483648, 1), bit32.rrotate(1, -33), bit32.extract(108, 4, 3),
      bit32.replace(255, 2, 1, 3), bit32.extract(4294967296, 0, 32))
gives("0", bit32.band(16777217, 1))
fails("trying to access non-existent bits", "bit32.extract(1, 31, 2)")
fails("bad argument 2 to 'extract' (field cannot be nagetive)", "bit32.extract(1, -1)")
fails("bad argument 4 to 'replace' (width must be positive)", "bit32.replace(1, 1, 1, 0)")
