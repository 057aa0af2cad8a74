-- Set spears wound the first riders who attack them.
local combat = require("common.combat")

local BRACE_RATIO = 1.5

return function(legion)
    bo_addEventListener(legion, EventType.Attacked, "brace", function(_, attacker)
        if combat.arm(attacker) ~= "horse" then return end
        bo_removeEventListener(legion, EventType.Attacked, "brace")
        bl_showText(legion, "battle_text_brace", "#FFD24A")
        combat.hit(legion, attacker, BRACE_RATIO, StatID.punct_resist)
    end)
end
