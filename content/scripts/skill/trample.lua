-- A charge that deals n1 to each target and throws its soldiers back.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_slash",
    sound = "slash",
    losses = 0.05,
    apply = function(skill, target)
        bl_push(skill.legion, target)
        combat.hit(skill.legion, target, skill.n1, StatID.tread_resist)
    end,
    -- The riders turn towards the first of those they ride down.
    stage = function(skill, targets)
        skills.act("bl_look_at_bl", skill.legion, targets[1], "all")
    end,
})
