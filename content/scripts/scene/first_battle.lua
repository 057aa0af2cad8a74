-- A new player's first battle ends a moment after the last defender has fallen, or when it has run long enough.
local LONGEST = 45

return function()
    local standing = 0
    bp_legionsForeach(false, function(legion)
        standing = standing + 1
        bo_addEventListener(legion, EventType.Death, "", function()
            standing = standing - 1
            if standing == 0 then sys_startTimer("victory", 1, 1, sys_ultraBattleEnd) end
        end)
    end)
    sys_startTimer("curtain", LONGEST, 1, sys_ultraBattleEnd)
end
