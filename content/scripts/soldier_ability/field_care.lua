-- Trained bearers make every healing stronger.
local skills = require("common.skills")

local BONUS = 1000

return function(legion)
    bl_setStatMod(legion, StatID.cure_promote, BONUS, skills.WHOLE_BATTLE, "field_care")
end
