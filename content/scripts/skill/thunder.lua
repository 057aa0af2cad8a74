-- Deals n1 to each target and stuns it for c1 seconds.
local combat = require("common.combat")
local skills = require("common.skills")

sys_loadVFX("skill_stun")

return skills.active({
    vfx = "skill_thunder",
    sound = "blast",
    losses = 0.05,
    apply = function(skill, target)
        combat.hit(skill.legion, target, skill.n1, StatID.electric_resist)
        if bl_isAlive(target) then bl_stun(target, skill.c1, "skill_stun", "", true) end
    end,
})
