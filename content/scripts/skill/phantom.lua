-- Calls up a copy of the target that has the share n1 of its attack and casts no skill. While that copy lives, another
-- cast restores it instead.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_buff",
    sound = "heal",
    apply = function(skill, target)
        if skill.copy and bl_isAlive(skill.copy) then
            local wounds = bl_getStat(skill.copy, StatID.hp_max) - bl_getHp(skill.copy)
            bl_takeHeal(skill.legion, skill.copy, wounds, combat.HEAL, false)
            return
        end
        local copy = bp_createMirrorLegion(bl_getPlayer(skill.legion), skill.legion, target)
        local weakness = bl_getStatBase(copy, StatID.atk) * (skill.n1 - 1)
        bl_setStatMod(copy, StatID.atk, weakness, skills.WHOLE_BATTLE, "phantom")
        bl_setActiveSkillClosedTimer(copy, skills.WHOLE_BATTLE)
        bl_setDisplaySettings(copy, "DisplayTalkBubble", false)
        skill.copy = copy
    end,
})
