-- Passive: every c1 seconds at most, answers a melee blow with one that deals n1.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.passive(function(skill)
    local ready = true
    bo_addEventListener(skill.legion, EventType.Damage, "", function(legion, attacker)
        if not (ready and attacker ~= legion and bl_isAlive(legion) and bl_isMelee(attacker)) then return end
        ready = false
        bo_startTimer(legion, "riposte", skill.c1, 1, function() ready = true end)
        bl_showSkillName(legion, skill.id)
        combat.hit(legion, attacker, skill.n1)
    end)
end)
