-- Passive: raises the stat with the id c1 by the share n1 of its base, and by n2 points.
local skills = require("common.skills")

return skills.passive(function(skill)
    local amount = bl_getStatBase(skill.legion, skill.c1) * skill.n1 + skill.n2
    bl_setStatMod(skill.legion, skill.c1, amount, skills.WHOLE_BATTLE, "talent")
end)
