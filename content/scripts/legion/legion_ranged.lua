-- Archers, catapults and alchemists: they shoot more slowly while a melee legion is upon them.
local combat = require("common.combat")
local skills = require("common.skills")

local CROWDED = -0.3

return function(legion)
    local assailants = 0
    bl_setNormalAttackDamageFunc(legion, combat.strike)
    bo_addEventListener(legion, EventType.Attacked, "", function(_, attacker)
        if not bl_isMelee(attacker) then return end
        assailants = assailants + 1
        if assailants == 1 then bl_setStatMod(legion, StatID.atk_speed, CROWDED, skills.WHOLE_BATTLE, "crowded") end
    end)
    bo_addEventListener(legion, EventType.AttackedCancle, "", function(_, attacker)
        if not bl_isMelee(attacker) or assailants == 0 then return end
        assailants = assailants - 1
        if assailants == 0 then bl_resetStatMod(legion, "crowded", StatID.atk_speed, 0, 0) end
    end)
end
