-- A rain of arrows that deals n1 to each target.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_slash",
    sound = "arrows",
    losses = 0.08,
    apply = function(skill, target) combat.hit(skill.legion, target, skill.n1, StatID.punct_resist) end,
    stage = function(skill, targets)
        for _, target in ipairs(targets) do
            skills.act("bl_clusters_create_proj", skill.legion, target, "proj_arrow", 0.3, 0, "all")
        end
    end,
})
