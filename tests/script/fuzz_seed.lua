-- Prints a binary chunk as octal escapes, for printf to turn into the fuzzer's first binary input.
local function sample(a, ...)
    local t = {1, "two", n = true, ...}
    for i = 1, 3 do t[i] = -i * 2 % 3 .. "x" end
    for key, value in pairs(t) do a = a and key or not value end
    local function inner(b) a = b return #t < 2, a == nil end
    return inner(("s"):len()), select("#", ...)
end
print((string.dump(sample):gsub(".", function(unit) return ("\\%o"):format(unit:byte()) end)))
