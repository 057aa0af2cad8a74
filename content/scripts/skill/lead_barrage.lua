-- Lead-in: deals n1 to the enemies who started in the caster's lane.
local combat = require("common.combat")
local skills = require("common.skills")

sys_loadVFX("skill_fire")

return skills.leadIn(function(skill)
    local ownLane = bl_getStartGrid(skill.legion)
    bp_startGridLegionForeach(not bl_getPlayer(skill.legion), function(enemy, lane)
        if lane ~= ownLane then return end
        bl_clustersAddVFX(enemy, "skill_fire", 1, "b", true, "hero")
        combat.hit(skill.legion, enemy, skill.n1, StatID.fire_resist)
    end)
end)
