-- Deals n1 to each target and lowers its defence by the share n2 for c1 seconds.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_slash",
    sound = "slash",
    losses = 0.05,
    apply = function(skill, target)
        combat.hit(skill.legion, target, skill.n1, StatID.bleed_resist)
        combat.debuff(target, {
            class = BattleStateID.tong, text = "battle_state_dfn_down", rarity = skill.rarity,
            stat = StatID.dfn, share = skill.n2, time = skill.c1,
        })
    end,
})
