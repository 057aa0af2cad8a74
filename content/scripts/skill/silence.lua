-- Deals n1 to each target, drains c2 of its fury and seals its active skill for c1 seconds.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_debuff",
    sound = "hit",
    apply = function(skill, target)
        combat.hit(skill.legion, target, skill.n1, StatID.poison_resist)
        if not bl_isAlive(target) then return end
        bl_addFury(target, -skill.c2)
        bl_setActiveSkillClosedTimer(target, skill.c1)
    end,
})
