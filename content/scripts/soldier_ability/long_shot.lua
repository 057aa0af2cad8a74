-- Trained marksmen shoot further.
local skills = require("common.skills")

local EXTRA_REACH = 8

return function(legion)
    if bl_isMelee(legion) then return end
    bl_setStatMod(legion, StatID.atk_dist, EXTRA_REACH, skills.WHOLE_BATTLE, "long_shot")
end
