-- Lead-in: raises the attack of the caster's row by the share n1 for c1 seconds.
local combat = require("common.combat")
local skills = require("common.skills")

return skills.leadIn(function(skill)
    local _, ownRow = bl_getStartGrid(skill.legion)
    bp_startGridLegionForeach(bl_getPlayer(skill.legion), function(friend, _, row)
        if row ~= ownRow then return end
        combat.buff(friend, {
            class = BattleStateID.wu, text = "battle_state_atk_up", rarity = skill.rarity,
            stat = StatID.atk, share = skill.n1, time = skill.c1,
        })
    end)
end)
