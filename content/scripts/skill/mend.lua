-- Heals each target by n1 times the caster's attack and frees it from stuns, provocations and seals.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_heal",
    sound = "heal",
    apply = function(skill, target)
        combat.heal(skill.legion, target, skill.n1)
        bl_removeHarmfulStates(target)
    end,
})
