-- Calls up a copy of each target that fights for n1 seconds and casts no skill.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_buff",
    sound = "heal",
    apply = function(skill, target)
        local copy = bp_createMirrorLegion(bl_getPlayer(skill.legion), skill.legion, target)
        bl_setActiveSkillClosedTimer(copy, skills.WHOLE_BATTLE)
        bl_setDisplaySettings(copy, "DisplayTalkBubble", false)
        bl_setDisplaySettings(copy, "DisplayText", false)
        bo_startTimer(copy, "fade", skill.n1, 1, function()
            bl_takeDamage(copy, copy, bl_getHp(copy), false, combat.SKILL)
        end)
    end,
})
