-- Deals n1 normal attacks' worth of damage to each target.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_slash",
    sound = "slash",
    losses = 0.1,
    apply = function(skill, target) combat.hit(skill.legion, target, skill.n1) end,
})
