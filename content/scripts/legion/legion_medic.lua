-- Medics: their normal attack heals a friend.
local combat = require("common.combat")

local HEAL_RATIO = 0.4

return function(legion)
    bl_setNormalAttackDamageFunc(legion, function(healer, friend)
        bl_normalAttackAddFury(healer)
        combat.heal(healer, friend, HEAL_RATIO)
    end)
end
