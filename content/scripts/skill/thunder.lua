-- Deals n1 to each target and stuns it for c1 seconds.
local combat = require("common.combat")
local skills = require("common.skills")

sys_loadVFX("skill_stun")

return skills.active({
    vfx = "skill_thunder",
    sound = "blast",
    -- Soldiers fall from where the bolt strikes outwards, and the ground shakes.
    landing = function(skill, target)
        skills.act("bl_radius_clusters_die", target, 30, 0.08, "True", 0.4)
        skills.act("cam_shake_tween", 0.4, 3, 3, 0, 12, 90, false, true)
    end,
    apply = function(skill, target)
        combat.hit(skill.legion, target, skill.n1, StatID.electric_resist)
        if bl_isAlive(target) then bl_stun(target, skill.c1, "skill_stun", "", true) end
    end,
})
