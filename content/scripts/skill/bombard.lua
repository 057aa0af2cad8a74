-- Hurls a burning stone at where each target stands; it deals n1 within c1 of where it lands.
local combat = require("common.combat")
local skills = require("common.skills")

local SPEED, GRAVITY, HEIGHT = 60, 40, 3

sys_loadVFX("proj_fireball")

local function burst(skill, stone)
    local x, y = bo_getPos(stone)
    bp_radiusForeach(not bl_getPlayer(skill.legion), x, y, skill.c1, function(victim)
        bl_clustersAddVFX(victim, "skill_fire", 1, "b", true, "hero")
        combat.hit(skill.legion, victim, skill.n1, StatID.fire_resist)
    end)
    bdo_destroy(stone)
end

return skills.active({
    vfx = "skill_fire",
    sound = "blast",
    apply = function(skill, target)
        local fromX, fromY = bo_getPos(skill.legion)
        local toX, toY = bo_getPos(target)
        local stone = bdo_create(fromX, fromY, HEIGHT, toX - fromX, toY - fromY, 10)
        bo_addVFX(stone, "proj_fireball", 0, 0, false)
        bo_addEventListener(stone, EventType.Reach, "", function() burst(skill, stone) end)
        bdo_moveTo(stone, toX, toY, 0, SPEED, GRAVITY)
    end,
})
