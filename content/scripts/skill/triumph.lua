-- Passive: each kill heals the legion by n1 times its attack and gives it c1 fury.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.passive(function(skill)
    bo_addEventListener(skill.legion, EventType.Kill, "", function(legion)
        if not bl_isAlive(legion) then return end
        bl_showSkillName(legion, skill.id)
        combat.heal(legion, legion, skill.n1)
        bl_addFury(legion, skill.c1)
    end)
end)
