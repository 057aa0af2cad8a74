-- Fire over an area: n1 at once, then n2 every second for c1 seconds.
local combat = require("common.combat")
local skills = require("common.skills")

sys_loadVFX("proj_fireball")

local FLIGHT = 0.6 -- seconds
local RIDDEN = "blaze"

return skills.active({
    vfx = "skill_fire",
    sound = "blast",
    losses = 0.1,
    apply = function(skill, target)
        combat.hit(skill.legion, target, skill.n1, StatID.fire_resist)
        bo_startTimer(target, "burning", 1, skill.c1, function()
            combat.hit(skill.legion, target, skill.n2, StatID.fire_resist)
        end)
    end,
    flight = FLIGHT,
    stage = function(skill, targets)
        for i, target in ipairs(targets) do
            skills.act("create_proj_to_bl", "proj_fireball", skill.legion, target, FLIGHT, 400, true,
                i == 1 and RIDDEN or "")
        end
        -- The camera rides behind the first fireball down onto its target.
        skills.act("cam_follow_lable_new", RIDDEN, 0, 30, 80)
    end,
})
