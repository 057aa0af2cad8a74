local Legion = {}
Legion.__index = Legion

function Legion:hurt(amount) self.hp = self.hp - amount end

local function striker(damage)
    return function(target)
        damage = damage + 1
        target:hurt(damage)
    end
end

local total = 0
for i = 1, 200000 do
    local legion, strike = setmetatable({hp = 100}, Legion), striker(i % 5)
    for _ = 1, 10 do strike(legion) end
    total = total + legion.hp
end
assert(total == 5000000)
