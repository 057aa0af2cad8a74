-- Passive: gathers c1 tenacity a second; a full gauge is spent to heal by n1 times the legion's attack.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.passive(function(skill)
    bl_tenacity_unlock(skill.legion, 0, skill.c1)
    bo_addEventListener(skill.legion, EventType.Damage, "", function(legion)
        local full = bl_getStat(legion, StatID.tenacity_max)
        if not bl_isAlive(legion) or full == 0 or bl_tenacity_getCurrent(legion) < full then return end
        bl_tenacity_add(legion, -full)
        bl_showSkillName(legion, skill.id)
        combat.heal(legion, legion, skill.n1)
    end)
end)
