local length = 0
for _ = 1, 20 do
    local parts = {}
    for i = 1, 10000 do parts[i] = "legion" .. i .. "=" .. i % 97 end
    local text = table.concat(parts, ";")
    for name, value in text:gmatch("(%w+)=(%d+)") do length = length + #name + #value end
    length = length + #text:gsub("%d+", "#")
end
assert(length == 4357080)
