-- Makes each target attack the caster for c1 seconds, while the caster's defence rises by the share n1.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_debuff",
    sound = "hit",
    apply = function(skill, target)
        bl_provoke(skill.legion, target, skill.c1)
        combat.buff(skill.legion, {
            class = BattleStateID.de, text = "battle_state_dfn_up", rarity = skill.rarity,
            stat = StatID.dfn, share = skill.n1, time = skill.c1,
        })
    end,
})
