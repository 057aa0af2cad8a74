-- Riders crash into the first enemy they reach, unless a wall of spears throws them back.
local combat = require("common.combat")

local CHARGE_RATIO = 1

return function(legion)
    bo_addEventListener(legion, EventType.NormalAttackStart, "charge", function(_, enemy)
        bo_removeEventListener(legion, EventType.NormalAttackStart, "charge")
        if combat.arm(enemy) == "spear" then
            bl_push_riderRushLancer(legion, enemy)
            return
        end
        bl_riderRush(legion, enemy)
        bl_push(legion, enemy)
        combat.hit(legion, enemy, CHARGE_RATIO, StatID.tread_resist)
    end)
end
