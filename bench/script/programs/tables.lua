local sum = 0
for _ = 1, 20 do
    local list, map = {}, {}
    for i = 1, 100000 do list[i] = i end
    for i = 1, 20000 do map[i * 7919] = i end
    for _, value in ipairs(list) do sum = sum + value end
    for _, value in pairs(map) do sum = sum + value end
end
assert(sum == 104001200000)
