-- Raises each target's attack by the share n1 for c1 seconds.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.active({
    vfx = "skill_buff",
    sound = "heal",
    apply = function(skill, target)
        combat.buff(target, {
            class = BattleStateID.wu, text = "battle_state_atk_up", rarity = skill.rarity,
            stat = StatID.atk, share = skill.n1, time = skill.c1,
        })
    end,
})
