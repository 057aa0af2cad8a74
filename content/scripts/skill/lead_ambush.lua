-- Lead-in: the caster hides for c1 seconds, and deals n1 to the enemy it springs upon.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.leadIn(function(skill)
    bl_ambush(skill.legion, skill.c1, function(enemy) combat.hit(skill.legion, enemy, skill.n1) end)
end)
